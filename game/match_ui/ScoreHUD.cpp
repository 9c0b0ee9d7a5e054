#include "game/match_ui/ScoreHUD.h"

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/match/CoreGame.h"

namespace game {

void ScoreHUD::Start() {
  coreGame = scene().FindObjectOfType<CoreGame>();
  Require("ScoreHUD", {{"coreGame", coreGame}});
}

void ScoreHUD::LateUpdate() {
  if (auto* text = gameObject().GetComponent<engine::Text>()) text->text = ScoreText();
}

std::string ScoreHUD::ScoreText() const {
  return std::to_string(coreGame->score_local) + "  " + std::to_string(coreGame->score_visiting);
}

}  // namespace game
