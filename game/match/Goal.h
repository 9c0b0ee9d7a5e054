#pragma once
// A goal mouth's trigger volume. The ball entering it inward (along the goal's local -z) or at a
// field player's feet scores for the side attacking this goal and starts the goal sequence.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Collider;
}

namespace game {

class Ball;
class CoreGame;

class Goal : public engine::Component {
 public:
  /// Slower than this along the goal's -z (units per second), a ball rolling in is no goal.
  static constexpr float kMinInwardSpeed = 0.5f;

  game::Ball* Ball = nullptr;
  /// The keeper who defends this goal; its tag tells whose goal it is.
  engine::GameObject* goalKeeper = nullptr;
  CoreGame* ingame = nullptr;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void Disable_Goal_Img();

 private:
  void BallEntered(engine::GameObject& ballObject, engine::Vector3 velocity);
  void ScoreForHome();
  void ScoreForAway();
  void ShowBanner(engine::GameObject* banner);
  void PlayGoalSound();
};

}  // namespace game
