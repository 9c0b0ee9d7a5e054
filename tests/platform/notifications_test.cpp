// The local notification service's delivery: a notification shown once when its time comes, and
// the desktop's presenter falling back to the log where no desktop service can answer.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "platform/clock/WallClock.h"
#include "platform/notifications/AndroidNotifications.h"
#include "platform/notifications/DesktopPresenter.h"
#include "platform/notifications/Notifications.h"

namespace {

using namespace std::chrono_literals;
using platform::NotificationStatus;

// Keeps the titles in the order shown, so a notification shown twice would appear twice.
class Shown : public platform::NotificationPresenter {
 public:
  void Show(const platform::HeldNotification& held) override { titles.push_back(held.notification.title); }
  std::vector<std::string> titles;
};

class NotificationsTest : public testing::Test {
 protected:
  // The service reads the time from the global clock, so the fake one has to be in place before a
  // test body schedules or delivers anything.
  void SetUp() override { platform::WallClock::Set(clock); }
  // Runs even when an assertion ends a test early, so neither the fake clock nor the log capture
  // leaks into the next test.
  void TearDown() override {
    platform::WallClock::Set(nullptr);
    engine::Log::SetCapture(0);
  }
  std::shared_ptr<platform::FakeWallClock> clock =
      std::make_shared<platform::FakeWallClock>(*platform::ParseUtc("2027-01-01T10:00:00Z"));
};

// The clock starts at 10:00, with "sooner" due at 11:00 and "later" at 12:00. Delivery at 10:00
// shows nothing; after an hour's advance it shows "sooner" alone.
TEST_F(NotificationsTest, ADueNotificationIsShownOnceAndCountsAsDisplayed) {
  auto shown = std::make_shared<Shown>();
  platform::LocalNotifications service(shown);  // no store open: kept in memory
  // A refused notification returns 0 and is not kept: only the two scheduled after the channel
  // exists are pending below.
  EXPECT_EQ(service.Schedule({"early", "x", clock->now + 1h}, "reminders"), 0) << "no such channel yet";
  service.RegisterChannel({"reminders", "Reminders", "", platform::Importance::Default});
  const int later = service.Schedule({"later", "x", clock->now + 2h}, "reminders");
  const int sooner = service.Schedule({"sooner", "x", clock->now + 1h}, "reminders");
  ASSERT_EQ(service.Pending().size(), 2u);
  // "later" was scheduled first, so this order can only come from the fire times.
  EXPECT_EQ(service.Pending()[0].notification.title, "sooner") << "by fire time";

  service.DeliverDue();
  EXPECT_TRUE(shown->titles.empty());
  clock->Advance(1h);
  service.DeliverDue();
  // A second delivery at the same moment must add nothing, since "sooner" already counts as
  // delivered.
  service.DeliverDue();
  EXPECT_EQ(shown->titles, std::vector<std::string>{"sooner"});
  EXPECT_EQ(service.Status(sooner), NotificationStatus::Delivered);
  EXPECT_EQ(service.Status(later), NotificationStatus::Scheduled);

  // Forgets only what was already shown: the delivered id becomes unknown, while "later" stays
  // scheduled until CancelAll.
  service.CancelAllDisplayed();
  EXPECT_EQ(service.Status(sooner), NotificationStatus::Unknown);
  EXPECT_EQ(service.Status(later), NotificationStatus::Scheduled);
  service.CancelAll();
  EXPECT_TRUE(service.Pending().empty());
}

// Without a session bus nothing is tried (no bus is started for it): the next Poll logs it.
TEST_F(NotificationsTest, TheDesktopPresenterLogsWhatNoDesktopServiceShows) {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // A copy, since changing the environment may invalidate the pointer that getenv returned.
  const std::string saved = bus ? bus : "";
  unsetenv("DBUS_SESSION_BUS_ADDRESS");
  engine::Log::SetCapture(20);
  {
    platform::DesktopPresenter desktop;
    const auto start = std::chrono::steady_clock::now();
    desktop.Show({1, "reminders", {"Your team is waiting", "Come back", clock->now}, NotificationStatus::Delivered});
    // Show has to return at once even when delivery will fail; the failure comes out later,
    // through Poll.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms) << "the caller never waits";
    // Up to 200 rounds of 10 ms, two seconds. Poll is called in each round because it writes the
    // log line, and the loop ends once something is captured.
    for (int i = 0; i < 200 && engine::Log::Captured().empty(); ++i) {
      std::this_thread::sleep_for(10ms);
      desktop.Poll();
    }
  }
  const std::string log = engine::Log::Captured();
  // The log must carry both the reason and the reminder itself, as channel, title and text, so
  // that nothing is lost without a desktop service.
  EXPECT_NE(log.find("the desktop showed none (no session bus)"), std::string::npos) << log;
  EXPECT_NE(log.find("notification on \"reminders\": Your team is waiting: Come back"), std::string::npos) << log;
  if (bus) setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
}

// The phone is asked for the permission through the activity, once however often the game asks.
TEST_F(NotificationsTest, ThePermissionIsAskedOfThePhoneOnceARun) {
  auto java = std::make_shared<platform::RecordingJavaBridge>();
  platform::AndroidNotifications phone(java);
  phone.AskPermissionOnce();
  phone.AskPermissionOnce();
  // The bridge records a call as class and method, then the Java signature, then the arguments in
  // parentheses. The signature ()V takes nothing and returns nothing, so the argument list is
  // empty too.
  EXPECT_EQ(java->calls,
            (std::vector<std::string>{"com.brenvolt.game.BrenvoltActivity.requestNotificationPermission()V()"}));
}

// The phone's side answers through the bridge: the alarm's time in milliseconds of UTC.
TEST_F(NotificationsTest, ThePhoneIsAskedThroughTheJavaBridge) {
  auto java = std::make_shared<platform::RecordingJavaBridge>();
  platform::AndroidNotifications phone(java);
  phone.RegisterChannel(
      {"channel_id", "Notification Channel", "Reminder notifications", platform::Importance::Default});
  // The bridge gives this answer to the static calls that follow: 1 lets Schedule succeed and is
  // then read by Status as Scheduled.
  java->staticAnswer = 1;
  EXPECT_EQ(phone.Schedule({"Come back", "A match waits", clock->now + 48h}, "channel_id"), 1);
  EXPECT_EQ(phone.Status(1), NotificationStatus::Scheduled);
  java->staticAnswer = 0;
  // An answer of 0 makes Schedule return 0 and keep nothing, though the call already went out with
  // id 2. Only the first notification is pending afterwards.
  EXPECT_EQ(phone.Schedule({"Refused", "x", clock->now + 48h}, "other"), 0);
  ASSERT_EQ(phone.Pending().size(), 1u);
  EXPECT_EQ(platform::FormatUtc(phone.Pending()[0].notification.fireTime), "2027-01-03T10:00:00Z");
  phone.CancelAllDisplayed();
  phone.CancelAll();
  EXPECT_TRUE(phone.Pending().empty());
  const std::string reminders = "com.brenvolt.game.Reminders.";
  // The list is compared whole, so order counts, and Pending must add no call of its own. The time
  // is the clock's start, 1798797600 s, plus 48 hours, 172800 s, which makes 1798970400 s, times
  // 1000. It is passed as a Java long, J in the signature, because it does not fit in an int.
  EXPECT_EQ(java->calls,
            (std::vector<std::string>{
                reminders + "registerChannel(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V(\"channel_id\", "
                            "\"Notification Channel\", \"Reminder notifications\", 1)",
                reminders + "schedule(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;J)I(1, \"channel_id\", "
                            "\"Come back\", \"A match waits\", 1798970400000L)",
                reminders + "status(I)I(1)",
                reminders + "schedule(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;J)I(2, \"other\", "
                            "\"Refused\", \"x\", 1798970400000L)",
                reminders + "cancelAllDisplayed()V()",
                reminders + "cancelAll()V()",
            }));
}

}  // namespace
