// The store's other tables: rows kept through the store's connection across a reopen, and names
// that could reach the player's values refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/store/StoreTable.h"

namespace {

using engine::Store;
using engine::StoreTable;

class StoreTableTest : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::path(testing::TempDir()) / ("brenvolt_table_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    path = (folder / "store.db").string();
    ASSERT_TRUE(Store::Open(path));
  }
  void TearDown() override {
    // The store is closed before its folder is deleted, so that no connection holds a file that is
    // going away.
    Store::Close();
    std::filesystem::remove_all(folder);
  }
  // The first column is the key, and a row's values follow the column order. The name is a
  // parameter so that the refusal test can pass others.
  static StoreTable Table(const std::string& name = "reminders") {
    return StoreTable(name, {{"id", StoreTable::Kind::Integer}, {"title", StoreTable::Kind::Text}});
  }
  std::filesystem::path folder;
  std::string path;
};

TEST_F(StoreTableTest, RowsOutliveAReopenBesideThePlayersValues) {
  Store::SetInt("Total_Coins", 300);
  const StoreTable table = Table();
  EXPECT_TRUE(table.Put({int64_t{2}, std::string("b")}));
  // Put after key 2, yet expected first below: rows come back in key order.
  EXPECT_TRUE(table.Put({int64_t{1}, std::string("a")}));
  EXPECT_TRUE(table.Put({int64_t{2}, std::string("b2")}));  // replaces by key
  EXPECT_FALSE(table.Put({std::string("not a key"), std::string("x")}));
  // Erasing a key that was never there counts as success.
  EXPECT_TRUE(table.Erase(int64_t{5}));
  Store::Close();
  EXPECT_FALSE(StoreTable::Available());
  EXPECT_TRUE(table.Rows().empty());
  // The same table object is used before, during and after the closed spell: it fails while no
  // store is open and works again after the reopen.
  EXPECT_FALSE(table.Put({int64_t{3}, std::string("c")})) << "no file, nothing kept";

  ASSERT_TRUE(Store::Open(path));
  EXPECT_EQ(table.Rows(), (std::vector<StoreTable::Row>{{int64_t{1}, std::string("a")}, {int64_t{2}, std::string("b2")}}));
  EXPECT_TRUE(table.Erase(int64_t{1}));
  EXPECT_EQ(table.Rows().size(), 1u);
  EXPECT_TRUE(table.Clear());
  EXPECT_TRUE(table.Rows().empty());
  // Clearing the table leaves the player's values in the same file alone.
  EXPECT_EQ(Store::GetInt("Total_Coins"), 300);
}

TEST_F(StoreTableTest, NamesThatCouldReachTheStoresOwnTablesAreRefused) {
  Store::SetInt("Total_Coins", 300);
  engine::Log::SetCapture(20);
  // "Reminders" differs from the accepted "reminders" only by its capital letter.
  for (const char* name : {"store", "sqlite_master", "Reminders", "a;DROP TABLE store", ""}) {
    const StoreTable table = Table(name);
    EXPECT_FALSE(table.Put({int64_t{1}, std::string("a")})) << name;
    EXPECT_FALSE(table.Clear()) << name;
  }
  EXPECT_NE(engine::Log::Captured().find("cannot be kept"), std::string::npos);
  engine::Log::SetCapture(0);
  // Reopening makes the last check read the coins from the file, not from values still in memory.
  Store::Close();
  ASSERT_TRUE(Store::Open(path));
  EXPECT_EQ(Store::GetInt("Total_Coins"), 300);
}

}  // namespace
