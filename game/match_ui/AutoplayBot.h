#pragma once
// A bot that plays the human's side through the touch-input layer only, as a person would: it
// reads the match (positions, who has the ball) and answers with the stick axes and the on-screen
// pass and shoot buttons (see Shoot.h for their names). It steers the controlled player at the
// ball, carries it toward the opponent's goal, passes when an opponent blocks the way, charges
// and lets go a shot in range (longer from farther out) and tackles a carrier in reach. Its only
// randomness is the engine's generator, so a seed repeats a match.
//
// Its skill says how late its hands follow what it sees and how far its shots stray: the default
// reacts at once and aims at the keeper's spot; the novice, like a person new to the game, plays
// a quarter of a second behind the match and lets its shots stray either way.
#include <deque>

#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Ball;
class CoreGame;

/// How well the autoplay bot plays.
struct BotSkill {
  float reactionSeconds = 0;  ///< how long the stick and buttons lag behind the bot's decisions
  float aimError = 0;         ///< degrees either way a shot's aim strays, drawn for each shot
};
/// A person new to the game.
inline constexpr BotSkill kNoviceSkill{0.25f, 15};

class AutoplayBot : public engine::InputSource {
 public:
  explicit AutoplayBot(BotSkill skill = {}) : skill_(skill) {}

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
  /// Hands the decided frame on, late by the reaction time.
  void React(engine::InputFrame decided, engine::InputFrame& frame);
  void LetGo();

  BotSkill skill_;
  float clock_ = 0;                                        // game seconds of play seen
  std::deque<std::pair<float, engine::InputFrame>> late_;  // decisions not yet acted on, by time
  float aimAngle_ = 0;                                     // the stray of the shot being charged
  int passFrames_ = 0;
  bool charging_ = false;
  float charged_ = 0;
  float chargeWanted_ = 0;
  float cooldown_ = 0;
};

}  // namespace game
