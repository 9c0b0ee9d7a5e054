#include "game/match_ui/AttackArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/match/CoreGame.h"

namespace game {

void AttackArrow::Start() {
  if (!Require("AttackArrow", {{"coreGame", coreGame}, {"arrow", arrow}})) return;
  showUntil_ = engine::Time::time + kShowSeconds;
}

void AttackArrow::Update() {
  if (!coreGame || !arrow) return;
  const bool kickOff = coreGame->state == CoreGame::InGameState::KICK_OFF;
  if (kickOff && !wasKickOff_) showUntil_ = engine::Time::time + kShowSeconds;
  wasKickOff_ = kickOff;
  const bool show = !coreGame->end && engine::Time::time < showUntil_;
  if (arrow->activeSelf() != show) arrow->SetActive(show);
}

}  // namespace game
