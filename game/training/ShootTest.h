#pragma once
// A shooting machine: over and over it puts the ball still on its spot, has its kicker play the
// shot and sends the ball at its target with a small random offset and spin, so a keeper can be
// shot at without a field player.
//
// It plays at the speed of the exercise: it sets the global time scale (each frame to scaleTime,
// at its restarts to 1) only while the exercise is being played, so the objective's freeze and
// the slow-downs behind a result panel stand. With no training controller in the scene it always
// sets it.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

namespace game {

class Ball;
class GoalKeeper;

class ShootTest : public engine::Component {
 public:
  /// The bounds of the random offset: x from -kOffsetX to kOffsetX, y from 0 to kOffsetY.
  static constexpr float kOffsetX = 0.3f;
  static constexpr float kOffsetY = 0.4f;
  /// Seconds of the cycle: ball still, shot clip, ball in flight.
  static constexpr float kSetUpSeconds = 2;
  static constexpr float kWindUpSeconds = 0.3f;
  static constexpr float kFlightSeconds = 4;
  static constexpr float kShotSpeed = 20;
  static constexpr float kSpin = 1000;

  engine::Transform* positionTarget = nullptr;
  game::Ball* Ball = nullptr;
  GoalKeeper* goalKeeper = nullptr;
  engine::Vector3 offset{0};
  float scaleTime = 1;
  bool random = true;
  engine::GameObject* player = nullptr;

  void Start() override;
  void Update() override;

 private:
  engine::Routine Shooting();
  void PlaceBall();
  void Kick();
  static void SetTimeScale(float scale);
};

}  // namespace game
