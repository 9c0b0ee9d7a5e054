// Match after match in one process, the scene reloaded between them, as a long session plays:
// every match must run its clock out, and nothing may leak (the sanitizer build checks at exit).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/MatchSeries.h"

namespace {

struct SeriesCase {
  const char* name;
  int matches;
  std::vector<std::string> prefs;
};

void PrintTo(const SeriesCase& c, std::ostream* out) { *out << c.name; }

class MatchSeriesTest : public testing::TestWithParam<SeriesCase> {};

TEST_P(MatchSeriesTest, EveryMatchRunsItsClockOutToFullTime) {
  const SeriesCase& c = GetParam();
  const auto folder = std::filesystem::temp_directory_path() /
                      ("brenvolt-series-" + std::string(c.name) + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  app::Options options = app::AutoplayMatchOptions((folder / "store.db").string());
  options.prefs = c.prefs;

  const std::vector<app::MatchRecord> records = app::PlayMatchSeries(options, c.matches);

  ASSERT_EQ(records.size(), static_cast<size_t>(c.matches));
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].clock, "31:00") << "match " << i + 1;
    EXPECT_GT(records[i].frames, 0) << "match " << i + 1;
  }
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    Series, MatchSeriesTest,
    testing::Values(SeriesCase{"TenFullLengthMatches", 10, {}},
                    // A one-minute match moves the clock 1.8 s a physics step: it must still stop at 31:00.
                    SeriesCase{"ShortMatchesStopAtFullTime", 2, {"TimeMatch=i:1"}}),
    [](const testing::TestParamInfo<SeriesCase>& param) { return std::string(param.param.name); });

}  // namespace
