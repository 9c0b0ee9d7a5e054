// The training scene played headless by the bot, exercise by exercise, as the command line opens it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/e2e/E2e.h"

namespace {

TEST(HeadlessTraining, TheBotWinsEachExerciseOpenedByLevelOverSeveralSeeds) {
  const auto dir = e2e::TempFolder("training");
  for (int level = 1; level <= 5; ++level) {
    for (int seed : {1, 4, 9}) {
      const std::string name = std::to_string(level) + "-" + std::to_string(seed);
      const auto report = dir / ("report" + name + ".json");
      const std::string args = "--headless --autoplay --scene Training_Gameplay --level " + std::to_string(level) +
                               " --seed " + std::to_string(seed) + " --until-end --store '" +
                               (dir / ("store" + name + ".db")).string() + "' --report '" + report.string() + "'";
      ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
      const std::string text = e2e::ReadFile(report);
      EXPECT_NE(text.find("\"scene\": \"Training_Gameplay\""), std::string::npos) << name << text;
      EXPECT_NE(text.find("\"result\": \"win\""), std::string::npos) << name << text;
    }
  }
}

TEST(HeadlessTraining, WithoutAnyInputTheExerciseWaitsBehindItsObjective) {
  const auto dir = e2e::TempFolder("training-idle");
  const auto report = dir / "report.json";
  const std::string args = "--headless --scene Training_Gameplay --level 3 --seconds 20 --store '" +
                           (dir / "store.db").string() + "' --report '" + report.string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const std::string text = e2e::ReadFile(report);
  EXPECT_NE(text.find("\"result\": null"), std::string::npos) << text;
  // Twenty seconds of waiting, and the game has played its first frame only.
  const size_t at = text.find("\"game_seconds\": ");
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_LT(std::stod(text.substr(at + 16)), 0.05) << text;
}

// Opened without --level, the scene plays exercise 1, and its states are logged as they begin,
// not once a frame.
TEST(HeadlessTraining, WithoutALevelTheFirstExerciseIsPlayed) {
  const auto dir = e2e::TempFolder("training-first");
  const auto report = dir / "report.json";
  const std::string args = "--headless --autoplay --scene Training_Gameplay --until-end --store '" +
                           (dir / "store.db").string() + "' --report '" + report.string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const std::string text = e2e::ReadFile(report);
  EXPECT_NE(text.find("\"result\": \"win\""), std::string::npos) << text;
  // The log counts a repeated line ("said 10 times so far") rather than write it each time.
  std::istringstream log(e2e::ReadFile(dir / "log.txt"));
  int lines = 0;
  for (std::string line; std::getline(log, line);) {
    lines += line.starts_with("InGameState.TRAINING") && !line.starts_with("InGameState.TRAINING_");
  }
  EXPECT_EQ(lines, 1) << e2e::ReadFile(dir / "log.txt");
}

}  // namespace
