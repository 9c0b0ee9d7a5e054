#pragma once
// Gives the local platform services their turn on the main thread, about once a second of
// unscaled time: what libraries said on their own threads is logged, reminders whose time has come
// are delivered, and what the desktop could not show is logged.
#include <memory>

#include "engine/core/Engine.h"
#include "platform/notifications/DesktopPresenter.h"
#include "platform/notifications/Notifications.h"

namespace app {

class ServicePump : public engine::EngineSystem {
 public:
  /// notifications: null where the phone delivers them itself; desktop: null where no desktop
  /// shows notifications (headless, a phone).
  ServicePump(std::shared_ptr<platform::LocalNotifications> notifications,
              std::shared_ptr<platform::DesktopPresenter> desktop);
  void EndFrame() override;

 private:
  std::shared_ptr<platform::LocalNotifications> notifications_;
  std::shared_ptr<platform::DesktopPresenter> desktop_;
  double nextTurn_ = 0;  // unscaled seconds
};

}  // namespace app
