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
// run shared among its frames alone (which made it N times too high). The engine's share of a
// frame is timed inside the frame's own wall time, so over the same frames it is never more.
TEST(Matches, TheCpuPerFrameIsTheLastMatchsOwn) {
  const auto dir = e2e::TempFolder("matches-cpu");
  const auto report = dir / "report.json";
  const std::string args = "--headless --scene Football_Match --autoplay --seed 2 --until-end --matches 4 "
                           "--pref TimeMatch=i:1 --store '" + (dir / "store.db").string() + "' --report '" +
                           report.string() + "'";
  ASSERT_EQ(e2e::RunGame(args, dir / "log.txt"), 0) << e2e::ReadFile(dir / "log.txt");
  const std::string text = e2e::ReadFile(report);
  const double cpu = NumberIn(text, "cpu_ms_per_frame", "total");
  const double wall = NumberIn(text, "frame_ms", "mean");
  ASSERT_GT(cpu, 0) << text;
  ASSERT_GT(wall, 0) << text;
  constexpr double kRounding = 0.002;  // both are written to the thousandth of a millisecond
  EXPECT_LE(cpu, wall + kRounding) << text;
}

TEST(Matches, ANumberOutsideTheRangeIsRefused) {
  const auto dir = e2e::TempFolder("matches-bad");
  for (const char* bad : {"0", "-1", "many"}) {
    EXPECT_EQ(e2e::RunGame(std::string("--headless --matches ") + bad, dir / "log.txt"), 2) << bad;
  }
}

}  // namespace
