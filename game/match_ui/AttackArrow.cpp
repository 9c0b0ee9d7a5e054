/*
 * Keeps one deadline in game time and shows the arrow and its caption until the clock reaches it
 * or the match ends. Start and every change into kick-off set it 3.5 seconds ahead. Update
 * remembers last frame's state, so a long kick-off sets the deadline and caption once.
 */
#include "game/match_ui/AttackArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/shared/PlayerChoice.h"
#include "game/shared/TeamNames.h"
#include "game/shared/UiKit.h"

namespace game {

void AttackArrow::Start() {
  if (!Require("AttackArrow", {{"coreGame", coreGame}, {"arrow", arrow}})) return;
  showUntil_ = engine::Time::time + kShowSeconds;
  if (captionText) captionText->text = CaptionFor(PlayerChoice::HomeTeam(), "");
}

void AttackArrow::Update() {
  if (!coreGame || !arrow) return;
  const bool kickOff = coreGame->state == CoreGame::InGameState::KICK_OFF;
  // If the match opens in kick-off, the first Update also lands here; with neither keeper holding
  // the ball the caption stays "KICK OFF".
  if (kickOff && !wasKickOff_) {
    showUntil_ = engine::Time::time + kShowSeconds;
    if (captionText) captionText->text = CaptionFor(PlayerChoice::HomeTeam(), RestartingTeam());
  }
  wasKickOff_ = kickOff;
  Show(!coreGame->end && engine::Time::time < showUntil_);
}

std::string AttackArrow::CaptionFor(const std::string& homeTeam, const std::string& restartingTeam) {
  const std::string attack = uikit::Capitals(teams::DisplayName(homeTeam)) + " ATTACK THIS WAY";
  if (restartingTeam.empty()) return "KICK OFF: " + attack;
  return uikit::Capitals(teams::DisplayName(restartingTeam)) + " RESTART: " + attack;
}

void AttackArrow::Show(bool show) {
  if (arrow->activeSelf() != show) arrow->SetActive(show);
  if (caption && caption->activeSelf() != show) caption->SetActive(show);
}

// The keeper holding the ball as play kicks off again is the side that conceded.
std::string AttackArrow::RestartingTeam() const {
  const engine::GameObject* owner = coreGame->Ball ? coreGame->Ball->owner : nullptr;
  // Without the null test, a free ball would equal an unset goalkeeper and name the home team.
  if (owner && owner == coreGame->goalkeeper) return PlayerChoice::HomeTeam();
  if (owner && owner == coreGame->GoalKeeper_Opponent) return PlayerChoice::AwayTeam();
  return "";
}

}  // namespace game
