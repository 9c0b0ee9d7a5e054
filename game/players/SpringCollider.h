#pragma once
// On a wall or net: throws a ball that hits it back against the object's forward direction.
#include "engine/core/Component.h"

namespace game {

class SpringCollider : public engine::Component {
 public:
  /// Strength of the throw-back, as an impulse.
  static constexpr float kImpulse = 25;

  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
