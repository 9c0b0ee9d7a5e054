#include "app/ServicePump.h"

#include "engine/core/LibraryLogs.h"
#include "engine/core/Time.h"

namespace app {
namespace {

// A reminder is due to the minute; once a second is more than often enough.
constexpr double kTurnSeconds = 1;

}  // namespace

ServicePump::ServicePump(std::shared_ptr<platform::LocalNotifications> notifications,
                         std::shared_ptr<platform::DesktopPresenter> desktop)
    : notifications_(std::move(notifications)), desktop_(std::move(desktop)) {}

void ServicePump::EndFrame() {
  if (engine::Time::unscaledTime < nextTurn_) return;
  nextTurn_ = engine::Time::unscaledTime + kTurnSeconds;
  engine::librarylogs::Flush();
  if (notifications_) notifications_->DeliverDue();
  if (desktop_) desktop_->Poll();
}

}  // namespace app
