// The dive decision of the trigger in front of the keeper, and the dive itself.
#include <gtest/gtest.h>

#include "tests/game/KeeperTest.h"

namespace keeper_test {
namespace {

TEST_F(KeeperTest, EveryDiveClipCountsAsFlyingWhileItPlays) {
  LoadKeepers();
  for (const char* dive : game::GoalKeeper::kDiveClips) {
    ASSERT_TRUE(KeeperAnimation().Play(dive));
    EXPECT_TRUE(game::CoreGame::CheckIfGKisFlying(keeper)) << dive;
    // Switching to another clip has to end the flying state at once, without a frame in between.
    KeeperAnimation().Play("rest");
    EXPECT_FALSE(game::CoreGame::CheckIfGKisFlying(keeper)) << dive;
  }
  // Asking about no keeper is allowed and answers no.
  EXPECT_FALSE(game::CoreGame::CheckIfGKisFlying(nullptr));
}

// The shots are played first and the same random sequence is then replayed by hand to predict
// them. This works only if each shot takes exactly one draw; an extra one would shift every later
// prediction.
TEST_F(KeeperTest, OneShotInFiveIsLetThroughByTheDraw) {
  LoadKeepers();
  engine::Random::Seed(11);
  std::vector<bool> dived;
  for (int i = 0; i < 25; ++i) {
    // Without this a dive from the previous shot would still be in the state and be counted as a
    // new one.
    ResetKeeper();
    // A body that is not the ball draws nothing.
    jumper->OnTriggerEnter(*scene().Find("Ground")->GetComponent<engine::Collider>());
    // At speed 12 and 1.5 to the side this shot meets every other condition for a dive, so the
    // draw alone decides.
    Shoot({1.5f, 0.5f, 4}, 12);
    dived.push_back(keeper->state != KeeperState::RESTING);
  }

  engine::Random::Seed(11);
  int skipped = 0;
  for (int i = 0; i < 25; ++i) {
    const bool skip = engine::Random::RangeInclusive(0, 4) == 0;
    skipped += skip;
    EXPECT_EQ(dived[i], !skip) << "shot " << i;
  }
  // Guards against a sequence that has only dives or only skips, which would leave one side of the
  // comparison untested.
  EXPECT_GT(skipped, 0);
  EXPECT_LT(skipped, 25);
}

struct SpeedCase {
  float speed;
  bool dives;
};

class KeeperDiveSpeed : public KeeperTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(KeeperDiveSpeed, OnlyShotsFasterThanSixAreDivedAt) {
  LoadKeepers();
  // Seeded after loading, so that Shoot gets the first draw whatever loading used up. The search
  // for the seed draws numbers itself, so its result has to be seeded again here.
  engine::Random::Seed(SeedWhoseFirstDrawSkips(false));
  Shoot({1.5f, 0.5f, 4}, GetParam().speed);
  EXPECT_EQ(keeper->state, GetParam().dives ? KeeperState::JUMP_RIGHT_RASO : KeeperState::RESTING);
}

// The limit is exclusive: a shot at exactly 6 gets no dive.
INSTANTIATE_TEST_SUITE_P(Speeds, KeeperDiveSpeed,
                         testing::Values(SpeedCase{5.9f, false}, SpeedCase{6.0f, false}, SpeedCase{6.1f, true},
                                         SpeedCase{20, true}));

struct ReachCase {
  Difficulty difficulty;
  float reach;
};

class KeeperDiveReach : public KeeperTest, public testing::WithParamInterface<ReachCase> {};

TEST_P(KeeperDiveReach, DifficultyCapsTheSidewaysSpeed) {
  LoadKeepers(GetParam().difficulty);
  engine::Random::Seed(SeedWhoseFirstDrawSkips(false));
  // Wide enough to hit every cap: the ball comes level about 3.55 from the keeper, and twice that,
  // 7.1, is above even HARD's 5.
  Shoot({3.5f, 0.5f, 4}, 15);
  ASSERT_EQ(keeper->state, KeeperState::JUMP_RIGHT_RASO);
  EXPECT_FLOAT_EQ(keeper->distanceToJump, GetParam().reach);

  // Over the first 45 % of the clip the keeper glides that many units a second to its right,
  // give or take the frames on either end of the glide.
  const float x0 = keeper->transform().position().x;
  while (keeper->state == KeeperState::JUMP_RIGHT_RASO) Step();
  // On MEDIUM that is 3 × 0.6 × 0.45 = 0.81 units, with a tolerance of two and a half frames of
  // gliding, 3 × 2.5 / 60 = 0.125. World x serves as the keeper's right because it faces +z.
  EXPECT_NEAR(keeper->transform().position().x - x0, GetParam().reach * 0.6f * 0.45f, GetParam().reach * 2.5f / 60);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, KeeperDiveReach,
                         testing::Values(ReachCase{Difficulty::EASY, 1}, ReachCase{Difficulty::MEDIUM, 3},
                                         ReachCase{Difficulty::HARD, 5}));

TEST_F(KeeperTest, CloseShotsAreNotCappedByTheReach) {
  LoadKeepers(Difficulty::HARD);
  engine::Random::Seed(SeedWhoseFirstDrawSkips(false));
  Shoot({1.5f, 0.5f, 4}, 15);
  // Twice the ball's offset when it comes level with the keeper, under HARD's cap of 5.
  const Vector3 level = Vector3{1.5f, 0.5f, 4} + Vector3{0, 0, -1} * (glm::length(Vector3{1.5f, 0.5f, 4}) - 1);
  // The shot starts 4.30 away and is followed for 3.30, to (1.5, 0.5, 0.70). That is 1.73 from the
  // keeper, so the expected value is about 3.46.
  EXPECT_NEAR(keeper->distanceToJump, 2 * glm::length(level), 1e-4f);
}

struct SideCase {
  Vector3 from;  // in the keeper's frame
  Vector3 direction;
  KeeperState state;
  // Null where no dive is expected; the test then checks the state only.
  const char* clip;
};

class KeeperDiveSide : public KeeperTest, public testing::WithParamInterface<SideCase> {};

TEST_P(KeeperDiveSide, WhereTheBallComesLevelChoosesTheDive) {
  LoadKeepers();
  engine::Random::Seed(SeedWhoseFirstDrawSkips(false));
  Shoot(GetParam().from, 15, GetParam().direction);
  EXPECT_EQ(keeper->state, GetParam().state);
  if (GetParam().clip) {
    EXPECT_TRUE(KeeperAnimation().IsPlaying(GetParam().clip));
  }
}

// The dives differ in one thing at a time: the sign of x picks the side, and a height of 0.5 or
// 1.5 picks the low or the high clip. The resting cases are just as fast, so it is their position
// or direction that rules the dive out.
INSTANTIATE_TEST_SUITE_P(
    Shots, KeeperDiveSide,
    testing::Values(SideCase{{-1.5f, 0.5f, 4}, {0, 0, -1}, KeeperState::JUMP_LEFT_RASO, "gk_clear_left_down"},
                    SideCase{{-1.5f, 1.5f, 4}, {0, 0, -1}, KeeperState::JUMP_LEFT, "gk_clear_left_up"},
                    SideCase{{1.5f, 1.5f, 4}, {0, 0, -1}, KeeperState::JUMP_RIGHT, "gk_clear_right_up"},
                    // Within 0.4 of the centre line: met standing.
                    SideCase{{0.3f, 0.5f, 4}, {0, 0, -1}, KeeperState::RESTING, nullptr},
                    // Rolling out of the goal, away from the line.
                    SideCase{{1.5f, 0.5f, 4}, {0, 0, 1}, KeeperState::RESTING, nullptr},
                    // Behind the keeper.
                    SideCase{{1.5f, 0.5f, -0.5f}, {0, 0, -1}, KeeperState::RESTING, nullptr}));

TEST_F(KeeperTest, WalkingBackOrHoldingBallGetsNoDive) {
  LoadKeepers();
  engine::Random::Seed(SeedWhoseFirstDrawSkips(false));
  // A shot that would be dived at from RESTING must leave a returning keeper's state as it is.
  keeper->state = KeeperState::GO_ORIGIN_GOALKEEPER;
  Shoot({1.5f, 0.5f, 4}, 15);
  EXPECT_EQ(keeper->state, KeeperState::GO_ORIGIN_GOALKEEPER);

  ResetKeeper();
  // Seeded again so that the draw cannot be the reason for the missing dive.
  engine::Random::Seed(SeedWhoseFirstDrawSkips(false));
  // Shoot is written out by hand here because PlaceBall clears the owner: the carrier has to be
  // set after placing the ball and before the trigger fires.
  PlaceBall({1.5f, 0.5f, 4});
  match.ball->owner = &match.away[0]->gameObject();
  ballBody->SetVelocity({0, 0, -15});
  jumper->OnTriggerEnter(BallCollider());
  EXPECT_EQ(keeper->state, KeeperState::RESTING);
}

// Neither the leash nor the controller's goal pause touches a keeper in mid-dive; a dive that
// missed ends with the keeper chasing the ball, and the landing sounds at 0.6 s.
TEST_F(KeeperTest, DiveRunsToTheEndOfItsClip) {
  LoadKeepers();
  engine::Random::Seed(SeedWhoseFirstDrawSkips(false));
  Shoot({1.5f, 1.5f, 4}, 15);
  ASSERT_EQ(keeper->state, KeeperState::JUMP_RIGHT);
  // The leash area is moved 8 units away and the match put into GOAL, either of which could pull a
  // keeper that is not diving out of its state.
  area->transform().SetPosition(keeper->transform().position() + Vector3{8, 0, 0});
  match.core->state = game::CoreGame::InGameState::GOAL;
  // Far out of reach, so the dive is sure to miss.
  match.ball->transform().SetPosition({20, kBallRadius, 0});

  int frames = 0;
  while (KeeperAnimation().IsPlaying("gk_clear_right_up")) {
    EXPECT_EQ(keeper->state, KeeperState::JUMP_RIGHT) << "frame " << frames;
    // Ends the test if the clip has not finished within 60 frames, rather than looping forever.
    ASSERT_LT(++frames, 60);
    Step();
    // The capsule lies along the dive.
    if (keeper->state == KeeperState::JUMP_RIGHT) {
      // Checked only while the keeper is still diving, since the step just made may have ended the
      // dive.
      EXPECT_EQ(keeper->gameObject().GetComponent<engine::CapsuleCollider>()->direction(), engine::Axis::X);
    }
  }
  EXPECT_EQ(KeeperAudio().clip, keeper->hitGround);
  // The clip is a tenth of a second long, 2205 samples at 22050 Hz, so it can only still be
  // playing if it started near the end of the dive.
  EXPECT_TRUE(KeeperAudio().isPlaying());

  // Open play and the leash are put back before the step, leaving the keeper free to go after the
  // ball.
  match.core->state = game::CoreGame::InGameState::PLAYING;
  area->transform().SetPosition(keeper->transform().position());
  Step();
  EXPECT_EQ(keeper->state, KeeperState::STOLE_BALL);
  // The capsule must stand upright again, or the keeper would go on colliding as if lying down.
  EXPECT_EQ(keeper->gameObject().GetComponent<engine::CapsuleCollider>()->direction(), engine::Axis::Y);
}

TEST_F(KeeperTest, DiveThatTouchedTheBallEndsHoldingIt) {
  LoadKeepers();
  engine::Random::Seed(SeedWhoseFirstDrawSkips(false));
  Shoot({1.5f, 0.5f, 4}, 15);
  ASSERT_EQ(keeper->state, KeeperState::JUMP_RIGHT_RASO);
  // During a dive the touch is only remembered in despeje. The state stays the dive's until the
  // clip ends, and the ball is then taken into the hands.
  keeper->OnCollisionStay(BallContact());
  EXPECT_TRUE(keeper->despeje);

  while (keeper->state == KeeperState::JUMP_RIGHT_RASO) Step();
  EXPECT_EQ(keeper->state, KeeperState::PASS_HAND);
  // Cleared on landing, so the next dive does not count as having touched the ball.
  EXPECT_FALSE(keeper->despeje);
  EXPECT_EQ(match.ball->owner, &keeper->gameObject());
  EXPECT_TRUE(ballBody->isKinematic());
  EXPECT_TRUE(KeeperAnimation().IsPlaying("gk_throw_up"));
}

}  // namespace
}  // namespace keeper_test
