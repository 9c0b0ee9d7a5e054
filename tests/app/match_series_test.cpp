// Match after match in one process, the scene reloaded between them, as a long session plays:
// every match must run its clock out, and nothing may leak (the sanitizer build checks at exit).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/MatchSeries.h"

namespace {

TEST(MatchSeriesTest, TenMatchesInOneProcessEachEndAtFullTime) {
  const auto folder = std::filesystem::temp_directory_path() / ("brenvolt-series-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  app::Options options = app::AutoplayMatchOptions((folder / "store.db").string());
  // One-minute matches keep ten of them quick under the sanitizers. Their clock moves 1.8 match
  // seconds a physics step, so this also checks that it stops at 31:00 rather than stepping past.
  // The endurance benchmark plays full-length ones.
  options.prefs = {"TimeMatch=i:1"};

  const std::vector<app::MatchRecord> records = app::PlayMatchSeries(options, 10);

  ASSERT_EQ(records.size(), 10u);
  for (size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].clock, "31:00") << "match " << i + 1;
    EXPECT_GT(records[i].frames, 0) << "match " << i + 1;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
