#pragma once
// The match camera, on the main camera object "InGame" beside the match controller. It trails the
// ball, or whoever holds it, from targetOffsetPos, easing its position and its point of view a
// fixed share of the way each frame (so the lag depends on the frame rate).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

class Ball;
class CoreGame;

class MyCamera : public engine::Component {
 public:
  // Per-frame easing shares and the limits the camera is kept in before each step.
  static constexpr float kPositionEase = 0.1f;
  static constexpr float kLookEaseOwned = 0.03f;
  static constexpr float kLookEaseFree = 0.06f;
  static constexpr float kMaxX = 10;
  static constexpr float kMinZ = -15;
  static constexpr float kMaxZ = 15;

  game::Ball* Ball = nullptr;
  engine::Transform* target = nullptr;
  engine::Vector3 targetOffsetPos{0};
  engine::Vector3 oldPos{0};
  engine::Vector3 oldTarget{0};
  CoreGame* coreGame = nullptr;
  bool hasOwner = false;

  void Start() override;
  void LateUpdate() override;

 private:
  bool Follows() const;
  void KeepInsideLimits();
};

}  // namespace game
