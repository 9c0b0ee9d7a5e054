/*
 * Sends each request to static Java methods through the bridge and keeps its own list of what the
 * phone accepted. Schedule adds to that list, CancelAll empties it, and Pending reads it against
 * the wall clock without asking the phone.
 */
#include "platform/notifications/AndroidNotifications.h"

#include <algorithm>
#include <chrono>
#include <iterator>

namespace platform {

void AndroidNotifications::RegisterChannel(const NotificationChannel& channel) {
  bridge_->CallStatic(kJavaClass, "registerChannel", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                      {channel.id, channel.name, channel.description, static_cast<int>(channel.importance)});
}

// The phone answers 1 when it set the alarm (the channel exists), 0 when it refused.
int AndroidNotifications::Schedule(const Notification& notification, const std::string& channelId) {
  // The number is used up even when the phone refuses, so two attempts on this object do not share
  // an id; 0 is left to mean refusal.
  const int id = ++lastId_;
  // Held as a long long to match the J in the signature; 10 seconds after the epoch is 10000.
  const long long fireMillis =
      std::chrono::duration_cast<std::chrono::milliseconds>(notification.fireTime.time_since_epoch()).count();
  const int taken =
      bridge_->CallStatic(kJavaClass, "schedule", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;J)I",
                          {id, channelId, notification.title, notification.text, fireMillis});
  // The JNI bridge answers 0 when the Java call throws, so that counts as refused and is not
  // listed.
  if (taken != 1) return 0;
  scheduled_.push_back({id, channelId, notification, NotificationStatus::Scheduled});
  return id;
}

NotificationStatus AndroidNotifications::Status(int id) const {
  const int status = bridge_->CallStatic(kJavaClass, "status", "(I)I", {id});
  if (status == static_cast<int>(NotificationStatus::Scheduled)) return NotificationStatus::Scheduled;
  if (status == static_cast<int>(NotificationStatus::Delivered)) return NotificationStatus::Delivered;
  return NotificationStatus::Unknown;
}

void AndroidNotifications::CancelAllDisplayed() { bridge_->CallStatic(kJavaClass, "cancelAllDisplayed", "()V", {}); }

void AndroidNotifications::CancelAll() {
  bridge_->CallStatic(kJavaClass, "cancelAll", "()V", {});
  scheduled_.clear();
}

std::vector<HeldNotification> AndroidNotifications::Pending() const {
  const WallClock::Utc now = WallClock::Get().Now();
  std::vector<HeldNotification> pending;
  std::copy_if(scheduled_.begin(), scheduled_.end(), std::back_inserter(pending),
               [&](const HeldNotification& held) { return held.notification.fireTime > now; });
  return pending;
}

void AndroidNotifications::AskPermission() {
  bridge_->CallStatic("com.brenvolt.game.BrenvoltActivity", "requestNotificationPermission", "()V", {});
}

}  // namespace platform
