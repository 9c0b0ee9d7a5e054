#include "game/match_ui/HoldButton.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"

namespace game {

void HoldButton::Awake() { control_ = gameObject().GetComponent<engine::Selectable>(); }

void HoldButton::Update() {
  const bool pressed = control_ && control_->pressed() && control_->IsInteractable();
  if (pressed == held_) return;
  held_ = pressed;
  engine::Input::SetVirtualButton(buttonName, pressed);
}

// A hidden or paused control lets go, so the button is never left held.
void HoldButton::OnDisable() {
  if (!held_) return;
  held_ = false;
  engine::Input::SetVirtualButton(buttonName, false);
}

}  // namespace game
