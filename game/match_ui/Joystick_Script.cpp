#include "game/match_ui/Joystick_Script.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"

namespace game {

using engine::Input;
using engine::Pointer;
using engine::Vector2;

namespace {

// Inside the unit circle, as a stick can lean.
Vector2 InCircle(Vector2 v) { return glm::length(v) > 1 ? glm::normalize(v) : v; }

}  // namespace

void Joystick_Script::Update() {
  const engine::Rect base = BaseRect();
  if (!held()) TakeNewFinger(base);
  if (!held()) {
    ShowOtherInput(base);
    return;
  }
  const auto& pointers = Input::GetPointers();
  const auto finger = std::find_if(pointers.begin(), pointers.end(), [&](const Pointer& p) { return p.id == fingerId_; });
  if (finger == pointers.end() || finger->releasedThisFrame) {
    Release();
    return;
  }
  Follow(finger->position, base);
}

void Joystick_Script::OnDisable() {
  if (held()) Release();
}

engine::Rect Joystick_Script::BaseRect() const {
  const auto* r = gameObject().GetComponent<engine::RectTransform>();
  return r ? r->screenRect() : engine::Rect{};
}

void Joystick_Script::TakeNewFinger(const engine::Rect& base) {
  if (base.width <= 0 || base.height <= 0) return;
  for (const Pointer& p : Input::GetPointers()) {
    if (p.pressedThisFrame && !p.releasedThisFrame && base.Contains(p.pressPosition)) {
      fingerId_ = p.id;
      return;
    }
  }
}

void Joystick_Script::Follow(Vector2 point, const engine::Rect& base) {
  const Vector2 reach = base.size() * 0.5f * movementRange;
  if (reach.x <= 0 || reach.y <= 0) return;
  const Vector2 v = InCircle((point - base.center()) / reach);
  Publish(v, v * reach, base);
}

// With no finger on it, the knob leans as the keyboard or a gamepad steers, so every way of
// running shows on the one stick.
void Joystick_Script::ShowOtherInput(const engine::Rect& base) {
  const Vector2 reach = base.size() * 0.5f * movementRange;
  PlaceKnob(InCircle({Input::GetAxis("Horizontal"), Input::GetAxis("Vertical")}) * reach, base);
}

void Joystick_Script::Release() {
  fingerId_ = kNoFinger;
  Publish({0, 0}, {0, 0}, BaseRect());
}

void Joystick_Script::Publish(Vector2 v, Vector2 knobPixels, const engine::Rect& base) {
  value_ = v;
  Input::SetVirtualAxis("Horizontal", v.x);
  Input::SetVirtualAxis("Vertical", v.y);
  PlaceKnob(knobPixels, base);
}

void Joystick_Script::PlaceKnob(Vector2 knobPixels, const engine::Rect& base) {
  if (!knob) return;
  // The knob is placed in canvas units: undo the canvas scale the base was laid out at.
  const auto* own = gameObject().GetComponent<engine::RectTransform>();
  const float pixelsPerUnit = own && own->sizeDelta.x > 0 && base.width > 0 ? base.width / own->sizeDelta.x : 1;
  knob->anchoredPosition = knobPixels / pixelsPerUnit;
}

}  // namespace game
