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
  auto* text = gameObject().GetComponent<engine::Text>();
  if (!text) return;
  // The text is made again only for a new score; the element gets it back if it was written over.
  if (!shown_ || coreGame->score_local != shownLocal_ || coreGame->score_visiting != shownVisiting_) {
    shown_ = true;
    shownLocal_ = coreGame->score_local;
    shownVisiting_ = coreGame->score_visiting;
    shownText_ = ScoreText();
  }
  if (text->text != shownText_) text->text = shownText_;
}

std::string ScoreHUD::ScoreText() const {
  return std::to_string(coreGame->score_local) + "  " + std::to_string(coreGame->score_visiting);
}

}  // namespace game
