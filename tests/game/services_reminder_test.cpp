// The reminder scheduled at every start: the order of calls the notification service sees, one
// reminder left two days ahead however often the game starts, and a reminder table that is
// missing or damaged costing nothing of the player's progress.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/shared/StoreKeys.h"
#include "game/services/MobileNotification.h"
#include "platform/clock/WallClock.h"
#include "tests/game/MenuFixture.h"

namespace {

using namespace std::chrono_literals;
using engine::Store;
using game_test::MenuTest;
using platform::WallClock;

class ReminderTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    WallClock::Set(clock);
  }
  void TearDown() override {
    WallClock::Set(nullptr);
    MenuTest::TearDown();
  }
  // The game started anew on the same store file, its notification service reading what the
  // last run kept.
  std::shared_ptr<platform::LocalNotifications> Restart() {
    Store::Close();
    EXPECT_TRUE(Store::Open((folder / "store.db").string()));
    auto local = std::make_shared<platform::LocalNotifications>();
    platform::Notifications::Set(local);
    Load(game::names::kSplashScene);
    Step();
    return local;
  }
  // Runs SQL on the store file while the game is not holding it.
  void Damage(const std::string& sql) {
    Store::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "store.db").c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  static std::string Due(const platform::HeldNotification& held) {
    return platform::FormatUtc(held.notification.fireTime);
  }

  std::shared_ptr<platform::FakeWallClock> clock =
      std::make_shared<platform::FakeWallClock>(*platform::ParseUtc("2027-01-01T10:00:00Z"));
};

// The channel is in before the first reminder is scheduled, so even the first start's is taken.
TEST_F(ReminderTest, EveryStartRegistersTheChannelThenSchedulesAndReschedulesInTurn) {
  Load(game::names::kSplashScene);
  Step();
  ASSERT_EQ(notifications->calls.size(), 6u);
  const std::string first = notifications->calls[3].substr(std::string("Status ").size());
  EXPECT_EQ(notifications->calls,
            (std::vector<std::string>{"RegisterChannel channel_id", "CancelAllDisplayed", "Schedule channel_id",
                                      "Status " + first, "CancelAll", "Schedule channel_id"}));
  EXPECT_EQ(engine::Log::Captured().find("was not scheduled"), std::string::npos) << engine::Log::Captured();
  const auto pending = notifications->Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].channel, "channel_id");
  EXPECT_EQ(pending[0].notification.title, "Your team is waiting");
  EXPECT_FALSE(pending[0].notification.text.empty());
  EXPECT_EQ(Due(pending[0]), "2027-01-03T10:00:00Z");
}

// Two days of local time: in a zone two hours ahead of UTC the due moment in UTC is the same.
TEST_F(ReminderTest, FiresTwoDaysOfLocalTimeAheadReportedInUtc) {
  clock->offset = 2h;
  EXPECT_EQ(platform::FormatUtc(game::MobileNotification::FireTime()), "2027-01-03T10:00:00Z");
}

TEST_F(ReminderTest, TwoStartsAnHourApartLeaveOneReminderTwoDaysAfterTheSecond) {
  Restart();
  clock->Advance(1h);
  auto local = Restart();
  const auto pending = local->Pending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(Due(pending[0]), "2027-01-03T11:00:00Z");
  EXPECT_EQ(platform::LocalNotifications().Pending().size(), 1u) << "the file holds the same one";
}

TEST_F(ReminderTest, AReminderThatFellDueWhileClosedIsLoggedThenCleared) {
  Restart();
  clock->Advance(72h);
  auto local = Restart();
  EXPECT_NE(engine::Log::Captured().find("fell due at 2027-01-03T10:00:00Z while the game was closed"),
            std::string::npos)
      << engine::Log::Captured();
  ASSERT_EQ(local->Pending().size(), 1u);
  EXPECT_EQ(Due(local->Pending()[0]), "2027-01-06T10:00:00Z");
  EXPECT_EQ(local->Status(1), platform::NotificationStatus::Unknown) << "the delivered one was cancelled";
}

TEST_F(ReminderTest, AMissingOrDamagedReminderTableCostsNoProgress) {
  const char* damages[] = {
      "DROP TABLE IF EXISTS notifications; DROP TABLE IF EXISTS notification_channels",
      "DROP TABLE notifications; CREATE TABLE notifications (id TEXT, what BLOB)",
      "INSERT INTO notifications VALUES (NULL, 'x', NULL, 'y', 'soon', 1);"
      "INSERT INTO notifications VALUES (77, 'channel_id', 'old', 'old', 'tomorrow', 1);"
      "INSERT INTO notifications VALUES (78, 'channel_id', 'old', 'old', 1798797600, 9);"
      "UPDATE notification_channels SET importance = 'loud'",
      "DROP TABLE notification_channels; CREATE VIEW notification_channels AS SELECT 1 AS id",
  };
  for (const char* damage : damages) {
    SCOPED_TRACE(damage);
    Restart();
    Store::SetInt(game::keys::Total_Coins, 250);
    Damage(damage);
    auto local = Restart();
    EXPECT_EQ(Store::GetInt(game::keys::Total_Coins), 250);
    EXPECT_FALSE(std::filesystem::exists(folder / "store.db.damaged-1")) << "the store file was not set aside";
    const auto pending = local->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(Due(pending[0]), "2027-01-03T10:00:00Z");
    EXPECT_EQ(platform::LocalNotifications().Pending().size(), 1u) << "and it is kept";
  }
}

}  // namespace
