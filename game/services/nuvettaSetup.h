#pragma once
// Checks, before the first frame, that the analytics service has what it needs, and keeps its
// default application object once it has. Events are sent whether or not the check has finished.
#include <future>
#include <optional>

#include "engine/core/Component.h"
#include "platform/analytics/Analytics.h"

namespace game {

class nuvettaSetup : public engine::Component {
 public:
  void Start() override;

  /// The service's default application object, once the check found every dependency.
  std::optional<platform::AnalyticsApp> app;

 private:
  engine::Routine AwaitCheck(std::shared_future<platform::DependencyStatus> check);
};

}  // namespace game
