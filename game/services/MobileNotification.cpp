#include "game/services/MobileNotification.h"

#include <chrono>

#include "platform/notifications/Notifications.h"

namespace game {
namespace {

constexpr std::chrono::days kReminderDelay{2};

const platform::NotificationChannel kReminderChannel{MobileNotification::kChannelId, "Notification Channel",
                                                     "Reminder notifications", platform::Importance::Default};

}  // namespace

platform::WallClock::Utc MobileNotification::FireTime() {
  const platform::WallClock& clock = platform::WallClock::Get();
  return clock.FromLocal(clock.LocalNow() + kReminderDelay);
}

// The channel first, so that the platform takes the reminder at the very first start. The last
// start's reminder goes only once this one is known to be in: exactly one reminder is left, and a
// platform that refuses keeps the old one.
void MobileNotification::Start() {
  platform::Notifications& service = platform::Notifications::Get();
  service.RegisterChannel(kReminderChannel);
  service.CancelAllDisplayed();
  const platform::Notification reminder{Title, description, FireTime()};
  const int first = service.Schedule(reminder, kChannelId);
  if (service.Status(first) != platform::NotificationStatus::Scheduled) return;
  service.CancelAll();
  service.Schedule(reminder, kChannelId);
}

}  // namespace game
