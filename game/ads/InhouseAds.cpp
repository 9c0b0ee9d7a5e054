/*
 * One routine, started with the component, waits a step, switches all the buttons off and a drawn
 * one on, and ends when it finds the list empty.
 */
#include "game/ads/InhouseAds.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/shared/SceneObjects.h"
#include "platform/browser/Browser.h"

namespace game {

void InhouseAds::Start() {
  if (const engine::Engine* engine = engine::Engine::Current()) random_ = platform::AdRandom(engine->options().seed);
  StartRoutine(Rotation());
}

engine::Routine InhouseAds::Rotation() {
  while (!AdsButtons.empty()) {
    co_await engine::Wait(kStepSeconds);
    // The upper bound is left out, so three buttons draw 0 to 2; the same button can come up twice
    // running.
    const int picked = random_.RangeExclusive(0, static_cast<int>(AdsButtons.size()));
    for (engine::GameObject* button : AdsButtons) SetActiveIfSet(button, false);
    SetActiveIfSet(AdsButtons[static_cast<size_t>(picked)], true);
  }
}

void InhouseAds::Url(const std::string& address) { platform::OpenUrl(address); }

}  // namespace game
