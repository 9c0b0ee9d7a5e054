// The desktop's presenter against a notification service of the test's own on a private session
// bus: a due reminder reaches it as a real notification, from the presenter's thread.
#include <gtest/gtest.h>

#if __has_include(<gio/gio.h>)
#include <gio/gio.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "platform/notifications/DesktopPresenter.h"

namespace {

using namespace std::chrono_literals;

// GDBus checks incoming calls against this description: a method not listed here, or one with
// other argument types, gets an error reply and never reaches OnCall. The last branch there
// therefore handles Notify alone.
constexpr const char* kInterface = R"xml(
<node><interface name="org.freedesktop.Notifications">
  <method name="GetServerInformation">
    <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
  </method>
  <method name="GetCapabilities"><arg type="as" direction="out"/></method>
  <method name="Notify">
    <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/><arg type="s" direction="in"/>
    <arg type="s" direction="in"/><arg type="as" direction="in"/><arg type="a{sv}" direction="in"/><arg type="i" direction="in"/>
    <arg type="u" direction="out"/>
  </method>
</interface></node>)xml";

// What the service was told.
struct Told {
  // Raised on the serving thread and polled by the test's thread. A reader that sees 1 also sees
  // the summary, because the atomic increment comes after that write.
  std::atomic<int> notifications{0};
  std::string summary;  // written before the count rises
};

// Runs in the default main context, which the serving thread iterates. Each reply must match the
// out arguments in kInterface, and returning it also gives up the invocation, so nothing is freed
// here.
void OnCall(GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant* parameters,
            GDBusMethodInvocation* invocation, gpointer data) {
  auto* told = static_cast<Told*>(data);
  const std::string name = method;
  if (name == "GetServerInformation") {
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "test", "brenvolt", "1", "1.2"));
  } else if (name == "GetCapabilities") {
    // An empty array has no element to take its type from, hence the @as; the trailing comma makes
    // it a tuple of one.
    g_dbus_method_invocation_return_value(invocation, g_variant_new_parsed("(@as [],)"));
  } else {
    const char* summary = nullptr;
    // Index 3 is the fourth in argument, the summary. The & form borrows the text from the
    // parameters, so it is copied before the call ends.
    g_variant_get_child(parameters, 3, "&s", &summary);
    told->summary = summary ? summary : "";
    ++told->notifications;
    g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 1u));
  }
}

TEST(DesktopNotification, ADueReminderReachesTheDesktopsNotificationService) {
  if (std::system("command -v dbus-daemon > /dev/null 2>&1") != 0) GTEST_SKIP() << "no dbus-daemon";
  int address[2];
  ASSERT_EQ(::pipe(address), 0);
  const pid_t bus = ::fork();
  // The child's standard output becomes the pipe, where the daemon prints its address. Without
  // forking again it keeps this process id, so the kill at the end reaches the daemon itself.
  if (bus == 0) {
    ::dup2(address[1], STDOUT_FILENO);
    ::execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(address[1]);
  char text[512] = {};
  // Blocks until the address is printed. With the parent's write end closed, a daemon that fails
  // to start gives 0 here instead of a wait without end.
  const ssize_t got = ::read(address[0], text, sizeof text - 1);
  ::close(address[0]);
  ASSERT_GT(got, 0);
  std::string busAddress(text, static_cast<size_t>(got));
  while (!busAddress.empty() && busAddress.back() == '\n') busAddress.pop_back();
  const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // Copied because setenv may invalidate the pointer; afterwards old only tells whether the
  // variable was set.
  const std::string saved = old ? old : "";
  setenv("DBUS_SESSION_BUS_ADDRESS", busAddress.c_str(), 1);

  // The service: its own connection and main loop, on a thread of the test.
  Told told;
  GError* error = nullptr;
  GDBusConnection* service = g_dbus_connection_new_for_address_sync(
      busAddress.c_str(),
      static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                        G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
      nullptr, nullptr, &error);
  ASSERT_NE(service, nullptr) << (error ? error->message : "");
  GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
  const GDBusInterfaceVTable table{OnCall, nullptr, nullptr, {}};
  // The object is registered before the name is requested, so whoever finds the name also finds
  // something to call.
  g_dbus_connection_register_object(service, "/org/freedesktop/Notifications", node->interfaces[0], &table, &told,
                                    nullptr, nullptr);
  GVariant* owned =
      g_dbus_connection_call_sync(service, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                  "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 4u), nullptr,
                                  G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, &error);
  ASSERT_NE(owned, nullptr) << (error ? error->message : "");
  g_variant_unref(owned);
  GMainLoop* loop = g_main_loop_new(nullptr, false);
  // OnCall can run only while this loop does; without it the presenter's calls would go
  // unanswered.
  std::thread serving([loop] { g_main_loop_run(loop); });

  engine::Log::SetCapture(20);
  {
    platform::DesktopPresenter desktop;
    desktop.Show({7, "channel_id", {"Your team is waiting", "Come back", {}}, platform::NotificationStatus::Delivered});
    // Waits at most 300 times 10 ms, three seconds, and stops at the first notification.
    for (int i = 0; i < 300 && told.notifications == 0; ++i) std::this_thread::sleep_for(10ms);
    // Poll is what logs a notification that no service showed, so it runs before the log is
    // checked for being empty.
    desktop.Poll();
  }
  EXPECT_EQ(told.notifications, 1);
  EXPECT_EQ(told.summary, "Your team is waiting");
  EXPECT_EQ(engine::Log::Captured(), "") << "shown, so not logged";
  engine::Log::SetCapture(0);

  g_main_loop_quit(loop);
  // The thread must have ended before the loop it runs is released and before told, which lives on
  // this stack, goes away.
  serving.join();
  g_main_loop_unref(loop);
  g_dbus_node_info_unref(node);
  g_object_unref(service);
  ::kill(bus, SIGTERM);
  ::waitpid(bus, nullptr, 0);
  if (old) {
    setenv("DBUS_SESSION_BUS_ADDRESS", saved.c_str(), 1);
  } else {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
}

}  // namespace
#endif
