#pragma once
// The phone's local notification service: channels, notifications scheduled for a moment, their
// status and cancelling. The local one keeps them in the store's file, so a reminder outlives the
// game; the recording one keeps them in memory and notes every call for tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/store/StoreTable.h"
#include "platform/clock/WallClock.h"

namespace platform {

enum class Importance { Low, Default, High };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

struct Notification {
  std::string title;
  std::string text;
  WallClock::Utc fireTime;
};

/// (The numbers are also what the phone's side answers.)
enum class NotificationStatus {
  Unknown,    ///< never scheduled, refused or cancelled
  Scheduled,  ///< waiting for its time
  Delivered,  ///< its time came: shown to the player (or logged where nothing can show it)
};

/// A notification the service holds.
struct HeldNotification {
  int id = 0;
  std::string channel;
  Notification notification;
  NotificationStatus status = NotificationStatus::Scheduled;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  /// Registers (or updates) a channel; notifications can be scheduled on it from then on.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Schedules on a registered channel; the notification's id, or 0 when refused (logged).
  virtual int Schedule(const Notification& notification, const std::string& channelId) = 0;
  /// Where the notification of that id stands.
  virtual NotificationStatus Status(int id) const = 0;
  /// Removes every notification already delivered.
  virtual void CancelAllDisplayed() = 0;
  /// Removes every notification, delivered or still to come.
  virtual void CancelAll() = 0;
  /// The notifications still to come, by fire time; a copy the caller owns.
  virtual std::vector<HeldNotification> Pending() const = 0;
  /// Asks the player, once a run, whether the game may post notifications, where the device asks
  /// (Android 13 and later); reminders are scheduled either way.
  void AskPermissionOnce();

  /// The service in use: a local one until the app sets another.
  static Notifications& Get();
  /// Replaces the service in use (null restores a local one).
  static void Set(std::shared_ptr<Notifications> service);

 protected:
  /// Asks the device for the permission.
  virtual void AskPermission() = 0;

 private:
  bool permissionAsked_ = false;
};

/// Shows a notification whose time has come.
class NotificationPresenter {
 public:
  virtual ~NotificationPresenter() = default;
  virtual void Show(const HeldNotification& notification) = 0;
};

/// Writes a due notification to the log (headless runs, and where no desktop service answers).
class LogPresenter : public NotificationPresenter {
 public:
  void Show(const HeldNotification& notification) override;
};

/// Keeps channels and notifications in two tables of the store's file (in memory alone while no
/// file is open), tells the presenter of each that falls due while the game runs (DeliverDue),
/// and at construction logs those that fell due while it was closed, which then count as
/// delivered. A damaged table is started anew by the store; the player's values are untouched.
class LocalNotifications : public Notifications {
 public:
  explicit LocalNotifications(std::shared_ptr<NotificationPresenter> presenter = nullptr)
      : LocalNotifications(std::move(presenter), true) {}
  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const Notification& notification, const std::string& channelId) override;
  NotificationStatus Status(int id) const override;
  void CancelAllDisplayed() override;
  void CancelAll() override;
  std::vector<HeldNotification> Pending() const override;
  /// Delivers every scheduled notification whose time has come by the wall clock.
  void DeliverDue();

 protected:
  /// A desktop posts notifications without asking the player: says so in the log.
  void AskPermission() override;
  struct InMemory {};
  /// Keeps everything in memory, whether or not the store is open (the recording service).
  explicit LocalNotifications(InMemory) : LocalNotifications(nullptr, false) {}

 private:
  LocalNotifications(std::shared_ptr<NotificationPresenter> presenter, bool persistent);
  void Load();
  void Keep(const HeldNotification& held);
  bool HasChannel(const std::string& id) const;

  bool persistent_;
  std::shared_ptr<NotificationPresenter> presenter_;
  engine::StoreTable channelTable_;
  engine::StoreTable table_;
  std::vector<NotificationChannel> channels_;
  std::vector<HeldNotification> held_;  // by id
  int lastId_ = 0;
};

/// Behaves as the local service in memory and notes every call, in order, for tests:
/// "RegisterChannel channel_id", "Schedule channel_id", "Status 2", "CancelAllDisplayed",
/// "CancelAll", "AskPermission".
class RecordingNotifications : public LocalNotifications {
 public:
  RecordingNotifications() : LocalNotifications(InMemory{}) {}
  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(const Notification& notification, const std::string& channelId) override;
  NotificationStatus Status(int id) const override;
  void CancelAllDisplayed() override;
  void CancelAll() override;

  mutable std::vector<std::string> calls;

 protected:
  void AskPermission() override;
};

}  // namespace platform
