// The platform services in runs of the binary: a headless autoplay from the splash scene reports
// its analytics events in order, writes the same events to the analytics file as whole JSON lines
// and leaves one reminder; with --log-off the game prints nothing at all, headless or windowed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/E2e.h"

namespace {

namespace fs = std::filesystem;

// The values of every "name" key in a piece of JSON text, in order.
std::vector<std::string> Names(const std::string& json) {
  static const std::regex name("\"name\": \"([^\"]*)\"");
  std::vector<std::string> names;
  for (auto it = std::sregex_iterator(json.begin(), json.end(), name); it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[1]);
  }
  return names;
}

// The report's array under key, as text (its entries hold no brackets of their own).
std::string Section(const std::string& report, const std::string& key) {
  const size_t at = report.find("\"" + key + "\": [");
  if (at == std::string::npos) return "";
  return report.substr(at, report.find(']', at) - at + 1);
}

class ServicesRun : public testing::Test {
 protected:
  // The game's data folder (log, analytics file) goes to the test's folder, not the user's.
  void SetUp() override {
    dir = e2e::TempFolder("services");
    dataHome.emplace(dir / "data");
  }
  void TearDown() override {
    dataHome.reset();
    fs::remove_all(dir);
  }
  std::string Autoplay(const std::string& extra = "") {
    const std::string args = "--headless --autoplay --until-end --seed 3 --clock 2027-01-01T10:00:00Z --store '" +
                             (dir / "store.db").string() + "' --report '" + (dir / "report.json").string() + "' " +
                             extra;
    EXPECT_EQ(e2e::RunGame(args, dir / "out.txt"), 0) << e2e::ReadFile(dir / "out.txt");
    return e2e::ReadFile(dir / "report.json");
  }

  fs::path dir;
  std::optional<e2e::DataHomeIn> dataHome;
};

TEST_F(ServicesRun, AutoplayFromTheSplashReportsItsEventsKeepsThemInTheFileAndLeavesOneReminder) {
  const std::string report = Autoplay();
  const std::string analytics = Section(report, "analytics");
  // The menu's press, then the match's start, then the result screen's level and the match's end;
  // the adverts' events (the bot's rewarded advert, the quick match's interstitial) come between.
  const std::vector<std::string> all = Names(analytics);
  std::vector<std::string> events = all, adverts;
  std::copy_if(events.begin(), events.end(), std::back_inserter(adverts),
               [](const std::string& e) { return e.starts_with("orlim_") || e.starts_with("zorva_"); });
  std::erase_if(events, [](const std::string& e) { return e.starts_with("orlim_") || e.starts_with("zorva_"); });
  EXPECT_EQ(adverts, (std::vector<std::string>{"orlim_rewarded_1", "orlim_intersitial_Shown"})) << analytics;
  ASSERT_GE(events.size(), 4u) << analytics;
  EXPECT_EQ(std::vector<std::string>(events.begin(), events.begin() + 3),
            (std::vector<std::string>{"Play_button_quick", "Level_Start", "level_up"}))
      << analytics;
  // The seed's quick match is lost; a quick match never reports a career level won.
  EXPECT_NE(std::find(events.begin() + 3, events.end(), "LevelFail"), events.end()) << analytics;
  EXPECT_EQ(std::find(events.begin(), events.end(), "LevelWin"), events.end()) << analytics;

  // Every line a whole JSON object: the report's entry for the event, then its wall-clock time.
  const std::string file = e2e::ReadFile(dir / "data" / "brenvolt" / "analytics.jsonl");
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(file.back(), '\n');
  std::istringstream lines(file);
  std::vector<std::string> inFile;
  static const std::regex whole(R"re(^\{"service": "(nuvetta|engine)", "name": "[^"]+", "params": \{[^{}]*\}, )re"
                                R"re("time": "2027-01-01T10:0[0-9]:[0-5][0-9]Z"\}$)re");
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(std::regex_match(line, whole)) << line;
    EXPECT_NE(analytics.find(line.substr(0, line.find(", \"time\""))), std::string::npos) << line;
    inFile.push_back(Names(line).at(0));
  }
  EXPECT_EQ(inFile, all);

  const std::string notifications = Section(report, "notifications");
  EXPECT_EQ(notifications,
            "\"notifications\": [{\"channel\": \"channel_id\", \"title\": \"Your team is waiting\", "
            "\"due\": \"2027-01-03T10:00:00Z\"}]")
      << report;
}

TEST_F(ServicesRun, LogOffPrintsNothingAtAllYetTheReportIsWritten) {
  const std::string report = Autoplay("--log-off");
  EXPECT_EQ(e2e::ReadFile(dir / "out.txt"), "");
  EXPECT_NE(report.find("\"result\""), std::string::npos);
  EXPECT_EQ(e2e::RunGame("--log-off --bogus", dir / "out.txt"), 2);
  EXPECT_NE(e2e::ReadFile(dir / "out.txt").find("unknown option --bogus"), std::string::npos)
      << "a command-line error still speaks";
}

// A window, a GL context and a sound system that finds no card: with the switch none of them says
// a word; without it the GL driver's own lines (asked for here) come as the game's log lines.
TEST_F(ServicesRun, LogOffSilencesTheWindowedStartAndItsLibrariesToo) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  setenv("LIBGL_DEBUG", "verbose", 1);
  const std::string args = "--seconds 1 --store '" + (dir / "store.db").string() + "'";
  EXPECT_EQ(e2e::RunGame(args + " --log-off", dir / "out.txt"), 0);
  EXPECT_EQ(e2e::ReadFile(dir / "out.txt"), "");

  EXPECT_EQ(e2e::RunGame(args, dir / "out.txt"), 0);
  unsetenv("LIBGL_DEBUG");
  std::istringstream lines(e2e::ReadFile(dir / "out.txt"));
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.find("ALSA lib"), std::string::npos) << line;
    if (line.find("libGL") != std::string::npos) {
      EXPECT_TRUE(line.starts_with("GL driver: ")) << line;
    }
  }
}

}  // namespace
