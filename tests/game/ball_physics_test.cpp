// The ball at its owner's feet, its pass steering, its shadow, and what its contacts do.
#include <gtest/gtest.h>

#include "tests/game/MatchFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/match/MatchHooks.h"
#include "game/shared/Names.h"

namespace {

using engine::Vector3;
using game::matchpieces::kBallRadius;
using game_test::MatchTest;

// The fixture gives each test a ball and one home player at a known spot, with no goals or HUD.
// Some tests call FixedUpdate, LateUpdate or OnCollisionEnter on the ball directly, so that the
// effect of that one call can be measured; others use Step to let whole frames run.
class BallPhysics : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Load({.keepers = true, .goals = false, .hud = false});
    Step();
    carrier = match.home[2];
    carrier->gameObject().transform().SetPosition({2, 0, 3});
    carrier->gameObject().transform().SetEulerAngles({0, 90, 0});  // facing +x
    // The capsule checks rest on this value: 0.9 while the ball is carried, 1.8 while it is not.
    carrier->originalCapsuleHeight = 1.8f;
    carrier->SetEnabled(false);  // stands as placed: its own play would turn it to face the ball
  }
  engine::Transform& BallTransform() { return match.ball->transform(); }

  game::Player* carrier = nullptr;
};

TEST_F(BallPhysics, OwnerCarriesTheBallAFifthOfTheWayToAPointInFrontAndHalvesItsCapsule) {
  BallTransform().SetPosition({0, 0.5f, 0});
  match.ball->owner = &carrier->gameObject();
  match.ball->FixedUpdate();
  // 0.8 in front of the owner, one ball radius above the grass the owner stands on.
  const float radius = match.ball->gameObject().GetComponent<engine::SphereCollider>()->radius();
  const Vector3 inFront{2.8f, radius, 3};
  // One call closes a fifth of the gap, so x goes from 0 to 0.56 (0.2 × 2.8) and z from 0 to 0.6
  // (0.2 × 3).
  const Vector3 expected = Vector3{0, 0.5f, 0} + (inFront - Vector3{0, 0.5f, 0}) * 0.2f;
  EXPECT_NEAR(glm::length(BallTransform().position() - expected), 0, 1e-4f);
  EXPECT_FLOAT_EQ(carrier->gameObject().GetComponent<engine::CapsuleCollider>()->height(), 0.9f);

  // At a fifth of the gap per step, 0.8^60 of it is left, about a millionth, which is far inside
  // the tolerance below.
  Step(60);  // a second of steps: the ball settles at the owner's feet, resting on the grass
  EXPECT_NEAR(glm::length(BallTransform().position() - inFront), 0, 1e-3f);
}

TEST_F(BallPhysics, RollsAboutTheOwnersRightWhileItRuns) {
  match.ball->owner = &carrier->gameObject();
  carrier->currentAcceleration = 0.5f;
  const engine::Quaternion before = BallTransform().rotation();
  match.ball->FixedUpdate();
  // The new rotation times the inverse of the old one leaves just the turn added by this call, in
  // world space, so it can be compared with the owner's right vector.
  const engine::Quaternion turn = BallTransform().rotation() * glm::inverse(before);
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), 10, 1e-2f);  // 20 × acceleration degrees
  // The absolute value accepts a roll in either direction; only the axis is checked.
  EXPECT_NEAR(std::abs(glm::dot(glm::axis(turn), carrier->transform().right())), 1, 1e-4f);
}

// Both halves start from the same ball position, because the first must leave it untouched. The
// comparisons are exact, since even a small pull toward the owner would be wrong.
TEST_F(BallPhysics, KeeperOrTacklingOwnerIsNotCarried) {
  BallTransform().SetPosition({0, 0.5f, 0});
  match.ball->owner = &match.awayKeeper->gameObject();
  match.ball->FixedUpdate();
  EXPECT_EQ(BallTransform().position(), (Vector3{0, 0.5f, 0}));

  match.ball->owner = &carrier->gameObject();
  // The carrier is disabled by the fixture, so its own play cannot replace this state before the
  // ball reads it.
  carrier->state = game::Player_State::TACKLE;
  match.ball->FixedUpdate();
  EXPECT_EQ(BallTransform().position(), (Vector3{0, 0.5f, 0}));
  EXPECT_FLOAT_EQ(carrier->gameObject().GetComponent<engine::CapsuleCollider>()->height(), 1.8f);
}

TEST_F(BallPhysics, PassUnderWaySteersTowardTheReceiver) {
  match.ball->isPassing = true;
  match.ball->passingDest = &carrier->transform();
  Step(30);
  const Vector3 v = match.ball->gameObject().GetComponent<engine::Rigidbody>()->velocity();
  // A dot product above 0.99 allows about 8 degrees between the ball's velocity and the line to
  // the receiver.
  EXPECT_GT(glm::dot(engine::Normalized(v), engine::Normalized(Vector3{2, 0, 3} - Vector3{0, kBallRadius, 0})), 0.99f);
}

TEST_F(BallPhysics, ShadowLiesFlatUnderTheBall) {
  engine::GameObject& shadow = scene().CreateGameObject("Shadow");
  match.ball->shadowBall = &shadow.transform();
  // The shadow starts tilted so that the flat rotation expected below can only come from
  // LateUpdate.
  shadow.transform().SetEulerAngles({30, 0, 0});
  BallTransform().SetPosition({3, 2, -4});
  match.ball->LateUpdate();
  // The shadow takes x and z from the ball, but its height stays 0.1 although the ball is 2 up.
  EXPECT_EQ(shadow.transform().position(), (Vector3{3, 0.1f, -4}));
  EXPECT_NEAR(glm::angle(shadow.transform().rotation()), 0, 1e-5f);
}

TEST_F(BallPhysics, AirSlowsAFlyingBall) {
  auto& body = *match.ball->gameObject().GetComponent<engine::Rigidbody>();
  BallTransform().SetPosition({0, 6, -5});
  body.SetVelocity({0, 0, 10});
  Step(30);  // half a second of flight, clear of the grass
  // This guards the drag check: a ball that had come down to the grass could have lost speed to
  // contact instead of air.
  ASSERT_GT(BallTransform().position().y, 2);
  // Drag takes about a fifth of the speed in half a second.
  EXPECT_NEAR(body.velocity().z, 8, 0.5f);
}

// One contact speed and what it should cause. In the silent cases the volume is the value the test
// sets beforehand, meaning it was left alone.
struct SoundCase {
  float speed;
  bool plays;
  float volume;
};

class BallContactSound : public BallPhysics, public testing::WithParamInterface<SoundCase> {};

// Above the silent range the volume is speed / 30, capped at 1: 15 gives 0.5, while 30 and 45 both
// give 1. A speed of exactly 1 is still silent.
TEST_P(BallContactSound, VolumeFollowsTheContactSpeedUpToThirty) {
  auto& source = *match.ball->gameObject().GetComponent<engine::AudioSource>();
  source.volume = 0.123f;
  engine::Collision hit;
  hit.relativeVelocity = {0, GetParam().speed, 0};
  const int contacts = match.ball->player_collider;
  match.ball->OnCollisionEnter(hit);
  // The contact is counted whether or not it is loud enough to play.
  EXPECT_EQ(match.ball->player_collider, contacts + 1);
  EXPECT_EQ(source.isPlaying(), GetParam().plays);
  EXPECT_NEAR(source.volume, GetParam().volume, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, BallContactSound,
                         testing::Values(SoundCase{0.5f, false, 0.123f}, SoundCase{1, false, 0.123f},
                                         SoundCase{15, true, 0.5f}, SoundCase{30, true, 1},
                                         SoundCase{45, true, 1}));

TEST_F(BallPhysics, ScenaryContactPushesAnOwnedBallOutAlongTheNormal) {
  engine::GameObject& wall = scene().CreateGameObject("Wall");
  wall.SetTag(game::names::kScenaryTag);
  engine::Collision hit;
  hit.gameObject = &wall;
  hit.contacts.push_back({.point = {0, 0, 0}, .normal = {-1, 0, 0}});
  BallTransform().SetPosition({5, kBallRadius, 0});
  match.ball->OnCollisionEnter(hit);  // free ball: stays
  EXPECT_EQ(BallTransform().position(), (Vector3{5, kBallRadius, 0}));
  match.ball->owner = &carrier->gameObject();
  match.ball->OnCollisionEnter(hit);
  // The push is one and a half ball radii along the contact normal, here toward -x, and it happens
  // once, for the owned ball only.
  EXPECT_NEAR(BallTransform().position().x, 5 - 1.5f * kBallRadius, 1e-5f);
}

TEST_F(BallPhysics, SecondContactOfTrainingExerciseTwoWinsIt) {
  game::PlayerChoice::is_Training_Mode = true;
  game::PlayerChoice::Selected_Level_No = 2;
  int shown = 0;
  game::MatchHooks::exerciseResultShown = [&] { ++shown; };
  // Contacts made while the scene was loading and stepping must not count toward the two this test
  // makes.
  match.ball->player_collider = 0;
  engine::Collision touch;
  match.ball->OnCollisionEnter(touch);
  EXPECT_EQ(match.ball->inputPlayer, &match.home[1]->gameObject());
  EXPECT_FALSE(match.ball->IsInvoking("Level_win_for_Level_2_Training_Mode"));
  match.ball->OnCollisionEnter(touch);
  // The second contact only schedules the win; the listener hears nothing until the delay has run
  // out, which the 1.6 seconds below cover.
  EXPECT_TRUE(match.ball->IsInvoking("Level_win_for_Level_2_Training_Mode"));
  EXPECT_EQ(shown, 0);
  RunFor(1.6);
  EXPECT_TRUE(match.ball->gameWin);
  EXPECT_EQ(shown, 1);  // the win's moment reaches the listener, once
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.00001f);
}

}  // namespace
