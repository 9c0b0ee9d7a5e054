#pragma once
// Showing and hiding the optional objects of a menu screen (panels, buttons, glows): the scene
// may leave any of them unset, and an unset one is skipped.
#include "engine/core/GameObject.h"

namespace game::panels {

/// Switches the object on or off; nothing when it is not set.
inline void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace game::panels
