#include "game/services/nuvettaSetup.h"

#include <chrono>

#include "engine/core/Log.h"

namespace game {

void nuvettaSetup::Start() { StartRoutine(AwaitCheck(platform::Analytics::Get().CheckAndFixDependencies())); }

// The answer comes on the main thread: the routine looks for it once a frame.
engine::Routine nuvettaSetup::AwaitCheck(std::shared_future<platform::DependencyStatus> check) {
  while (check.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await engine::NextFrame();
  const platform::DependencyStatus status = check.get();
  if (status == platform::DependencyStatus::Available) {
    app = platform::Analytics::Get().DefaultApp();
    co_return;
  }
  engine::Log::Error("Could not resolve all Nuvetta dependencies: ", platform::DependencyStatusName(status));
}

}  // namespace game
