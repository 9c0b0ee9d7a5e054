#pragma once
// The phone's notification service, reached through the Java bridge: the game's Reminders class
// (android/) keeps channels, sets an alarm for each notification and posts it at its time.
#include <memory>
#include <vector>

#include "platform/android/JavaBridge.h"
#include "platform/notifications/Notifications.h"

namespace platform {

class AndroidNotifications : public Notifications {
 public:
  /// The Java class every call goes to.
  static constexpr const char* kJavaClass = "com.brenvolt.game.Reminders";

  explicit AndroidNotifications(std::shared_ptr<JavaBridge> bridge) : bridge_(std::move(bridge)) {}
  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const Notification& notification, const std::string& channelId) override;
  NotificationStatus Status(int id) const override;
  void CancelAllDisplayed() override;
  void CancelAll() override;
  /// What this run scheduled and has not cancelled, still to come by the wall clock.
  std::vector<HeldNotification> Pending() const override;

 protected:
  /// The activity's requestNotificationPermission, which asks Android 13 and later once.
  void AskPermission() override;

 private:
  std::shared_ptr<JavaBridge> bridge_;
  std::vector<HeldNotification> scheduled_;
  int lastId_ = 0;
};

}  // namespace platform
