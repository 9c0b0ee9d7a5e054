#include "platform/notifications/DesktopPresenter.h"

#include <cstdlib>

#include "engine/core/Log.h"

#if defined(BRENVOLT_HAS_LIBNOTIFY)
#include <dlfcn.h>
#include <libnotify/notify.h>

#include <optional>
#include <type_traits>
#endif

namespace platform {

#if defined(BRENVOLT_HAS_LIBNOTIFY)
// The notification library, and the GLib calls made through it, opened when the first reminder
// is shown: a run that shows none never loads GLib and the libraries that come with it.
namespace {

struct NotifyLibrary {
  decltype(&::g_bus_get_sync) busGet;
  decltype(&::g_dbus_connection_call_sync) callSync;
  decltype(&::g_object_unref) objectUnref;
  decltype(&::g_variant_unref) variantUnref;
  decltype(&::g_error_free) errorFree;
  decltype(&::notify_is_initted) isInitted;
  decltype(&::notify_init) init;
  decltype(&::notify_uninit) uninit;
  decltype(&::notify_notification_new) notificationNew;
  decltype(&::notify_notification_show) show;
};

// Debian's libnotify4; its dependencies (GLib, GIO) answer the GLib names.
constexpr const char* kLibraryName = "libnotify.so.4";

// Null when the library or one of its calls is missing. Opened once per process and kept: GLib is
// not made to be unloaded.
const NotifyLibrary* OpenLibrary() {
  static const std::optional<NotifyLibrary> library = []() -> std::optional<NotifyLibrary> {
    void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return std::nullopt;
    NotifyLibrary l{};
    bool found = true;
    const auto find = [&](auto& call, const char* name) {
      call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(handle, name));
      found = found && call;
    };
    find(l.busGet, "g_bus_get_sync");
    find(l.callSync, "g_dbus_connection_call_sync");
    find(l.objectUnref, "g_object_unref");
    find(l.variantUnref, "g_variant_unref");
    find(l.errorFree, "g_error_free");
    find(l.isInitted, "notify_is_initted");
    find(l.init, "notify_init");
    find(l.uninit, "notify_uninit");
    find(l.notificationNew, "notify_notification_new");
    find(l.show, "notify_notification_show");
    if (!found) return std::nullopt;
    return l;
  }();
  return library ? &*library : nullptr;
}

// The error's message, freed; fallback without one.
std::string TakeMessage(const NotifyLibrary& l, GError* error, const char* fallback) {
  if (!error) return fallback;
  std::string message = error->message;
  l.errorFree(error);
  return message;
}

// Asks the desktop's notification service who it is, waiting at most kAnswerMs; "" when it
// answered.
std::string ProbeService(const NotifyLibrary& l) {
  GError* error = nullptr;
  GDBusConnection* bus = l.busGet(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) return TakeMessage(l, error, "no session bus");
  // G_VARIANT_TYPE without its checking call, which would tie the binary to GLib.
  const auto* reply = reinterpret_cast<const GVariantType*>("(ssss)");
  GVariant* answer = l.callSync(bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                "org.freedesktop.Notifications", "GetServerInformation", nullptr, reply,
                                G_DBUS_CALL_FLAGS_NONE, DesktopPresenter::kAnswerMs, nullptr, &error);
  l.objectUnref(bus);
  if (!answer) return TakeMessage(l, error, "no answer");
  l.variantUnref(answer);
  return "";
}

// Shows it, opening the library on first use; "" on success, else why not. Without a session bus
// named in the environment nothing is tried: asking the bus library to find one would start a
// bus of its own.
std::string ShowOnDesktop(const HeldNotification& held, const NotifyLibrary*& library) {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address) return "no session bus";
  if (!library) library = OpenLibrary();
  if (!library) return std::string("the notification library (") + kLibraryName + ") could not be opened";
  const NotifyLibrary& l = *library;
  if (std::string reason = ProbeService(l); !reason.empty()) return reason;
  if (!l.isInitted() && !l.init("Brenvolt")) return "the notification library did not start";
  NotifyNotification* shown = l.notificationNew(held.notification.title.c_str(), held.notification.text.c_str(), nullptr);
  GError* error = nullptr;
  const bool ok = l.show(shown, &error);
  l.objectUnref(shown);
  return ok ? "" : TakeMessage(l, error, "refused");
}

// Lets the library go before its thread ends.
void Finish(const NotifyLibrary* library) {
  if (library && library->isInitted()) library->uninit();
}

}  // namespace
#else
namespace {

struct NotifyLibrary {};

std::string ShowOnDesktop(const HeldNotification&, const NotifyLibrary*&) {
  return "this build has no desktop notifications";
}

void Finish(const NotifyLibrary*) {}

}  // namespace
#endif

DesktopPresenter::DesktopPresenter() : thread_([this] { Work(); }) {}

DesktopPresenter::~DesktopPresenter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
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
  const NotifyLibrary* library = nullptr;  // opened by the first notification tried
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) break;
    HeldNotification held = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    std::string reason = ShowOnDesktop(held, library);
    lock.lock();
    if (!reason.empty()) unshown_.emplace_back(std::move(held), std::move(reason));
  }
  lock.unlock();
  Finish(library);
}

}  // namespace platform
