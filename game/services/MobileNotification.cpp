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

// Scheduling before the channel exists, then once more after, and starting over when that second
// one is in: however the platform takes each call, exactly one reminder is left.
void MobileNotification::Start() {
  platform::Notifications& service = platform::Notifications::Get();
  service.CancelAllDisplayed();
  const platform::Notification reminder{Title, description, FireTime()};
  service.Schedule(reminder, kChannelId);
  service.RegisterChannel(kReminderChannel);
  const int second = service.Schedule(reminder, kChannelId);
  if (service.Status(second) != platform::NotificationStatus::Scheduled) return;
  service.CancelAll();
  service.Schedule(reminder, kChannelId);
}

}  // namespace game
