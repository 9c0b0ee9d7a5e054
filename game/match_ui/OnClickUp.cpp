/*
 * Registers the click by name and passes it on as a message to the manager object.
 */
#include "game/match_ui/OnClickUp.h"

#include "engine/core/GameObject.h"

namespace game {

OnClickUp::OnClickUp() { DefineOperation("OnPointerClick", [this] { OnPointerClick(); }); }

void OnClickUp::OnPointerClick() {
  if (selectTeamManager) selectTeamManager->SendMessage("Up");
}

}  // namespace game
