// Goals: what counts, who scores, the goal count in the store and the leaderboard report.
#include <gtest/gtest.h>

#include <climits>

#include "tests/game/MatchFixture.h"
#include "game/Game.h"
#include "game/match/MatchRecorder.h"
#include "game/shared/StoreKeys.h"
#include "platform/BuildSettings.h"

namespace {

using game::matchpieces::kBallRadius;

using State = game::CoreGame::InGameState;

// Puts the ball into a goal's trigger, steps the engine and reads the outcome from the match core,
// the store, the leaderboard double, the log and the recorder. Tests set stored values first, then
// Load, then Step once before shooting. A ball in the away goal scores for the home side, and
// inward is world +z there but -z at the home goal. Entering is what counts, so a second shot in
// the same match needs the ball out of the trigger first. Stored counts and leaderboard reports
// are kept outside the scene, so looped cases set or clear what they compare.
class CoreGoalTest : public game_test::MatchTest {
 protected:
  // Sends the ball into a goal's trigger box at a world velocity (goals face the pitch along local +z).
  void ShootInto(game::Goal& goal, engine::Vector3 velocity) {
    auto* body = match.ball->gameObject().GetComponent<engine::Rigidbody>();
    // Body and transform get the same position, so the step begins with the two in agreement.
    body->MovePosition(goal.transform().position());
    body->SetVelocity(velocity);
    match.ball->transform().SetPosition(goal.transform().position());
    Step();
  }
  // The ball leaves the goals, so that it can enter again.
  void BallToCentre() {
    auto* body = match.ball->gameObject().GetComponent<engine::Rigidbody>();
    // Stopped first, or the speed of the last shot would carry the ball on during the step.
    body->SetVelocity(engine::Vector3(0));
    match.ball->transform().SetPosition({0, kBallRadius, 0});
    Step();
  }
};

struct SideCase {
  const char* side;
  bool home;  ///< the home side scores, in the away keeper's goal
};

// GoogleTest finds this overload by argument-dependent lookup and prints the side's name in
// failures instead of the struct's raw bytes.
void PrintTo(const SideCase& c, std::ostream* out) { *out << c.side; }

class CoreGoalSideTest : public CoreGoalTest, public testing::WithParamInterface<SideCase> {};

// Both sides' goals count, show their banner and cheer; only a home goal is counted in the store
// and reported to the leaderboard.
TEST_P(CoreGoalSideTest, ScoresShowsItsBannerCheersAndOnlyAHomeGoalIsReported) {
  const bool home = GetParam().home;
  // Starting at 4 tells the cases apart: a home goal must store and report 4 + 1 = 5, an away goal
  // must leave 4 and report nothing.
  engine::Store::SetInt(game::keys::Goals, 4);
  Load();
  Step();
  game::Goal& goal = home ? *match.awayGoal : *match.homeGoal;
  ShootInto(goal, {0, 0, home ? 10.0f : -10.0f});
  EXPECT_EQ(match.core->score_local, home ? 1 : 0);
  EXPECT_EQ(match.core->score_visiting, home ? 0 : 1);
  EXPECT_EQ(match.core->scoredbylocal, home);
  EXPECT_EQ(match.core->scoredbyvisiting, !home);
  EXPECT_EQ(match.core->state, State::GOAL);  // PRE_GOAL ran in the same frame's Update
  engine::GameObject* banner = home ? match.core->User_Goal_Img : match.core->Opponent_Goal_Img;
  engine::GameObject* otherBanner = home ? match.core->Opponent_Goal_Img : match.core->User_Goal_Img;
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_FALSE(otherBanner->activeSelf());
  EXPECT_TRUE(goal.gameObject().GetComponent<engine::AudioSource>()->isPlaying());
  EXPECT_EQ(engine::Store::GetInt(game::keys::Goals), home ? 5 : 4);
  // An ASSERT, because reports[0] is read next and must exist.
  ASSERT_EQ(leaderboard->reports.size(), home ? 1u : 0u);
  if (home) {
    EXPECT_EQ(leaderboard->reports[0].score, 5);
    EXPECT_EQ(leaderboard->reports[0].boardId, platform::kGoalsLeaderboardId);
  }
  // Compares presence with the side, so an away goal fails the test if the success line appears at
  // all.
  EXPECT_EQ(engine::Log::Captured().find("Score post Success") != std::string::npos, home);

  RunFor(2.1);
  EXPECT_FALSE(banner->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Sides, CoreGoalSideTest, testing::Values(SideCase{"home", true}, SideCase{"away", false}));

TEST_F(CoreGoalTest, TheGoalCountStopsAtTheTopOfTheRangeAndNeverReportsANegative) {
  for (int stored : {INT_MAX, -7}) {
    SCOPED_TRACE(stored);
    engine::Store::SetInt(game::keys::Goals, stored);
    // The reports outlast a Load, so without this the second pass would find two and read the
    // first pass's score.
    leaderboard->reports.clear();
    Load();
    Step();
    ShootInto(*match.awayGoal, {0, 0, 10});
    // INT_MAX + 1 would overflow, so the count stays put. The stored -7 is taken as 0 and becomes
    // 1, not -6.
    const int expected = stored == INT_MAX ? INT_MAX : 1;
    EXPECT_EQ(engine::Store::GetInt(game::keys::Goals), expected);
    ASSERT_EQ(leaderboard->reports.size(), 1u);
    EXPECT_EQ(leaderboard->reports[0].score, expected);
  }
}

// The count is written whatever the leaderboard answers: from an empty store it reaches 1 even
// though the report fails.
TEST_F(CoreGoalTest, FailedReportIsLoggedAndTheCountStays) {
  leaderboard->succeed = false;
  Load();
  Step();
  ShootInto(*match.awayGoal, {0, 0, 10});
  EXPECT_EQ(engine::Store::GetInt(game::keys::Goals), 1);
  EXPECT_NE(engine::Log::Captured().find("Score post Failed"), std::string::npos);
}

TEST_F(CoreGoalTest, GoalsReachTheReportWithTheSideThatScored) {
  Load();
  auto& recorder = scene().CreateGameObject("Recorder").AddComponent<game::MatchRecorder>();
  // The recorder is wired by hand: the core gives it the score to watch, the clock the time to
  // note for each goal.
  recorder.coreGame = match.core;
  recorder.clock = match.clock;
  Step();
  ShootInto(*match.awayGoal, {0, 0, 10});
  RunFor(5);  // the goal pause and the kick-off
  // The second shot needs open play, as a ball entering during the goal pause does not score.
  ASSERT_EQ(match.core->state, State::PLAYING);
  // An owner from the kick-off would pull the ball back to its feet in the physics step, away from
  // the goal.
  match.ball->owner = nullptr;
  ShootInto(*match.homeGoal, {0, 0, -10});

  engine::Json report = engine::Json::MakeObject();
  game::FillReport(report);
  EXPECT_EQ(report.Get("score")->Dump(), engine::Json(engine::Json::Array{1, 1}).Dump());
  const std::string goals = report.Get("goals")->Dump();
  // Positions in the dumped text stand for the order of the goals: home scored first, so its entry
  // must come first.
  const size_t home = goals.find("\"side\": \"home\""), away = goals.find("\"side\": \"away\"");
  EXPECT_NE(home, std::string::npos) << goals;
  EXPECT_NE(away, std::string::npos) << goals;
  EXPECT_LT(home, away) << goals;
}

// Once the whistle has gone nothing counts: the report, the store and the HUD keep the final score.
TEST_F(CoreGoalTest, ABallInTheNetInTheFrameTheClockEndsOrAfterCountsNowhere) {
  for (const bool sameFrame : {true, false}) {
    SCOPED_TRACE(sameFrame ? "the frame the clock ends" : "after the end");
    Load();
    auto& recorder = scene().CreateGameObject("Recorder").AddComponent<game::MatchRecorder>();
    recorder.coreGame = match.core;
    recorder.clock = match.clock;
    Step();
    // Puts the clock past the end, so the next step ends the match. With sameFrame that is the
    // step inside ShootInto, and the whistle and the ball's entry meet in one frame; otherwise the
    // Step below ends the match before the shot.
    match.clock->timeMatch = 31 * 60;
    if (!sameFrame) {
      Step();
      ASSERT_TRUE(match.core->end);
    }
    ShootInto(*match.awayGoal, {0, 0, 10});
    ASSERT_TRUE(match.core->end);
    EXPECT_EQ(match.core->score_local, 0);
    EXPECT_EQ(engine::Store::GetInt(game::keys::ScoreLocal), 0);
    EXPECT_EQ(engine::Store::GetInt(game::keys::Goals), 0);
    // Still PLAYING, so the entry did not even start the goal sequence.
    EXPECT_EQ(match.core->state, State::PLAYING);
    EXPECT_TRUE(recorder.goals().empty());
  }
}

struct EntryCase {
  const char* what;
  // World z velocity at the away goal: positive goes into the net, negative comes back out.
  float inwardSpeed;
  // A dribbled ball is exempt from the least speed that a loose ball needs.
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
    // Height 0 puts the player's feet on the ground, whatever the height of the goal's own
    // position.
    match.home[0]->transform().SetPosition({mouth.x, 0, mouth.z});
    match.ball->owner = &match.home[0]->gameObject();
  }
  ShootInto(*match.awayGoal, {0, 0, c.inwardSpeed});
  EXPECT_EQ(match.core->score_local, c.counts ? 1 : 0) << c.what;
  EXPECT_EQ(match.core->state, c.counts ? State::GOAL : State::PLAYING) << c.what;
  if (c.counts) {
    // A goal that counts also takes the ball from the dribbler, or it would stay tied to that
    // player's feet through the pause.
    EXPECT_EQ(match.ball->owner, nullptr) << c.what;
  }
}

// The loose balls at 0.5 and 0.6 bracket the least inward speed. The dribble at 0.1 is far below
// it and still counts, which shows that the owner decides there.
INSTANTIATE_TEST_SUITE_P(Entries, CoreGoalEntryTest,
                         testing::Values(EntryCase{"shot", 8, false, true}, EntryCase{"slow roll", 0.5f, false, false},
                                         EntryCase{"just fast enough", 0.6f, false, true},
                                         EntryCase{"coming out", -5, false, false},
                                         EntryCase{"dribbled in slowly", 0.1f, true, true}));

// Ownership by a keeper gives no dribbler's exemption: 0.3 is too slow for a loose ball and stays
// too slow here, and the keeper keeps the ball.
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
  BallToCentre();
  Step(30);
  // Clears the first celebration, so the CELEBRATION state checked below can only come from the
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

TEST_F(CoreGoalTest, GoalWithoutKeeperCountsForNobodyButStartsTheSequence) {
  Load();
  Step();
  // Removed after the first step, by which time the goal has already handed itself to its keeper.
  match.awayGoal->goalKeeper = nullptr;
  ShootInto(*match.awayGoal, {0, 0, 10});
  // Scores do not go below 0, so a sum of 0 means that neither side was given the goal.
  EXPECT_EQ(match.core->score_local + match.core->score_visiting, 0);
  EXPECT_EQ(match.core->state, State::GOAL);
}

TEST_F(CoreGoalTest, GoalHandsItselfToItsKeeper) {
  Load();
  Step();
  EXPECT_EQ(match.awayKeeper->goal, match.awayGoal);
  EXPECT_EQ(match.homeKeeper->goal, match.homeGoal);
  EXPECT_EQ(match.awayGoal->Ball, match.ball);
}

}  // namespace
