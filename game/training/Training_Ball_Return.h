#pragma once
// Gives the ball back to the player of an exercise: when the player has been without the ball for a
// few seconds while the exercise is played (a missed shot, a ball out of play or resting out of
// reach, a ball the defender took), the player stands on its spot again with the ball at its feet
// and the keeper back on its line, so no exercise gets stuck.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class Ball;
class GoalKeeper;
class Player;

class Training_Ball_Return : public engine::Component {
 public:
  /// Seconds the kicker is left without the ball before it comes back.
  static constexpr float kLooseSeconds = 3;
  /// How far in front of the kicker the ball is put, where a carrier holds it.
  static constexpr float kCarryDistance = 0.8f;

  game::Ball* Ball = nullptr;
  Player* kicker = nullptr;
  /// Optional: sent back to its line with each return.
  GoalKeeper* keeper = nullptr;

  void Start() override;
  void Update() override;

  /// The kicker on its spot, facing as it first did, owning the still ball.
  void GiveBack();

 private:
  engine::Vector3 spot_{0};
  engine::Quaternion facing_{engine::kIdentity};
  float loose_ = 0;
};

}  // namespace game
