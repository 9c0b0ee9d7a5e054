#pragma once
// Switching the optional objects of a scene on and off (panels, buttons, groups): the scene may
// leave any of them unset, and an unset one is skipped.
#include "engine/core/GameObject.h"

namespace game {

/// Switches a scene object on or off; an unset reference is left alone.
inline void SetActiveIfSet(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace game
