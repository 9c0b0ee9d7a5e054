// Phones draw at 30, 60, 90 or 120 Hz; the game's frame logic steps at 60 a second whatever the
// display does, so one seed plays the same at every rate: through the menus and a whole match the
// report is the same apart from the pictures drawn ("frames") and the wall-clock figures.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/e2e/E2e.h"

namespace {

std::string Field(const std::string& report, const std::string& key) {
  std::smatch found;
  const std::regex pattern("\"" + key + "\": ([0-9]+)");
  return std::regex_search(report, found, pattern) ? found[1].str() : "";
}

std::string WithoutFrames(const std::string& report) {
  return std::regex_replace(e2e::WithoutRealtime(report), std::regex("\"frames\": [0-9]+, "), "");
}

TEST(FrameRate, OneSeedGivesTheSameReportAtEveryDisplayRate) {
  const auto dir = e2e::TempFolder("frame-rate");
  const int rates[] = {30, 60, 90, 120};
  std::string reports[4];
  for (int i = 0; i < 4; ++i) {
    const std::string rate = std::to_string(rates[i]);
    const auto report = dir / ("report" + rate + ".json");
    // A fixed wall clock: the reminder's due time in the report counts from it.
    const std::string args = "--headless --autoplay --seed 4 --pref TimeMatch=i:1 --clock 2027-01-01T10:00:00Z "
                             "--until-end --frame-rate " + rate +
                             " --store '" + (dir / ("store" + rate + ".db")).string() + "' --report '" +
                             report.string() + "'";
    ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
    reports[i] = e2e::ReadFile(report);
  }
  ASSERT_NE(reports[1].find("\"result\": \""), std::string::npos) << "the match did not end: " << reports[1];
  const long long steps = std::stoll(Field(reports[1], "steps"));
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(rates[i]);
    EXPECT_EQ(WithoutFrames(reports[i]), WithoutFrames(reports[1]));
    // The pictures follow the display: a step in two at 30 Hz, two steps in three at 90.
    EXPECT_NEAR(std::stod(Field(reports[i], "frames")), steps * rates[i] / 60.0, 2.0);
  }
}

TEST(FrameRate, ARateOutsideTheRangeIsRefused) {
  const auto dir = e2e::TempFolder("frame-rate-bad");
  for (const char* bad : {"0", "-30", "fast"}) {
    EXPECT_EQ(e2e::RunGame(std::string("--headless --frame-rate ") + bad, dir / "log.txt"), 2) << bad;
  }
}

}  // namespace
