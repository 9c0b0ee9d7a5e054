#pragma once
// The match scene seen from the home keeper: its dive trigger and leash area, and ways to put the
// ball where a test wants it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/MatchFixture.h"
#include "engine/animation/Animation.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/players/Area.h"
#include "game/players/GoalKeeper.h"
#include "game/players/GoalKeeperJumper.h"
#include "game/shared/Names.h"

namespace keeper_test {

using Difficulty = game::CoreGame::LevelOfDifficulty;
using KeeperState = game::GoalKeeper_State;
using engine::Vector3;
using game::matchpieces::kBallRadius;

class KeeperTest : public game_test::MatchTest {
 protected:
  /// Loads the match; after one frame every component has started.
  void LoadKeepers(Difficulty difficulty = Difficulty::MEDIUM) {
    Load();
    match.core->difficulty = difficulty;
    ballBody = match.ball->gameObject().GetComponent<engine::Rigidbody>();
    keeper = match.homeKeeper;
    jumper = keeper->gameObject().GetComponentInChildren<game::GoalKeeperJumper>();
    for (game::Area* a : scene().FindObjectsOfType<game::Area>()) {
      if (a->goalkeeper == keeper) area = a;
    }
    Step();
  }

  /// The home keeper's spot, facing up the pitch (+z), its goal line behind it.
  Vector3 KeeperSpot() const { return {0, 0, -game::matchpieces::kKeeperLine}; }

  /// Puts the ball at a point given in the home keeper's frame, at rest and free.
  void PlaceBall(Vector3 local) {
    ballBody->SetKinematic(false);
    match.ball->transform().SetPosition(keeper->transform().TransformPoint(local));
    ballBody->SetVelocity(Vector3(0));
    match.ball->owner = nullptr;
  }

  engine::Collision BallContact() const {
    engine::Collision c;
    c.gameObject = &match.ball->gameObject();
    c.rigidbody = ballBody;
    c.collider = match.ball->gameObject().GetComponent<engine::Collider>();
    return c;
  }

  engine::Collider& BallCollider() const { return *match.ball->gameObject().GetComponent<engine::Collider>(); }
  engine::Animation& KeeperAnimation() const { return *keeper->gameObject().GetComponent<engine::Animation>(); }
  engine::AudioSource& KeeperAudio() const { return *keeper->gameObject().GetComponent<engine::AudioSource>(); }

  /// A seed whose first whole draw from 0 to 4 is (or is not) the one that lets a shot through.
  static uint64_t SeedWhoseFirstDrawSkips(bool skip) {
    for (uint64_t seed = 1;; ++seed) {
      engine::Random::Seed(seed);
      if ((engine::Random::RangeInclusive(0, 4) == 0) == skip) return seed;
    }
  }

  /// Back on guard at its spot, clips stopped, before the next shot.
  void ResetKeeper() {
    KeeperAnimation().Stop();
    keeper->state = KeeperState::RESTING;
    keeper->distanceToJump = 0;
    keeper->transform().SetPositionAndRotation(KeeperSpot(), engine::kIdentity);
  }

  /// A shot from a point in the keeper's frame, moving toward the goal line at the given speed,
  /// handed to the dive trigger.
  void Shoot(Vector3 local, float speed, Vector3 direction = {0, 0, -1}) {
    PlaceBall(local);
    ballBody->SetVelocity(engine::Normalized(direction) * speed);
    jumper->OnTriggerEnter(BallCollider());
  }

  engine::Rigidbody* ballBody = nullptr;
  game::GoalKeeper* keeper = nullptr;
  game::GoalKeeperJumper* jumper = nullptr;
  game::Area* area = nullptr;
};

}  // namespace keeper_test
