#pragma once
// The on-screen stick, on the object tagged "joystick". A finger that goes down inside the stick's
// base drives the axes "Horizontal" and "Vertical" (-1..1, right and up positive) while it stays
// down, wherever it slides; the knob follows it within the base. Lifting it puts the axes back to
// 0. Other fingers (the pass and shoot buttons) are left alone. With no finger on it, the knob
// shows where the keyboard or a gamepad steers.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace engine {
class RectTransform;
}

namespace game {

class Joystick_Script : public engine::Component {
 public:
  /// The knob drawn over the base; it moves with the finger (scene data, optional).
  engine::RectTransform* knob = nullptr;
  /// How far the knob travels from the centre, as a fraction of the base's half size.
  float movementRange = 1;

  void Update() override;
  void OnDisable() override;

  /// Whether a finger drives the stick now.
  bool held() const { return fingerId_ != kNoFinger; }
  /// The stick's deflection this frame, each axis -1..1, inside the unit circle.
  engine::Vector2 value() const { return value_; }

 private:
  static constexpr long long kNoFinger = -2;  // the mouse is -1

  engine::Rect BaseRect() const;
  void TakeNewFinger(const engine::Rect& base);
  void Follow(engine::Vector2 point, const engine::Rect& base);
  void Release();
  void ShowOtherInput(const engine::Rect& base);
  void PlaceKnob(engine::Vector2 knobPixels, const engine::Rect& base);
  void Publish(engine::Vector2 value, engine::Vector2 knobPixels, const engine::Rect& base);

  long long fingerId_ = kNoFinger;
  engine::Vector2 value_{0, 0};
};

}  // namespace game
