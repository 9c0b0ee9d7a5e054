#include "platform/notifications/DesktopPresenter.h"

#include <cstdlib>

#include "engine/core/Log.h"

#if defined(BRENVOLT_HAS_LIBNOTIFY)
#include <libnotify/notify.h>
#endif

namespace platform {
namespace {

#if defined(BRENVOLT_HAS_LIBNOTIFY)
// Asks the desktop's notification service who it is, waiting at most kAnswerMs; "" when it
// answered. Without a session bus named in the environment nothing is tried: asking the bus
// library to find one would start a bus of its own.
std::string ProbeService() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address) return "no session bus";
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) {
    std::string reason = error ? error->message : "no session bus";
    if (error) g_error_free(error);
    return reason;
  }
  GVariant* answer = g_dbus_connection_call_sync(bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                 "org.freedesktop.Notifications", "GetServerInformation", nullptr,
                                                 G_VARIANT_TYPE("(ssss)"), G_DBUS_CALL_FLAGS_NONE,
                                                 DesktopPresenter::kAnswerMs, nullptr, &error);
  g_object_unref(bus);
  if (answer) {
    g_variant_unref(answer);
    return "";
  }
  std::string reason = error ? error->message : "no answer";
  if (error) g_error_free(error);
  return reason;
}

// Shows it; "" on success, else why not.
std::string ShowOnDesktop(const HeldNotification& held) {
  if (std::string reason = ProbeService(); !reason.empty()) return reason;
  if (!notify_is_initted() && !notify_init("Brenvolt")) return "the notification library did not start";
  NotifyNotification* shown =
      notify_notification_new(held.notification.title.c_str(), held.notification.text.c_str(), nullptr);
  GError* error = nullptr;
  const bool ok = notify_notification_show(shown, &error);
  g_object_unref(shown);
  std::string reason = ok ? "" : (error ? error->message : "refused");
  if (error) g_error_free(error);
  return reason;
}
#else
std::string ShowOnDesktop(const HeldNotification&) { return "this build has no desktop notifications"; }
#endif

}  // namespace

DesktopPresenter::DesktopPresenter() : thread_([this] { Work(); }) {}

DesktopPresenter::~DesktopPresenter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
#if defined(BRENVOLT_HAS_LIBNOTIFY)
  if (notify_is_initted()) notify_uninit();
#endif
}

void DesktopPresenter::Show(const HeldNotification& notification) {
  {
    std::lock_guard lock(mutex_);
    waiting_.push_back(notification);
  }
  wake_.notify_one();
}

void DesktopPresenter::Poll() {
  std::vector<std::pair<HeldNotification, std::string>> unshown;
  {
    std::lock_guard lock(mutex_);
    unshown.swap(unshown_);
  }
  for (const auto& [held, reason] : unshown) {
    engine::Log::Info("notifications: the desktop showed none (", reason, ")");
    log_.Show(held);
  }
}

void DesktopPresenter::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    HeldNotification held = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    std::string reason = ShowOnDesktop(held);
    lock.lock();
    if (!reason.empty()) unshown_.emplace_back(std::move(held), std::move(reason));
  }
}

}  // namespace platform
