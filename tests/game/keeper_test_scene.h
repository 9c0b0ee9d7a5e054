#pragma once
// The match scene with what a keeper needs around it: a ball with a body on a pitch floor, the
// keepers' capsules, audio and scene references, a dive trigger in front of each keeper and a
// leash area on each keeper's spot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Names.h"
#include "game/players/Area.h"
#include "game/players/GoalKeeper.h"
#include "game/players/GoalKeeperJumper.h"

namespace keeper_test {

using Difficulty = game::CoreGame::LevelOfDifficulty;
using KeeperState = game::GoalKeeper_State;
using engine::Vector3;

inline std::shared_ptr<engine::AudioClip> Beep(const std::string& name) {
  return engine::AudioClip::FromSamples(name, std::vector<int16_t>(2205, 100), 22050, 1);
}

class KeeperTest : public game_test::MatchTest {
 protected:
  /// Loads the match and equips it; after one frame every component has started.
  void LoadKeepers(Difficulty difficulty = Difficulty::MEDIUM) {
    Load();
    match.core->difficulty = difficulty;
    engine::GameObject& floor = scene().CreateGameObject("Pitch");
    floor.SetTag(game::names::kScenaryTag);
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({140, 1, 140});
    centre = &scene().CreateGameObject("Centre").transform();

    engine::GameObject& ballObject = match.ball->gameObject();
    if (!ballObject.GetComponent<engine::SphereCollider>()) ballObject.AddComponent<engine::SphereCollider>().SetRadius(0.11f);
    ballBody = ballObject.GetComponent<engine::Rigidbody>();
    if (!ballBody) ballBody = &ballObject.AddComponent<engine::Rigidbody>();
    ballBody->mass = 0.45f;
    for (game::GoalKeeper* k : {match.homeKeeper, match.awayKeeper}) Equip(*k);
    keeper = match.homeKeeper;
    jumper = keeper->gameObject().GetComponentInChildren<game::GoalKeeperJumper>();
    area = areas.front();
    Step();
  }

  void Equip(game::GoalKeeper& k) {
    engine::GameObject& object = k.gameObject();
    auto* existing = object.GetComponent<engine::CapsuleCollider>();
    auto& capsule = existing ? *existing : object.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.35f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.91f, 0});
    object.AddComponent<engine::Rigidbody>().SetKinematic(true);
    object.AddComponent<engine::AudioSource>().playOnAwake = false;
    k.kick = kick;
    k.hitGround = hitGround;
    k.Ball = match.ball;
    k.coreGame = match.core;
    k.centro_campo = centre;

    engine::GameObject& trigger = scene().CreateGameObject("DiveTrigger", &k.transform());
    trigger.transform().SetLocalPosition({0, 1, 3});
    auto& box = trigger.AddComponent<engine::BoxCollider>();
    box.SetSize({8, 2.5f, 3});
    box.SetTrigger(true);
    trigger.AddComponent<game::GoalKeeperJumper>();

    engine::GameObject& spot = scene().CreateGameObject("Area");
    spot.transform().SetPosition(k.transform().position());
    areas.push_back(&spot.AddComponent<game::Area>());
    areas.back()->goalkeeper = &k;
  }

  /// The home keeper's spot: (0, 0, -48), facing up the pitch (+z), its goal line behind it.
  Vector3 KeeperSpot() const { return {0, 0, -game_test::kHalfPitch + 2}; }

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

  std::shared_ptr<engine::AudioClip> kick = Beep("kick");
  std::shared_ptr<engine::AudioClip> hitGround = Beep("hit_ground");
  engine::Transform* centre = nullptr;
  engine::Rigidbody* ballBody = nullptr;
  game::GoalKeeper* keeper = nullptr;
  game::GoalKeeperJumper* jumper = nullptr;
  game::Area* area = nullptr;
  std::vector<game::Area*> areas;
};

}  // namespace keeper_test
