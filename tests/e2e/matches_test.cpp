// Several matches in one process (--matches N): one summary each, every match played out.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/E2e.h"

namespace {

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(Matches, EachMatchOfTheRunHasItsSummary) {
  const auto dir = e2e::TempFolder("matches");
  const auto report = dir / "report.json";
  const std::string args = "--headless --scene Football_Match --autoplay --seed 2 --until-end --matches 3 "
                           "--pref TimeMatch=i:1 --store '" + (dir / "store.db").string() + "' --report '" +
                           report.string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const std::string text = e2e::ReadFile(report);
  const size_t matches = text.find("\"matches\": [");
  ASSERT_NE(matches, std::string::npos) << text;
  const std::string list = text.substr(matches, text.find("\"realtime\"") - matches);
  EXPECT_EQ(Count(list, "\"clock\": \"31:00\""), 3u) << list;
  EXPECT_EQ(Count(list, "\"result\": \""), 3u) << list;
}

// The number after "key": at the first place the key appears after the section's name.
double NumberIn(const std::string& text, const std::string& section, const std::string& key) {
  const size_t at = text.find("\"" + key + "\": ", text.find("\"" + section + "\""));
  return at == std::string::npos ? -1 : std::stod(text.substr(at + key.size() + 4));
}

// The realtime figures are the last match's: its CPU per frame is not that of every match of the
// run shared among its frames alone (which made it N times too high). The CPU they add up covers
// the steps of frame logic of the last match, as its summary counts them, and none before.
TEST(Matches, TheCpuPerFrameIsTheLastMatchsOwn) {
  const auto dir = e2e::TempFolder("matches-cpu");
  const auto report = dir / "report.json";
  const std::string args = "--headless --scene Football_Match --autoplay --seed 2 --until-end --matches 4 "
                           "--pref TimeMatch=i:1 --store '" + (dir / "store.db").string() + "' --report '" +
                           report.string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const std::string text = e2e::ReadFile(report);
  ASSERT_GT(NumberIn(text, "cpu_ms_per_frame", "total"), 0) << text;
  const size_t matches = text.find("\"matches\": [");
  ASSERT_NE(matches, std::string::npos) << text;
  const std::string list = text.substr(matches, text.find("\"realtime\"") - matches);
  const size_t last = list.rfind("\"steps\": ");
  ASSERT_NE(last, std::string::npos) << list;
  const double lastMatchSteps = std::stod(list.substr(last + 9));
  EXPECT_GT(lastMatchSteps, 0) << list;
  EXPECT_EQ(NumberIn(text, "realtime", "cpu_steps"), lastMatchSteps) << text;
}

TEST(Matches, ANumberOutsideTheRangeIsRefused) {
  const auto dir = e2e::TempFolder("matches-bad");
  for (const char* bad : {"0", "-1", "many"}) {
    EXPECT_EQ(e2e::RunGame(std::string("--headless --matches ") + bad, dir / "log.txt"), 2) << bad;
  }
}

}  // namespace
