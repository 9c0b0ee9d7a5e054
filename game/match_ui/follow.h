#pragma once
// A general smooth follow: the object moves toward a point behind and above its target at a
// capped speed and turns toward the target at a capped rate.
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

class follow : public engine::Component {
 public:
  engine::Transform* target = nullptr;
  /// Units behind the target, along its forward axis.
  float distance = 3;
  /// Units above the target, along its up axis.
  float height = 1;
  /// Units per second the object may move.
  float positionDamping = 6;
  /// Degrees per second the object may turn.
  float rotationDamping = 60;

  void LateUpdate() override;
};

}  // namespace game
