/*
 * Toggles game time from a click operation registered by name, and swaps the button's image to
 * match.
 */
#include "game/match_ui/PauseResumeHUD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

void PauseResumeHUD::Awake() { DefineOperation("OnClick", [this] { OnClick(); }); }

void PauseResumeHUD::Start() { image_ = gameObject().GetComponent<engine::Image>(); }

void PauseResumeHUD::OnClick() {
  bPaused = !bPaused;
  // Resuming sets 1 whatever the scale was before the pause.
  engine::Time::timeScale = bPaused ? 0.0f : 1.0f;
  if (image_) image_->texture = bPaused ? continueSprite : pauseSprite;
}

}  // namespace game
