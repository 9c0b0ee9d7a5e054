// Catches by the ball's height, and a keeper coming out to a loose ball.
#include <gtest/gtest.h>

#include "tests/game/KeeperTest.h"
#include "engine/physics/PhysicsWorld.h"

namespace keeper_test {
namespace {

struct CatchCase {
  float height;  // of the ball in the keeper's frame
  KeeperState state;
  const char* clip;  // null: no catch
};

class KeeperCatch : public KeeperTest, public testing::WithParamInterface<CatchCase> {};

// The contact is handed to the keeper directly instead of waiting for physics to produce it, so
// the ball is at exactly the height under test, 0.4 in front of the keeper.
TEST_P(KeeperCatch, HeightChoosesTheCatch) {
  const CatchCase c = GetParam();
  LoadKeepers();
  PlaceBall({0, c.height, 0.4f});
  keeper->OnCollisionStay(BallContact());

  EXPECT_EQ(keeper->state, c.state) << "height " << c.height;
  // The ball hitting the keeper always sounds, caught or not.
  EXPECT_EQ(KeeperAudio().clip, keeper->kick);
  EXPECT_TRUE(KeeperAudio().isPlaying());
  // Without a catch the ball must stay free, and there is no clip to look for.
  if (!c.clip) {
    EXPECT_EQ(match.ball->owner, nullptr);
    return;
  }
  EXPECT_EQ(match.ball->owner, &keeper->gameObject());
  EXPECT_TRUE(KeeperAnimation().IsPlaying(c.clip));
}

INSTANTIATE_TEST_SUITE_P(Heights, KeeperCatch,
                         testing::Values(CatchCase{0.1f, KeeperState::GET_BALL_DOWN, "gk_save_down"},
                                         CatchCase{0.34f, KeeperState::GET_BALL_DOWN, "gk_save_down"},
                                         CatchCase{0.341f, KeeperState::GET_BALL, "gk_save"},
                                         CatchCase{0.349f, KeeperState::GET_BALL, "gk_save"},
                                         CatchCase{0.35f, KeeperState::GET_BALL, "gk_save"},
                                         CatchCase{1.299f, KeeperState::GET_BALL, "gk_save"},
                                         CatchCase{1.3f, KeeperState::RESTING, nullptr},
                                         CatchCase{1.301f, KeeperState::GET_BALL_UP, "gk_save_up"}));

TEST_F(KeeperTest, TouchOutsideOpenPlayCatchesNothing) {
  LoadKeepers();
  // The ball at height 1 would be a middle catch in open play, so only the match state can be what
  // prevents it.
  match.core->state = game::CoreGame::InGameState::GOAL;
  PlaceBall({0, 1, 0.4f});
  keeper->OnCollisionStay(BallContact());
  EXPECT_EQ(keeper->state, KeeperState::RESTING);
  EXPECT_EQ(match.ball->owner, nullptr);
}

TEST_F(KeeperTest, MiddleCatchHoldsTheBallThenThrowsAndWalksBack) {
  LoadKeepers();
  PlaceBall({0, 1, 0.4f});
  keeper->OnCollisionStay(BallContact());
  ASSERT_EQ(keeper->state, KeeperState::GET_BALL);

  // Counts across both loops: the hold may take up to 120 frames, and hold and throw together
  // about 300. A keeper stuck in one state then fails the state check instead of hanging the test.
  int frames = 0;
  while (keeper->state == KeeperState::GET_BALL && frames++ < 120) {
    Step();
    // While held, the ball is out of the physics simulation's hands, and it must stay so on every
    // frame, not just at the catch.
    ASSERT_TRUE(ballBody->isKinematic());
    EXPECT_EQ(match.ball->owner, &keeper->gameObject());
  }
  ASSERT_EQ(keeper->state, KeeperState::PASS_HAND);
  EXPECT_GE(keeper->timeToSacar, 1);
  EXPECT_LE(keeper->timeToSacar, 2);

  while (keeper->state == KeeperState::PASS_HAND && frames++ < 300) Step();
  EXPECT_EQ(keeper->state, KeeperState::GO_ORIGIN_GOALKEEPER);
  EXPECT_EQ(match.ball->owner, nullptr);
  // Once thrown, the ball has to be a moving body again, or it would never leave the spot.
  EXPECT_FALSE(ballBody->isKinematic());
}

struct ComeOutCase {
  Difficulty difficulty;
  bool moves;
};

class KeeperComesOut : public KeeperTest, public testing::WithParamInterface<ComeOutCase> {};

// On HARD the keeper keeps its line: it turns to follow the ball but never walks out to it.
TEST_P(KeeperComesOut, LooseBallWithinFive) {
  LoadKeepers(GetParam().difficulty);
  // About 3.9 away on the ground, the root of 3² + 2.5², and so within five.
  PlaceBall({3, kBallRadius, 2.5f});
  Step();
  ASSERT_EQ(keeper->state, KeeperState::STOLE_BALL);

  // The ball rolls across; the keeper has to turn after it.
  const float yawBefore = keeper->transform().eulerAngles().y;
  // The offset is along the world axes, not in the keeper's frame, because the keeper may already
  // have turned toward the first position.
  match.ball->transform().SetPosition(keeper->transform().position() + Vector3{-3, kBallRadius, 2.5f});
  const Vector3 before = keeper->transform().position();
  Step(40);

  const float moved = engine::Distance(keeper->transform().position(), before);
  if (GetParam().moves) {
    EXPECT_GT(moved, 0.3f);
  } else {
    // Exactly zero is meant: on HARD even a small drift off the line is a failure.
    EXPECT_EQ(moved, 0);
  }
  // The ball goes from roughly 50 degrees on one side to 50 on the other, as atan(3 / 2.5) is
  // about 50, so 20 leaves room for a gradual turn.
  EXPECT_GT(std::abs(keeper->transform().eulerAngles().y - yawBefore), 20);
  EXPECT_EQ(keeper->state, KeeperState::STOLE_BALL);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, KeeperComesOut,
                         testing::Values(ComeOutCase{Difficulty::EASY, true}, ComeOutCase{Difficulty::MEDIUM, true},
                                         ComeOutCase{Difficulty::HARD, false}));

TEST_F(KeeperTest, OwnSideCarrierLeavesTheKeeperOnGuard) {
  LoadKeepers();
  PlaceBall({1, kBallRadius, 3});
  // The ball is pulled to its carrier's feet every physics step, so the carrier stands on it.
  const auto carry = [&](game::Player& carrier) {
    // The same x and z as the ball, with the feet at the keeper's own ground level.
    carrier.transform().SetPosition(keeper->transform().TransformPoint({1, 0, 3}));
    match.ball->owner = &carrier.gameObject();
  };
  carry(*match.home[0]);
  Step();
  EXPECT_EQ(keeper->state, KeeperState::RESTING);

  // The same spot as before, so the carrier's team is the only thing that differs.
  carry(*match.away[0]);
  Step();
  EXPECT_EQ(keeper->state, KeeperState::STOLE_BALL);
}

TEST_F(KeeperTest, AHeldBallPassesThroughItsKeeperOnly) {
  LoadKeepers();
  const auto& physics = scene().Extension<engine::PhysicsWorld>();
  const auto ignored = [&](const game::GoalKeeper& k) {
    return physics.IsIgnoringCollision(BallCollider(), *k.capsuleCollider);
  };
  EXPECT_FALSE(ignored(*keeper));
  match.ball->owner = &keeper->gameObject();
  // Setting the owner alone changes nothing yet; the collision pair is checked after a frame has
  // run, both on taking the ball and on letting it go.
  Step();
  EXPECT_TRUE(ignored(*keeper));
  // The other keeper must still be able to block or touch the ball.
  EXPECT_FALSE(ignored(*match.awayKeeper));
  match.ball->owner = nullptr;
  Step();
  EXPECT_FALSE(ignored(*keeper));
}

}  // namespace
}  // namespace keeper_test
