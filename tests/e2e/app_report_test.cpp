// The binary's headless runs: the report and its repeatability.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>

#include "tests/e2e/E2e.h"
#include "tests/e2e/Pictures.h"

namespace {

TEST(HeadlessRun, SameSeedAndInputsGiveTheSameReport) {
  const auto dir = e2e::TempFolder("repeat");
  std::string reports[2];
  for (int i = 0; i < 2; ++i) {
    const auto store = dir / ("store" + std::to_string(i) + ".db");
    const auto report = dir / ("report" + std::to_string(i) + ".json");
    // A fixed wall clock: the reminder's due time in the report counts from it.
    const std::string args = "--headless --seed 5 --seconds 3 --clock 2027-01-01T10:00:00Z --store '" +
                             store.string() + "' --report '" + report.string() +
                             "' --pref Total_Coins=i:300 --pref LevelOfDifficulty=Hard";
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
    EXPECT_EQ(
        e2e::RunGame("--headless --seconds 1 --store '" + (dir / "store.db").string() + "' " + args, dir / "log.txt"),
        2);
    EXPECT_NE(e2e::ReadFile(dir / "log.txt").find(message), std::string::npos) << e2e::ReadFile(dir / "log.txt");
  }
}

// A disk that fills while the report is written: the run fails with a message, and the report of
// an earlier run stays whole at the path.
TEST(HeadlessRun, AReportThatCannotBeWrittenWholeFailsTheRun) {
  const auto dir = e2e::TempFolder("full");
  const auto report = dir / "report.json";
  const std::string args =
      "--headless --seconds 1 --store '" + (dir / "store.db").string() + "' --report '" + report.string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const std::string earlier = e2e::ReadFile(report);
  ASSERT_GT(earlier.size(), 512u);
  // Files may grow to 512 bytes; past that a write fails as on a full disk.
  // Only the game's own files are limited: its output goes through a pipe to a file of no limit,
  // and its exit status to a file of its own.
  const std::string full = std::string("((trap '' XFSZ; ulimit -f 1; exec '") + BRENVOLT_BINARY + "' " + args +
                           "); echo $? > '" + (dir / "status.txt").string() + "') 2>&1 | cat > '" +
                           (dir / "full.txt").string() + "'";
  ASSERT_EQ(std::system(full.c_str()), 0);
  EXPECT_EQ(e2e::ReadFile(dir / "status.txt"), "1\n");
  EXPECT_NE(e2e::ReadFile(dir / "full.txt").find("cannot write the report to " + report.string()), std::string::npos)
      << e2e::ReadFile(dir / "full.txt");
  EXPECT_EQ(e2e::ReadFile(report), earlier);
  EXPECT_FALSE(std::filesystem::exists(report.string() + ".partial"));
}

}  // namespace

namespace {

// The first whole number after a pattern's match in the text, -1 when the pattern is absent.
int NumberAfter(const std::string& text, const std::string& pattern) {
  std::smatch match;
  if (!std::regex_search(text, match, std::regex(pattern + R"(\s*(-?\d+))"))) return -1;
  return std::stoi(match[1]);
}

struct SideFigures {
  int shots, saves, passes, completed;
  double possession;
};

SideFigures Figures(const std::string& text, const std::string& side) {
  std::smatch match;
  const std::regex figures("\"" + side + R"(": \{"shots": (\d+), "saves": (\d+), "passes": (\d+), )" +
                           R"("passes_completed": (\d+), "possession": ([0-9.]+)\})");
  if (!std::regex_search(text, match, figures)) return {-1, -1, -1, -1, -1};
  return {std::stoi(match[1]), std::stoi(match[2]), std::stoi(match[3]), std::stoi(match[4]), std::stod(match[5])};
}

// An autoplayed match runs to the final whistle, and what the report says of it agrees with the
// records the match itself kept: the score the controller stored at full time, the home goals
// counted in the store, the result event it sent.
TEST(HeadlessMatch, AutoplayPlaysToTheFinalWhistleAndTheReportAgreesWithTheMatch) {
  const auto dir = e2e::TempFolder("agree");
  const auto report = dir / "report.json";
  const std::string args = "--headless --scene Football_Match --autoplay --seed 4 --until-end --store '" +
                           (dir / "store.db").string() + "' --report '" + report.string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const std::string text = e2e::ReadFile(report);
  EXPECT_NE(text.find("\"clock\": \"31:00\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"name\": \"Level_Start\""), std::string::npos) << text;

  std::smatch score;
  ASSERT_TRUE(std::regex_search(text, score, std::regex(R"("score": \[(\d+), (\d+)\])"))) << text;
  const int home = std::stoi(score[1]), away = std::stoi(score[2]);
  EXPECT_EQ(NumberAfter(text, "\"ScoreLocal\":"), home) << text;
  EXPECT_EQ(NumberAfter(text, "\"ScoreVisit\":"), away) << text;
  EXPECT_EQ(NumberAfter(text, "\"Goals\":"), home > 0 ? home : -1) << text;  // a fresh store counts home goals

  const size_t goalsAt = text.find("\"goals\": [");
  ASSERT_NE(goalsAt, std::string::npos) << text;
  const std::string goals = text.substr(goalsAt, text.find(']', goalsAt) - goalsAt);
  const auto count = [&](const char* side) {
    const std::regex entry(std::string("\"side\": \"") + side + "\"");
    return static_cast<int>(std::distance(std::sregex_iterator(goals.begin(), goals.end(), entry), std::sregex_iterator()));
  };
  EXPECT_EQ(count("home"), home) << goals;
  EXPECT_EQ(count("away"), away) << goals;
  EXPECT_GT(home + away, 0) << "a seed whose match has goals shows more";

  const bool won = home > away;
  EXPECT_NE(text.find(won ? "\"result\": \"win\"" : "\"result\": \"lose\""), std::string::npos) << text;
  // A quick match: a loss is reported, a win is no career level won.
  EXPECT_EQ(text.find("\"name\": \"LevelFail\"") != std::string::npos, !won) << text;
  EXPECT_EQ(text.find("\"name\": \"LevelWin\""), std::string::npos) << text;

  const SideFigures h = Figures(text, "home"), a = Figures(text, "away");
  ASSERT_GE(h.shots, 0) << text;
  ASSERT_GE(a.shots, 0) << text;
  EXPECT_GT(h.passes + a.passes, 0) << text;
  EXPECT_LE(h.completed, h.passes);
  EXPECT_LE(a.completed, a.passes);
  EXPECT_LE(h.saves, a.shots);  // a keeper saves only the other side's shots
  EXPECT_LE(a.saves, h.shots);
  EXPECT_NEAR(h.possession + a.possession, 1, 0.002);
}

// The novice bot draws its own randomness from the seeded generator: a seed still gives one
// match, and not the practised bot's.
TEST(HeadlessMatch, TheNoviceBotPlaysOneMatchASeedAndItsOwn) {
  const auto dir = e2e::TempFolder("novice");
  std::string reports[3];
  const char* bots[] = {"--bot-novice", "--bot-novice", ""};
  for (int i = 0; i < 3; ++i) {
    const auto store = dir / ("store" + std::to_string(i) + ".db");
    const auto report = dir / ("report" + std::to_string(i) + ".json");
    const std::string args = "--headless --scene Football_Match --autoplay --seed 4 --pref TimeMatch=i:1 --until-end " +
                             std::string(bots[i]) + " --store '" + store.string() + "' --report '" + report.string() +
                             "'";
    ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
    reports[i] = e2e::WithoutRealtime(e2e::ReadFile(report));
  }
  EXPECT_NE(reports[0].find("\"clock\": \"31:00\""), std::string::npos) << reports[0];
  EXPECT_EQ(reports[0], reports[1]);
  EXPECT_NE(reports[0], reports[2]);
}

TEST(WindowedMatch, ScreenshotShowsThePitchAndTheHud) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const auto dir = e2e::TempFolder("shot");
  const auto shot = dir / "match.png";
  const std::string args = "--scene Football_Match --autoplay --screenshot '" + shot.string() + "' --at 2 --store '" +
                           (dir / "store.db").string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const e2e::Picture picture = e2e::LoadRgb(shot);
  ASSERT_TRUE(picture);
  // Grass below the middle of the screen, and the scoreboard's dark bar at the top centre.
  EXPECT_GT(e2e::Share(*picture, e2e::PitchGreen, 0.3, 0.55, 0.7, 0.95), 0.3);
  EXPECT_GT(e2e::Share(*picture, e2e::PanelDark, 0.34, 0.035, 0.66, 0.1), 0.5);
  // The players' dust trails are the mesh that changes size every frame.
  EXPECT_EQ(e2e::ReadFile(dir / "log.txt").find("not drawn"), std::string::npos) << "every mesh of the match draws";
}

// A run that ends before the load's first picture (the frames just after it show nothing new)
// still takes the picture it was asked for, then stops.
TEST(WindowedMatch, AScreenshotIsTakenThoughTheRunEndsBeforeTheFirstPicture) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const auto dir = e2e::TempFolder("shot-early");
  const auto shot = dir / "match.png";
  const std::string args = "--scene Football_Match --seconds 0.01 --at 0 --screenshot '" + shot.string() +
                           "' --store '" + (dir / "store.db").string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const e2e::Picture picture = e2e::LoadRgb(shot);
  ASSERT_TRUE(picture) << "no picture at " << shot;
  EXPECT_GT(e2e::Share(*picture, e2e::PitchGreen), 0.3);
}

}  // namespace

// The report's memory section: the game's heap and binary apart from the rest. Windowed, the GL
// driver's libraries and the heap it takes show up outside the game's share.
TEST(MemoryShare, TheGamesOwnHeapIsToldApartFromTheDriversWhenAWindowIsOpen) {
  for (const bool windowed : {false, true}) {
    SCOPED_TRACE(windowed ? "windowed" : "headless");
    if (windowed && !std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const auto dir = e2e::TempFolder(windowed ? "memory-window" : "memory-headless");
    const auto report = dir / "report.json";
    const std::string args = std::string(windowed ? "" : "--headless ") +
                             "--scene Football_Match --seconds 1 --store '" + (dir / "store.db").string() +
                             "' --report '" + report.string() + "'";
    ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
    const std::string text = e2e::ReadFile(report);
    const auto number = [&](const std::string& key) {
      std::smatch m;
      EXPECT_TRUE(std::regex_search(text, m, std::regex("\"" + key + "\": ([0-9.]+)"))) << key << " in " << text;
      return m.empty() ? -1.0 : std::stod(m[1]);
    };
    EXPECT_GT(number("binary_mb"), 0.5);
    EXPECT_GT(number("other_libraries_mb"), 1);
    if (text.find("\"game_heap_counted\": true") == std::string::npos) continue;  // sanitizer builds
    const double game = number("game_heap_mb"), all = number("heap_in_use_mb");
    EXPECT_GT(game, 1) << "the scene's objects, meshes and clips";
    EXPECT_LE(game, all) << "every block the game counts is one the C allocator handed out";
    EXPECT_LE(number("game_heap_mb"), number("game_heap_peak_mb"));
    EXPECT_NEAR(number("game_own_mb"), game + number("binary_mb"), 0.11);
    if (windowed) {
      EXPECT_GT(number("driver_libraries_mb"), 10) << "Mesa and LLVM";
      EXPECT_GT(all - game, game) << "the driver's heap is most of it";
    }
  }
}
