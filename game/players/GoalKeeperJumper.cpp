#include "game/players/GoalKeeperJumper.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/match/Goal.h"
#include "game/players/Actor.h"
#include "game/players/GoalKeeper.h"
#include "game/shared/Names.h"

namespace game {
namespace {

using engine::Vector3;
using State = GoalKeeper_State;

// Shots slower than this are left to the keeper's hands.
constexpr float kDiveSpeed = 6;
// A ball passing nearer than this to the keeper's centre line is met standing.
constexpr float kCentreLine = 0.4f;

}  // namespace

void GoalKeeperJumper::Start() {
  if (!goalKeeper && transform().parent()) goalKeeper = transform().parent()->gameObject().GetComponent<GoalKeeper>();
  if (!coreGame) coreGame = scene().FindObjectOfType<CoreGame>();
  Require("GoalKeeperJumper", {{"goalKeeper", goalKeeper}, {"coreGame", coreGame}});
}

float GoalKeeperJumper::DiveReach() const {
  switch (coreGame->difficulty) {
    case CoreGame::LevelOfDifficulty::EASY: return 1;
    case CoreGame::LevelOfDifficulty::MEDIUM: return 3;
    case CoreGame::LevelOfDifficulty::HARD: return 5;
  }
  return 0;
}

void GoalKeeperJumper::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().CompareTag(names::kBallTag)) return;
  // One shot in five slips past the keeper's reflexes.
  if (engine::Random::RangeInclusive(0, 4) == 0) return;
  const engine::Rigidbody* body = other.attachedRigidbody();
  if (!goalKeeper->goal || !body) return;

  const Vector3 velocity = body->velocity();
  const Vector3 dir = engine::Normalized(velocity);
  // A ball moving away from the goal needs no save.
  if (engine::Angle(goalKeeper->goal->transform().forward(), dir) < 90) return;
  engine::Transform& keeper = goalKeeper->transform();
  const Vector3 ballPosition = body->transform().position();
  if (keeper.InverseTransformPoint(ballPosition).z < 0) return;
  if (goalKeeper->state == State::GO_ORIGIN_GOALKEEPER) return;

  // Where the ball will be when it has come level with the keeper.
  const float d = engine::Distance(keeper.position(), ballPosition) - 1;
  const Vector3 q = keeper.InverseTransformPoint(ballPosition + dir * d);
  goalKeeper->distanceToJump = std::min(2 * glm::length(q), DiveReach());

  const game::Ball* ball = goalKeeper->Ball;
  if (glm::length(velocity) <= kDiveSpeed || CoreGame::CheckIfGKisFlying(goalKeeper) || (ball && ball->owner)) return;
  if (q.x >= -kCentreLine && q.x <= kCentreLine) return;
  const bool left = q.x < -kCentreLine;
  const bool low = q.y < 1;
  keeper.SetRotation(goalKeeper->goal->transform().rotation());
  const State dive = left ? (low ? State::JUMP_LEFT_RASO : State::JUMP_LEFT) : (low ? State::JUMP_RIGHT_RASO : State::JUMP_RIGHT);
  actor::PlayClip(goalKeeper->gameObject().GetComponent<engine::Animation>(), GoalKeeper::DiveClip(dive));
  goalKeeper->state = dive;
  // A touch is counted per dive.
  goalKeeper->despeje = false;
}

}  // namespace game
