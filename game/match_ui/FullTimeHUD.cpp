#include "game/match_ui/FullTimeHUD.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/match/CoreGame.h"
#include "game/shared/UiKit.h"

namespace game {
namespace {

bool PanelInView(const engine::GameObject* panel) { return panel && uikit::InView(*panel); }

}  // namespace

void FullTimeHUD::Start() {
  Require("FullTimeHUD", {{"coreGame", coreGame}, {"banner", banner}, {"scoreText", scoreText}});
}

void FullTimeHUD::LateUpdate() {
  if (done_ || !coreGame || !banner || !coreGame->end) return;
  // Once a panel is in, the banner has done its work: a panel leaving later brings it no more.
  done_ = PanelInView(coreGame->completepanel) || PanelInView(coreGame->Level_failed_Screen);
  if (!done_) scoreText->text = ScoreLine(coreGame->score_local, coreGame->score_visiting);
  if (banner->activeSelf() == done_) banner->SetActive(!done_);
}

std::string FullTimeHUD::ScoreLine(int home, int away) { return std::to_string(home) + " - " + std::to_string(away); }

}  // namespace game
