#include "game/ads/loadingads.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/shared/SceneObjects.h"

namespace game {

void loadingads::Start() {
  // A loading screen may follow a paused match: the panel's own wait needs the clock running.
  engine::Time::timeScale = 1;
  StartRoutine(HideLater());
}

engine::Routine loadingads::HideLater() {
  co_await engine::Wait(kShowSeconds);
  gameObject().SetActive(false);
  SetActiveIfSet(sound, true);
}

}  // namespace game
