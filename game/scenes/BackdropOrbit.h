#pragma once
// Circles the menu backdrop's camera slowly around the pitch, always looking at its centre, so
// the stadium behind the menu panels is alive without drawing the eye away from them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class BackdropOrbit : public engine::Component {
 public:
  engine::Vector3 center{0, 0, 0};
  float radius = 33;
  float height = 14;
  /// Degrees per second of unscaled time (the menus keep moving even if a match left time frozen).
  float degreesPerSecond = 3;
  /// Where on the circle the camera starts, degrees.
  float angle = 210;

  void Start() override { Place(); }
  void Update() override;

 private:
  void Place();
};

}  // namespace game
