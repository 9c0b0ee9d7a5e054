/*
 * Copies the control's screen rectangle once at creation, then turns each new press into a flag on
 * the ball.
 */
#include "game/match_ui/Pass.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/match/Ball.h"

namespace game {

void Pass::Awake() {
  if (auto* r = gameObject().GetComponent<engine::RectTransform>()) rect = r->screenRect();
}

void Pass::LateUpdate() {
  // The flag is only raised here, never lowered.
  if (Ball && engine::Input::GetButtonDown("Fire2")) Ball->pressiPhonePassButton = true;
}

}  // namespace game
