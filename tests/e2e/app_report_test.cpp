// The binary's headless runs: the report and its repeatability.
#include <gtest/gtest.h>

#include <fstream>
#include <utility>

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

TEST(HeadlessRun, PathsOfTheWrongKindAreRefusedWithAMessage) {
  const auto dir = e2e::TempFolder("paths");
  std::ofstream(dir / "file.txt") << "not a folder";
  const std::string folder = dir.string(), file = (dir / "file.txt").string();
  const std::pair<std::string, std::string> cases[] = {
      {"--store '" + folder + "'", "names a folder"},
      {"--assets '" + file + "'", "is not a folder"},
      {"--input '" + folder + "'", "cannot read the input timeline"},
      {"--input /dev/zero", "not a regular file"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(args);
    // The last --store given counts: the case's own one replaces the test's.
    EXPECT_EQ(e2e::RunGame("--headless --seconds 1 --store '" + (dir / "store.db").string() + "' " + args, dir / "log.txt"), 2);
    EXPECT_NE(e2e::ReadFile(dir / "log.txt").find(message), std::string::npos) << e2e::ReadFile(dir / "log.txt");
  }
}

// A disk that fills while the report is written: the run fails with a message, and the report of
// an earlier run stays whole at the path.
TEST(HeadlessRun, AReportThatCannotBeWrittenWholeFailsTheRun) {
  const auto dir = e2e::TempFolder("full");
  const auto report = dir / "report.json";
  const std::string args = "--headless --seconds 1 --store '" + (dir / "store.db").string() + "' --report '" +
                           report.string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const std::string earlier = e2e::ReadFile(report);
  ASSERT_GT(earlier.size(), 512u);
  // Files may grow to 512 bytes; past that a write fails as on a full disk.
  const std::string full = std::string("trap '' XFSZ; ulimit -f 1; exec '") + BRENVOLT_BINARY + "' " + args +
                           " > '" + (dir / "full.txt").string() + "' 2>&1";
  const int status = std::system(full.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  EXPECT_NE(e2e::ReadFile(dir / "full.txt").find("cannot write the report to " + report.string()), std::string::npos)
      << e2e::ReadFile(dir / "full.txt");
  EXPECT_EQ(e2e::ReadFile(report), earlier);
  EXPECT_FALSE(std::filesystem::exists(report.string() + ".partial"));
}

}  // namespace

namespace {

TEST(HeadlessMatch, AutoplayPlaysToTheFinalWhistleAndStoresTheScore) {
  const auto dir = e2e::TempFolder("match");
  const auto report = dir / "report.json";
  const std::string args = "--headless --scene Football_Match --autoplay --seed 3 --until-end --store '" +
                           (dir / "store.db").string() + "' --report '" + report.string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const std::string text = e2e::ReadFile(report);
  EXPECT_NE(text.find("\"clock\": \"31:00\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"name\": \"Level_Start\""), std::string::npos) << text;
  const bool won = text.find("\"result\": \"win\"") != std::string::npos;
  EXPECT_TRUE(won || text.find("\"result\": \"lose\"") != std::string::npos) << text;
  EXPECT_NE(text.find(won ? "\"name\": \"LevelWin\"" : "\"name\": \"LevelFail\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"ScoreLocal\":"), std::string::npos) << text;
  EXPECT_NE(text.find("\"ScoreVisit\":"), std::string::npos) << text;
}

TEST(WindowedMatch, ScreenshotShowsThePitchAndTheHud) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const auto dir = e2e::TempFolder("shot");
  const auto shot = dir / "match.png";
  const std::string args = "--scene Football_Match --autoplay --screenshot '" + shot.string() + "' --at 2 --store '" +
                           (dir / "store.db").string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const std::string png = e2e::ReadFile(shot);
  ASSERT_GT(png.size(), 20000u) << "a real picture compresses to more than a blank one";
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // The players' dust trails are the mesh that changes size every frame.
  EXPECT_EQ(e2e::ReadFile(dir / "log.txt").find("not drawn"), std::string::npos) << "every mesh of the match draws";
}

}  // namespace
