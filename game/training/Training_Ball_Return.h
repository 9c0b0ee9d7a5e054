#pragma once
// Gives the ball back to the kicker of a shooting exercise: when the kicker has been without the
// ball to shoot for a few seconds and the exercise is not won, the kicker stands on its spot again with the ball at its feet and the
// keeper back on its line, so a missed shot is followed by another try.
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
