#pragma once
// Shows a due notification through the desktop's notification service (libnotify), from a thread
// of its own so the frame loop never waits on it. It is tried only where a session bus is named
// and the service answers within kAnswerMs; otherwise, or when showing fails, the notification
// is logged on the main thread by the next Poll.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/notifications/Notifications.h"

namespace platform {

class DesktopPresenter : public NotificationPresenter {
 public:
  /// How long the desktop's service may take to answer before the notification is logged instead.
  static constexpr int kAnswerMs = 1500;

  DesktopPresenter();
  ~DesktopPresenter() override;
  /// Hands the notification to the thread and returns at once.
  void Show(const HeldNotification& notification) override;
  /// Logs what the thread could not show (main thread; call it now and then).
  void Poll();

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<HeldNotification> waiting_;
  std::vector<std::pair<HeldNotification, std::string>> unshown_;  // with the reason
  bool stopping_ = false;
  LogPresenter log_;
  std::thread thread_;  // last: it starts once everything above is made
};

}  // namespace platform
