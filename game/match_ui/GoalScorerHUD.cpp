#include "game/match_ui/GoalScorerHUD.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/shared/Names.h"
#include "game/shared/UiKit.h"
#include "game/players/Player.h"

namespace game {

void GoalScorerHUD::Start() { Require("GoalScorerHUD", {{"ball", ball}, {"coreGame", coreGame}, {"scorerText", scorerText}}); }

// Runs after the physics step in which a goal is scored, so the carrier noted in the steps
// before is the one who sent the ball in.
void GoalScorerHUD::Update() {
  if (!ball || !coreGame || !scorerText) return;
  if (coreGame->score_local > homeGoals_) {
    homeGoals_ = coreGame->score_local;
    scorerText->text = lastHomeCarrier_ ? LineFor(*lastHomeCarrier_) : "";
  }
  const Player* carrier = ball->owner ? ball->owner->GetComponent<Player>() : nullptr;
  if (!carrier) return;  // a free ball or a keeper's: the last field player stays
  lastHomeCarrier_ = carrier->gameObject().CompareTag(names::kHomePlayerTag) ? carrier : nullptr;
}

std::string GoalScorerHUD::LineFor(const Player& scorer) {
  std::string line = uikit::Capitals(scorer.Name);
  if (!scorer.Number.empty()) line += "  #" + scorer.Number;
  return line;
}

}  // namespace game
