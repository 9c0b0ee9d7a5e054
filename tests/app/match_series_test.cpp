// Match after match in one process, the scene reloaded between them, as a long session plays:
// every match must run its clock out, and nothing may leak (the sanitizer build checks at exit).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/MatchSeries.h"

namespace {

TEST(MatchSeriesTest, TenMatchesInOneProcessEachRunTheirClockOut) {
  const auto folder = std::filesystem::temp_directory_path() / ("brenvolt-series-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  app::Options options = app::AutoplayMatchOptions((folder / "store.db").string());
  options.prefs = {"TimeMatch=i:1"};  // a one-minute match keeps ten of them quick under the sanitizers

  const std::vector<app::MatchRecord> records = app::PlayMatchSeries(options, 10);

  ASSERT_EQ(records.size(), 10u);
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].clock, "31:00") << "match " << i + 1;
    EXPECT_GT(records[i].frames, 0) << "match " << i + 1;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
