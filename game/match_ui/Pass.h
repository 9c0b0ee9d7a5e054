#pragma once
// The on-screen pass control's request flag: a press of "Fire2" asks the controlled player to pass
// (or to tackle without the ball). Shoot.h says how the match scene wires its buttons.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace game {

class Ball;

class Pass : public engine::Component {
 public:
  game::Ball* Ball = nullptr;
  /// The control's own screen rectangle (pixels, origin bottom-left), taken at creation.
  engine::Rect rect;

  void Awake() override;
  void LateUpdate() override;
};

}  // namespace game
