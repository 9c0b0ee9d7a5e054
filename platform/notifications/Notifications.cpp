/*
 * Keeps notifications in a list in memory and, when the service is persistent, writes changes
 * through to the store's tables. Construction loads the kept rows and settles those already due.
 * After that Schedule adds to the list, and DeliverDue, which has to be called for anything to go
 * out, turns due entries from Scheduled to Delivered and hands them to the presenter. The
 * recording service runs the same code with persistence off and notes its calls on the way in.
 */
#include "platform/notifications/Notifications.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/core/Log.h"

namespace platform {
namespace {

using engine::StoreTable;
using Kind = StoreTable::Kind;

// Built on first use, so the default service reads the store at the first Get or Set, not at
// program start.
std::shared_ptr<Notifications>& Current() {
  static std::shared_ptr<Notifications> service = std::make_shared<LocalNotifications>();
  return service;
}

int64_t Integer(const StoreTable::Cell& cell) { return std::get<int64_t>(cell); }
const std::string& Text(const StoreTable::Cell& cell) { return std::get<std::string>(cell); }

bool ValidStatus(int64_t status) {
  return status == static_cast<int64_t>(NotificationStatus::Scheduled) ||
         status == static_cast<int64_t>(NotificationStatus::Delivered);
}

}  // namespace

Notifications& Notifications::Get() { return *Current(); }

void Notifications::Set(std::shared_ptr<Notifications> service) {
  Current() = service ? std::move(service) : std::make_shared<LocalNotifications>();
}

void Notifications::AskPermissionOnce() {
  // The flag belongs to this object, so a service put in place by Set has its own and asks afresh.
  if (permissionAsked_) return;
  permissionAsked_ = true;
  AskPermission();
}

void LocalNotifications::AskPermission() {
  engine::Log::Info("Reminders: this desktop shows notifications without asking the player");
}

void LogPresenter::Show(const HeldNotification& held) {
  engine::Log::Info("notification on \"", held.channel, "\": ", held.notification.title, ": ", held.notification.text);
}

// Load, Keep and RegisterChannel go by column position, so a change to either list below must be
// made there too.
LocalNotifications::LocalNotifications(std::shared_ptr<NotificationPresenter> presenter, bool persistent)
    : persistent_(persistent),
      presenter_(presenter ? std::move(presenter) : std::make_shared<LogPresenter>()),
      channelTable_(
          "notification_channels",
          {{"id", Kind::Text}, {"name", Kind::Text}, {"description", Kind::Text}, {"importance", Kind::Integer}}),
      table_("notifications", {{"id", Kind::Integer},
                               {"channel", Kind::Text},
                               {"title", Kind::Text},
                               {"text", Kind::Text},
                               {"fire_time", Kind::Integer},
                               {"status", Kind::Integer}}) {
  if (persistent_) Load();
}

// Reads what an earlier run kept. A notification whose time came while the game was closed is
// told now, in the log, and from then on counts as delivered.
void LocalNotifications::Load() {
  if (!engine::StoreTable::Available()) return;
  for (const StoreTable::Row& row : channelTable_.Rows()) {
    // Brings a number outside the enum into range before the cast: 7 becomes High (2), -1 becomes
    // Low (0).
    const int64_t importance = std::clamp<int64_t>(Integer(row[3]), 0, static_cast<int64_t>(Importance::High));
    channels_.push_back({Text(row[0]), Text(row[1]), Text(row[2]), static_cast<Importance>(importance)});
  }
  const WallClock::Utc now = WallClock::Get().Now();
  for (const StoreTable::Row& row : table_.Rows()) {
    const int64_t id = Integer(row[0]);
    // An id must fit an int and be above 0, the number Schedule returns for a refusal. Unknown is
    // no status for a kept row, so it is turned away too.
    if (id <= 0 || id > INT32_MAX || !ValidStatus(Integer(row[5]))) {
      engine::Log::Warning("notifications: left out the kept notification ", id, ", which cannot be read");
      continue;
    }
    HeldNotification held{static_cast<int>(id),
                          Text(row[1]),
                          {Text(row[2]), Text(row[3]), WallClock::Utc(std::chrono::seconds(Integer(row[4])))},
                          static_cast<NotificationStatus>(Integer(row[5]))};
    // New ids carry on after the highest one kept: with 3 and 7 loaded, the next Schedule returns
    // 8.
    lastId_ = std::max(lastId_, held.id);
    if (held.status == NotificationStatus::Scheduled && held.notification.fireTime <= now) {
      engine::Log::Info("notification on \"", held.channel, "\" fell due at ", FormatUtc(held.notification.fireTime),
                        " while the game was closed: ", held.notification.title, ": ", held.notification.text);
      // Stored as delivered at once, or the next start would log it again.
      held.status = NotificationStatus::Delivered;
      Keep(held);
    }
    held_.push_back(std::move(held));
  }
}

// Writes one notification through to the store's file.
void LocalNotifications::Keep(const HeldNotification& held) {
  if (!persistent_) return;
  // Writes the whole row even when the status alone changed. Load reads the fire time back as
  // seconds, so the count written here must be in seconds too.
  table_.Put({int64_t{held.id}, held.channel, held.notification.title, held.notification.text,
              static_cast<int64_t>(held.notification.fireTime.time_since_epoch().count()),
              static_cast<int64_t>(held.status)});
}

bool LocalNotifications::HasChannel(const std::string& id) const {
  return std::any_of(channels_.begin(), channels_.end(), [&](const NotificationChannel& c) { return c.id == id; });
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  const auto known = std::find_if(channels_.begin(), channels_.end(),
                                  [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (known != channels_.end()) {
    *known = channel;
  } else {
    channels_.push_back(channel);
  }
  if (persistent_) {
    channelTable_.Put({channel.id, channel.name, channel.description, static_cast<int64_t>(channel.importance)});
  }
}

int LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
  if (!HasChannel(channelId)) {
    engine::Log::Info("notifications: no channel \"", channelId, "\" is registered; \"", notification.title,
                      "\" was not scheduled");
    return 0;
  }
  // Ids start at 1, and a refusal uses none up. A fire time already past is accepted and goes out
  // with the next DeliverDue.
  HeldNotification held{++lastId_, channelId, notification, NotificationStatus::Scheduled};
  Keep(held);
  held_.push_back(std::move(held));
  return lastId_;
}

NotificationStatus LocalNotifications::Status(int id) const {
  const auto found = std::find_if(held_.begin(), held_.end(), [&](const HeldNotification& h) { return h.id == id; });
  return found == held_.end() ? NotificationStatus::Unknown : found->status;
}

void LocalNotifications::CancelAllDisplayed() {
  // The row is erased from within the test, which runs once for each element, so list and table
  // stay in step.
  std::erase_if(held_, [&](const HeldNotification& held) {
    if (held.status != NotificationStatus::Delivered) return false;
    if (persistent_) table_.Erase(int64_t{held.id});
    return true;
  });
}

// Leaves channels and lastId_ alone, so scheduling can go on at once and this object does not hand
// out a cancelled id again.
void LocalNotifications::CancelAll() {
  held_.clear();
  if (persistent_) table_.Clear();
}

std::vector<HeldNotification> LocalNotifications::Pending() const {
  std::vector<HeldNotification> pending;
  std::copy_if(held_.begin(), held_.end(), std::back_inserter(pending),
               [](const HeldNotification& h) { return h.status == NotificationStatus::Scheduled; });
  // Stable, so equal times keep their order in held_: ids 1, 2 and 3 due at 20, 10 and 20 come out
  // as 2, 1, 3.
  std::stable_sort(pending.begin(), pending.end(), [](const HeldNotification& a, const HeldNotification& b) {
    return a.notification.fireTime < b.notification.fireTime;
  });
  return pending;
}

// One clock reading serves the whole pass, and a time equal to it counts as due. A presenter's
// Show must not schedule or cancel on this service, since that would change held_ under the loop.
void LocalNotifications::DeliverDue() {
  const WallClock::Utc now = WallClock::Get().Now();
  for (HeldNotification& held : held_) {
    if (held.status != NotificationStatus::Scheduled || held.notification.fireTime > now) continue;
    // Marked and stored before it is shown, so a game that ends during Show does not tell it again
    // at the next start.
    held.status = NotificationStatus::Delivered;
    Keep(held);
    presenter_->Show(held);
  }
}

void RecordingNotifications::RegisterChannel(const NotificationChannel& channel) {
  calls.push_back("RegisterChannel " + channel.id);
  LocalNotifications::RegisterChannel(channel);
}

int RecordingNotifications::Schedule(const Notification& notification, const std::string& channelId) {
  // Noted before the local service runs, so a call it refuses is in the list too.
  calls.push_back("Schedule " + channelId);
  return LocalNotifications::Schedule(notification, channelId);
}

NotificationStatus RecordingNotifications::Status(int id) const {
  calls.push_back("Status " + std::to_string(id));
  return LocalNotifications::Status(id);
}

void RecordingNotifications::CancelAllDisplayed() {
  calls.push_back("CancelAllDisplayed");
  LocalNotifications::CancelAllDisplayed();
}

void RecordingNotifications::CancelAll() {
  calls.push_back("CancelAll");
  LocalNotifications::CancelAll();
}

void RecordingNotifications::AskPermission() { calls.push_back("AskPermission"); }

}  // namespace platform
