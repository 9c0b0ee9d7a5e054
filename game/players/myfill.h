#pragma once
// Spins its object about its own z axis at a constant rate.
#include "engine/core/Component.h"

namespace game {

class myfill : public engine::Component {
 public:
  /// Turn rate about the own z axis, degrees per second of game time.
  float degreesPerSecond = -20;

  void Update() override;
};

}  // namespace game
