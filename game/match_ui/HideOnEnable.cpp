/*
 * Switches the listed targets off on enabling and never back on.
 */
#include "game/match_ui/HideOnEnable.h"

#include "engine/core/GameObject.h"
#include "game/shared/SceneObjects.h"

namespace game {

void HideOnEnable::OnEnable() {
  for (engine::GameObject* target : targets) SetActiveIfSet(target, false);
}

}  // namespace game
