// The keeper leash, the rebound collider, the flat shadow, the pick-up trigger and the spinner.
#include <gtest/gtest.h>

#include "keeper_test_scene.h"
#include "game/players/Shadow.h"
#include "game/players/SpringCollider.h"
#include "game/players/myfill.h"
#include "game/players/mypas.h"

namespace keeper_test {
namespace {

struct LeashCase {
  float distance;
  bool sentBack;
};

class PitchLeash : public KeeperTest, public testing::WithParamInterface<LeashCase> {};

// The limit is 5 units from the area object, not from the keeper's own spot, and the limit itself
// still counts as inside: 5 leaves STOLE_BALL alone while 5.01 gives GO_ORIGIN_GOALKEEPER.
// Comparing with >= would break the second case.
TEST_P(PitchLeash, KeeperBeyondFiveIsSentBack) {
  LoadKeepers(Difficulty::HARD);  // a HARD keeper coming out stays where it is
  // The leash is tied a little in front of the keeper's spot.
  keeper->transform().SetPosition(area->transform().position() + Vector3{0, 0, GetParam().distance});
  match.ball->transform().SetPosition(KeeperSpot() + Vector3{0, kBallRadius, 30});
  keeper->state = KeeperState::STOLE_BALL;
  Step();
  EXPECT_EQ(keeper->state, GetParam().sentBack ? KeeperState::GO_ORIGIN_GOALKEEPER : KeeperState::STOLE_BALL);
}

INSTANTIATE_TEST_SUITE_P(Distances, PitchLeash,
                         testing::Values(LeashCase{4, false}, LeashCase{5, false}, LeashCase{5.01f, true},
                                         LeashCase{12, true}));

// At 9 units to the side the keeper is well past the leash of 5, yet JUMP_LEFT must survive the
// step. The clip is started along with the state so that the step finds a dive in progress.
TEST_F(KeeperTest, DivingKeeperIsNeverCalledBack) {
  LoadKeepers();
  keeper->transform().SetPosition(KeeperSpot() + Vector3{9, 0, 0});
  KeeperAnimation().Play("gk_clear_left_up");
  keeper->state = KeeperState::JUMP_LEFT;
  Step();
  EXPECT_EQ(keeper->state, KeeperState::JUMP_LEFT);
}

TEST_F(KeeperTest, ReboundColliderThrowsTheBallBackAlongMinusForward) {
  LoadKeepers();
  engine::GameObject& net = scene().CreateGameObject("Net");
  net.transform().SetEulerAngles({0, 90, 0});  // forward is +x
  auto& spring = net.AddComponent<game::SpringCollider>();
  // A ball at rest and one moving at 30 get the same change of -25 / mass along x, so the kick is
  // added to the ball's velocity and does not replace it.
  for (const Vector3 start : {Vector3{0, 0, 0}, Vector3{30, 0, -4}}) {
    ballBody->SetVelocity(start);
    spring.OnCollisionEnter(BallContact());
    const Vector3 change = ballBody->velocity() - start;
    EXPECT_NEAR(change.x, -25 / ballBody->mass(), 1e-3f);
    EXPECT_NEAR(change.z, 0, 1e-3f);
  }

  // The same contact under another object's name leaves the ball at 1, so the collider has to look
  // at what hit it before it kicks.
  engine::Collision other = BallContact();
  other.gameObject = &scene().CreateGameObject("Crate");
  ballBody->SetVelocity({1, 0, 0});
  spring.OnCollisionEnter(other);
  EXPECT_NEAR(ballBody->velocity().x, 1, 1e-4f);
}

TEST_F(KeeperTest, ShadowLiesFlatUnderATurningBody) {
  LoadKeepers();
  engine::GameObject& body = scene().CreateGameObject("Body");
  engine::GameObject& shadowObject = scene().CreateGameObject("Shadow", &body.transform());
  shadowObject.AddComponent<game::Shadow>();
  body.transform().SetEulerAngles({10, 135, 20});
  Step();
  const engine::Quaternion flat = engine::EulerToQuaternion({-90, 0, 0});
  // q and -q are the same rotation, hence the absolute value; 0.9999 allows an error of about 1.6
  // degrees.
  EXPECT_GT(std::abs(glm::dot(shadowObject.transform().rotation(), flat)), 0.9999f);
}

TEST_F(KeeperTest, PickUpTriggerGivesAFreeBallToAHomePlayerOnly) {
  LoadKeepers();
  auto& trigger = scene().CreateGameObject("PickUp").AddComponent<game::mypas>();
  trigger.ball = &match.ball->gameObject();
  auto& homeCollider = *match.home[1]->gameObject().GetComponent<engine::CapsuleCollider>();
  auto& awayCollider = *match.away[1]->gameObject().GetComponent<engine::CapsuleCollider>();

  // The three calls share one ball, so their order matters: an away player gets nothing from a
  // free ball, a home player cannot take an owned one, and the same home player gets it once the
  // owner is cleared.
  trigger.OnTriggerEnter(awayCollider);
  EXPECT_EQ(match.ball->owner, nullptr);
  match.ball->owner = &match.away[0]->gameObject();
  trigger.OnTriggerEnter(homeCollider);
  EXPECT_EQ(match.ball->owner, &match.away[0]->gameObject());
  match.ball->owner = nullptr;
  trigger.OnTriggerEnter(homeCollider);
  EXPECT_EQ(match.ball->owner, &match.home[1]->gameObject());
}

TEST_F(KeeperTest, SpinnerTurnsAboutItsOwnZ) {
  LoadKeepers();
  engine::GameObject& sign = scene().CreateGameObject("Sign");
  sign.transform().SetEulerAngles({0, 90, 0});
  sign.AddComponent<game::myfill>();
  Step(60);
  // A second of -20 degrees a second about the sign's own z (its forward).
  const engine::Quaternion expected = engine::EulerToQuaternion({0, 90, 0}) * engine::AngleAxis(-20, engine::kVectorForward);
  // The product on the right turns about the sign's own axis. A turn about the world's z would
  // give a dot product near 0.97, so the bound tells the two apart.
  EXPECT_GT(std::abs(glm::dot(sign.transform().rotation(), expected)), 0.99999f);
}

}  // namespace
}  // namespace keeper_test
