#pragma once
// A bot that plays the human's side through the touch-input layer only, as a person would: it
// reads the match (positions, who has the ball) and answers with the stick axes and the on-screen
// pass and shoot buttons (see Shoot.h for their names). It steers the controlled player at the
// ball, carries it toward the opponent's goal, passes when an opponent blocks the way, charges
// and lets go a shot in range (longer from farther out) and tackles a carrier in reach. Its only
// randomness is the engine's generator, so a seed repeats a match.
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Ball;
class CoreGame;

class AutoplayBot : public engine::InputSource {
 public:
  /// Goal distance (units) from which the bot shoots.
  static constexpr float kShootRange = 11;
  /// How close (units) a carrier must be for a tackle.
  static constexpr float kTackleReach = 1.6f;

  /// Adds this frame's stick and buttons, decided from the live match.
  void Sample(engine::InputFrame& frame) override;

  /// The stick deflection (each axis -1..1, length 1) that makes a player steered relative to
  /// view run along the world direction; zero for a zero direction.
  static engine::Vector2 StickFor(engine::Vector3 direction, const engine::Transform& view);

 private:
  struct Plan {
    engine::Vector3 runTo{0};
    bool pass = false;   // tap the pass button (pass, or tackle without the ball)
    bool charge = false; // start charging a shot
  };

  Plan Carry(const Ball& ball, const CoreGame& core, const engine::GameObject& me) const;
  Plan Chase(const Ball& ball, const engine::GameObject& me) const;
  void Act(const Plan& plan, const Ball& ball, const engine::GameObject& me, float goalDistance);
  void AddButtons(engine::InputFrame& frame);
  void LetGo();

  int passFrames_ = 0;
  bool charging_ = false;
  float charged_ = 0;
  float chargeWanted_ = 0;
  float cooldown_ = 0;
};

}  // namespace game
