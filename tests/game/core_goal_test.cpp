// Goals: what counts, who scores, the goal count in the store and the leaderboard report.
#include <gtest/gtest.h>

#include <climits>

#include "MatchFixture.h"
#include "game/menus/StoreKeys.h"
#include "platform/BuildSettings.h"

namespace {

using State = game::CoreGame::InGameState;

// Fixture for goals: ShootInto puts the ball in a goal and runs one frame, so the checks can
// follow directly; BallToCentre takes it out again, which a second entry needs.
class CoreGoalTest : public game_test::MatchTest {
 protected:
  // Sends the ball into a goal's trigger box at a world velocity (goals face the pitch along local +z).
  void ShootInto(game::Goal& goal, engine::Vector3 velocity) {
    // Body and transform are moved to the same point, and the velocity is given to the body,
    // because the direction and speed of entry decide whether the goal counts.
    auto* body = match.ball->gameObject().GetComponent<engine::Rigidbody>();
    body->MovePosition(goal.transform().position());
    body->SetVelocity(velocity);
    match.ball->transform().SetPosition(goal.transform().position());
    Step();
  }
  // The ball leaves the goals, so that it can enter again.
  void BallToCentre() {
    auto* body = match.ball->gameObject().GetComponent<engine::Rigidbody>();
    // Stopped first, so the ball does not carry on with the speed of the shot.
    body->SetVelocity(engine::Vector3(0));
    match.ball->transform().SetPosition({0, 0.11f, 0});
    Step();
  }
};

// The home side scores in the away goal. The report carries the stored running total, 4 + 1 = 5,
// not the single goal of this match.
TEST_F(CoreGoalTest, HomeGoalRaisesTheCountAndReportsIt) {
  engine::Store::SetInt(game::keys::Goals, 4);
  Load();
  Step();
  ShootInto(*match.awayGoal, {0, 0, 10});
  EXPECT_EQ(match.core->score_local, 1);
  EXPECT_TRUE(match.core->scoredbylocal);
  EXPECT_EQ(match.core->state, State::GOAL);  // PRE_GOAL ran in the same frame's Update
  EXPECT_TRUE(match.core->User_Goal_Img->activeSelf());
  EXPECT_TRUE(match.awayGoal->gameObject().GetComponent<engine::AudioSource>()->isPlaying());
  EXPECT_EQ(engine::Store::GetInt(game::keys::Goals), 5);
  ASSERT_EQ(leaderboard->reports.size(), 1u);
  EXPECT_EQ(leaderboard->reports[0].score, 5);
  EXPECT_EQ(leaderboard->reports[0].boardId, platform::kGoalsLeaderboardId);
  EXPECT_NE(engine::Log::Captured().find("Score post Success"), std::string::npos);

  // The goal picture is taken down again within 2.1 s.
  RunFor(2.1);
  EXPECT_FALSE(match.core->User_Goal_Img->activeSelf());
}

// At INT_MAX one more would overflow, so the count stays there and is still reported. A stored -7
// is treated as 0 and becomes 1, not -6.
TEST_F(CoreGoalTest, TheGoalCountStopsAtTheTopOfTheRangeAndNeverReportsANegative) {
  for (int stored : {INT_MAX, -7}) {
    SCOPED_TRACE(stored);
    engine::Store::SetInt(game::keys::Goals, stored);
    // Both passes use the same leaderboard; without clearing it the second would find two reports.
    leaderboard->reports.clear();
    Load();
    Step();
    ShootInto(*match.awayGoal, {0, 0, 10});
    const int expected = stored == INT_MAX ? INT_MAX : 1;
    EXPECT_EQ(engine::Store::GetInt(game::keys::Goals), expected);
    ASSERT_EQ(leaderboard->reports.size(), 1u);
    EXPECT_EQ(leaderboard->reports[0].score, expected);
  }
}

// The count is kept even though the report fails: the first goal leaves 1 in the store.
TEST_F(CoreGoalTest, FailedReportIsLoggedAndTheCountStays) {
  leaderboard->succeed = false;
  Load();
  Step();
  ShootInto(*match.awayGoal, {0, 0, 10});
  EXPECT_EQ(engine::Store::GetInt(game::keys::Goals), 1);
  EXPECT_NE(engine::Log::Captured().find("Score post Failed"), std::string::npos);
}

TEST_F(CoreGoalTest, AwayGoalIsNeitherCountedInTheStoreNorReported) {
  Load();
  Step();
  // The home goal is at the other end, so inward is -z here, where it is +z for the away goal.
  ShootInto(*match.homeGoal, {0, 0, -10});
  EXPECT_EQ(match.core->score_visiting, 1);
  EXPECT_TRUE(match.core->scoredbyvisiting);
  EXPECT_TRUE(match.core->Opponent_Goal_Img->activeSelf());
  // The key must not even be created, which a check for a count of 0 could miss.
  EXPECT_FALSE(engine::Store::HasKey(game::keys::Goals));
  EXPECT_TRUE(leaderboard->reports.empty());
}

// One way of entering the away goal. The speed is along z: positive goes into the net, negative
// comes out of it.
struct EntryCase {
  const char* what;
  float inwardSpeed;
  bool ownedByFieldPlayer;
  bool counts;
};

class CoreGoalEntryTest : public CoreGoalTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(CoreGoalEntryTest, CountsOnlyMovingInwardOrDribbledIn) {
  const EntryCase c = GetParam();
  Load();
  Step();
  if (c.ownedByFieldPlayer) {
    // The ball is pulled to its owner's feet every physics step: the owner stands in the goal mouth.
    const engine::Vector3 mouth = match.awayGoal->transform().position();
    // Keeps only x and z of the goal's position, so the player stands at height 0.
    match.home[0]->transform().SetPosition({mouth.x, 0, mouth.z});
    match.ball->owner = &match.home[0]->gameObject();
  }
  ShootInto(*match.awayGoal, {0, 0, c.inwardSpeed});
  EXPECT_EQ(match.core->score_local, c.counts ? 1 : 0) << c.what;
  EXPECT_EQ(match.core->state, c.counts ? State::GOAL : State::PLAYING) << c.what;
  if (c.counts) {
    // A counted goal also takes the ball away from the player who dribbled it in.
    EXPECT_EQ(match.ball->owner, nullptr) << c.what;
  }
}

// For a loose ball the limit lies between 0.5, which is refused, and 0.6, which counts. A field
// player's dribble counts even at 0.1, well below that limit.
INSTANTIATE_TEST_SUITE_P(Entries, CoreGoalEntryTest,
                         testing::Values(EntryCase{"shot", 8, false, true}, EntryCase{"slow roll", 0.5f, false, false},
                                         EntryCase{"just fast enough", 0.6f, false, true},
                                         EntryCase{"coming out", -5, false, false},
                                         EntryCase{"dribbled in slowly", 0.1f, true, true}));

// At 0.3 the ball is too slow to count by speed, and the allowance for a dribbling field player
// does not extend to a keeper, who also keeps the ball.
TEST_F(CoreGoalTest, KeeperCarryingTheBallInSlowlyIsNoGoal) {
  Load();
  Step();
  match.ball->owner = &match.awayKeeper->gameObject();
  ShootInto(*match.awayGoal, {0, 0, 0.3f});
  EXPECT_EQ(match.core->score_local, 0);
  EXPECT_EQ(match.ball->owner, &match.awayKeeper->gameObject());
}

TEST_F(CoreGoalTest, BallBackInTheNetDuringThePauseScoresNothingButRestartsTheCelebration) {
  Load();
  Step();
  ShootInto(*match.awayGoal, {0, 0, 10});
  // The goal reacts to the ball entering, so it has to leave before it can enter a second time.
  BallToCentre();
  Step(30);
  // Puts the players in another state, so that the CELEBRATION found below must come from the
  // second entry.
  for (auto* p : match.home) p->state = game::Player_State::MOVE_AUTOMATIC;
  const float left = match.core->timeToKickOff;

  ShootInto(*match.awayGoal, {0, 0, 10});
  EXPECT_EQ(match.core->score_local, 1);
  EXPECT_EQ(engine::Store::GetInt(game::keys::Goals), 1);
  EXPECT_EQ(leaderboard->reports.size(), 1u);
  EXPECT_EQ(match.core->state, State::GOAL);
  EXPECT_EQ(match.home[0]->state, game::Player_State::CELEBRATION);
  EXPECT_FLOAT_EQ(match.core->timeToKickOff, left);  // the pause goes on, it does not start again
}

// With no keeper on the goal neither side is credited, yet the match still goes into the goal
// pause.
TEST_F(CoreGoalTest, GoalWithoutKeeperCountsForNobodyButStartsTheSequence) {
  Load();
  Step();
  match.awayGoal->goalKeeper = nullptr;
  ShootInto(*match.awayGoal, {0, 0, 10});
  EXPECT_EQ(match.core->score_local + match.core->score_visiting, 0);
  EXPECT_EQ(match.core->state, State::GOAL);
}

// The links between goal, keeper and ball must be in place after the first frame.
TEST_F(CoreGoalTest, GoalHandsItselfToItsKeeper) {
  Load();
  Step();
  EXPECT_EQ(match.awayKeeper->goal, match.awayGoal);
  EXPECT_EQ(match.homeKeeper->goal, match.homeGoal);
  EXPECT_EQ(match.awayGoal->Ball, match.ball);
}

}  // namespace
