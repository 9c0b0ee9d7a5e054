#include "game/match_ui/Shoot.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/match/Ball.h"

namespace game {

void Shoot::Awake() {
  if (auto* r = gameObject().GetComponent<engine::RectTransform>()) rect = r->screenRect();
}

void Shoot::Update() {
  if (!Ball) return;
  // The input layer never reports a press and a release in one frame, so checking the press
  // first keeps a same-frame tap a press: the release is seen in the next frame.
  if (engine::Input::GetButtonDown("Fire1")) {
    Ball->pressiPhoneShootButton = true;
    return;
  }
  if (!engine::Input::GetButtonUp("Fire1")) return;
  Ball->pressiPhoneShootButtonEnded = true;
  Ball->pressiPhoneShootButton = false;
}

}  // namespace game
