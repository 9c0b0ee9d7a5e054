// The binary's headless runs: the report and its repeatability.
#include <gtest/gtest.h>

#include "E2e.h"

namespace {

TEST(HeadlessRun, SameSeedAndInputsGiveTheSameReport) {
  const auto dir = e2e::TempFolder("repeat");
  std::string reports[2];
  for (int i = 0; i < 2; ++i) {
    const auto store = dir / ("store" + std::to_string(i) + ".db");
    const auto report = dir / ("report" + std::to_string(i) + ".json");
    const std::string args = "--headless --seed 5 --seconds 3 --store '" + store.string() + "' --report '" +
                             report.string() + "' --pref Total_Coins=i:300 --pref LevelOfDifficulty=Hard";
    ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
    reports[i] = e2e::ReadFile(report);
  }
  ASSERT_FALSE(reports[0].empty());
  EXPECT_EQ(e2e::WithoutRealtime(reports[0]), e2e::WithoutRealtime(reports[1]));
  EXPECT_NE(reports[0].find("\"Total_Coins\": 300"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("\"LevelOfDifficulty\": \"Hard\""), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("\"frames\": 180"), std::string::npos) << reports[0];
}

TEST(HeadlessRun, BadCommandLinesAreRefusedWithUsage) {
  const auto dir = e2e::TempFolder("usage");
  for (const char* args : {"--seed", "--bogus", "--seconds -1", "--pref NoEquals", "--pref K=i:abc",
                           "--seconds 2 --until-end", "--width 10"}) {
    EXPECT_EQ(e2e::RunGame(args, dir / "log.txt"), 2) << args;
    EXPECT_NE(e2e::ReadFile(dir / "log.txt").find("usage:"), std::string::npos) << args;
  }
}

}  // namespace
