/*
 * Measures each frame how far the keeper is from this object and, past the leash, only sets its
 * state; the walk home happens in the keeper's own update.
 */
#include "game/players/Area.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/match/CoreGame.h"
#include "game/players/GoalKeeper.h"

namespace game {

void Area::Start() {
  if (!coreGame) coreGame = scene().FindObjectOfType<CoreGame>();
  Require("Area", {{"goalkeeper", goalkeeper}});
}

void Area::Update() {
  if (engine::Distance(goalkeeper->transform().position(), transform().position()) <= kLeash) return;
  if (CoreGame::CheckIfGKisFlying(goalkeeper)) return;
  goalkeeper->state = GoalKeeper_State::GO_ORIGIN_GOALKEEPER;
}

}  // namespace game
