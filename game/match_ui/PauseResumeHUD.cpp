#include "game/match_ui/PauseResumeHUD.h"

#include "engine/core/Time.h"

namespace game {

void PauseResumeHUD::Awake() { DefineOperation("OnClick", [this] { OnClick(); }); }

void PauseResumeHUD::Start() {}

void PauseResumeHUD::OnClick() {
  bPaused = !bPaused;
  engine::Time::timeScale = bPaused ? 0.0f : 1.0f;
  ShowFace(bPaused);
}

void PauseResumeHUD::ShowFace(bool) {}

}  // namespace game
