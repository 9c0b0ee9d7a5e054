// The report's match statistics: shots, saves, passes that arrive, and time on the ball.
#include <gtest/gtest.h>

#include "tests/game/MatchFixture.h"
#include "game/match/MatchRecorder.h"

namespace {

using game::CoreGame;
using game::Player_State;
using game_test::MatchTest;

// Feeds the recorder single moments of play and checks what it concludes from them. It has no kick
// event to listen to: it sees the ball leave an owner who is in a passing or shooting state, and
// judges the kick by who owns the ball next. Most tests therefore call LateUpdate by hand after
// each change, with no engine step between that could move the play on; possession is measured
// over time and uses real steps.
class MatchRecorderTest : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Load();
    recorder = &scene().CreateGameObject("Recorder").AddComponent<game::MatchRecorder>();
    recorder->coreGame = match.core;
    Step();
    // Forced, so that the tests begin in open play without waiting for the kick-off.
    match.core->state = CoreGame::InGameState::PLAYING;
  }

  // The player kicks: it is in the kick's state when the ball leaves its feet.
  void Kick(game::Player& kicker, Player_State kind) {
    Own(&kicker.gameObject());
    // Set between the two looks: the recorder first sees the kicker on the ball, then the ball
    // free with the kicker in the kick's state.
    kicker.state = kind;
    Own(nullptr);
  }
  // One change of owner, one look. Two changes before a single LateUpdate would hide the first
  // from the recorder.
  void Own(engine::GameObject* owner) {
    match.ball->owner = owner;
    recorder->LateUpdate();
  }

  game::MatchRecorder* recorder = nullptr;
};

TEST_F(MatchRecorderTest, PassesArriveOnlyAtATeamMate) {
  Kick(*match.home[0], Player_State::PASSING);
  Own(&match.home[1]->gameObject());
  Kick(*match.home[1], Player_State::PASSING);
  Own(&match.away[0]->gameObject());  // intercepted
  Kick(*match.home[2], Player_State::PASSING);
  Own(&match.homeKeeper->gameObject());  // back to the keeper's hands: not a completed pass
  // Three kicks left home feet, and only the one from home[0] to home[1] reached a field player of
  // the same side.
  EXPECT_EQ(recorder->home().passes, 3);
  EXPECT_EQ(recorder->home().passesCompleted, 1);
  EXPECT_EQ(recorder->away().passes, 0);
}

TEST_F(MatchRecorderTest, AShotTakenByTheOtherKeeperIsASaveButAGoalIsNot) {
  Kick(*match.away[0], Player_State::SHOOTING);
  Own(&match.homeKeeper->gameObject());
  EXPECT_EQ(recorder->away().shots, 1);
  EXPECT_EQ(recorder->home().saves, 1);

  Kick(*match.away[1], Player_State::SHOOTING);
  match.core->state = CoreGame::InGameState::GOAL;  // it went in
  // This look during GOAL closes the pending shot; without it the keeper's next touch would read
  // as a second save.
  recorder->LateUpdate();
  match.core->state = CoreGame::InGameState::PLAYING;
  Own(&match.homeKeeper->gameObject());  // the restart gives the conceding keeper the ball
  EXPECT_EQ(recorder->away().shots, 2);
  EXPECT_EQ(recorder->home().saves, 1);
}

TEST_F(MatchRecorderTest, AKeeperTakingItsOwnSidesShotMakesNoSave) {
  for (game::GoalKeeper* keeper : {match.homeKeeper, match.awayKeeper}) {
    const bool home = keeper == match.homeKeeper;
    Kick(*(home ? match.home : match.away)[0], Player_State::SHOOTING);
    Own(&keeper->gameObject());
  }
  EXPECT_EQ(recorder->home().shots, 1);
  EXPECT_EQ(recorder->away().shots, 1);
  EXPECT_EQ(recorder->home().saves, 0);
  EXPECT_EQ(recorder->away().saves, 0);
}

TEST_F(MatchRecorderTest, EachGoalIsNotedWithTheSideThatScoredAndTheClock) {
  recorder->clock = match.clock;
  const auto at = [&](int minutes, int seconds) {
    match.clock->minutes = minutes;
    match.clock->seconds = seconds;
  };
  at(3, 5);
  // The score is raised directly, since the recorder notes a goal when the score differs from the
  // one it last saw.
  ++match.core->score_local;
  recorder->LateUpdate();
  at(12, 34);
  ++match.core->score_visiting;
  recorder->LateUpdate();
  at(20, 2);
  ++match.core->score_local;
  recorder->LateUpdate();
  recorder->LateUpdate();  // nothing new
  const auto& goals = recorder->goals();
  ASSERT_EQ(goals.size(), 3u);
  EXPECT_EQ(goals[0].side, "home");
  EXPECT_EQ(goals[0].clock, "03:05");
  EXPECT_EQ(goals[1].side, "away");
  EXPECT_EQ(goals[1].clock, "12:34");
  EXPECT_EQ(goals[2].side, "home");
  EXPECT_EQ(goals[2].clock, "20:02");
}

TEST_F(MatchRecorderTest, PossessionCountsFieldPlayersOnTheBall) {
  // Nobody has had the ball yet, so the share is an even half, not a division by zero.
  EXPECT_DOUBLE_EQ(recorder->HomePossession(), 0.5);
  match.ball->owner = &match.home[0]->gameObject();
  Step(30);
  match.ball->owner = &match.awayKeeper->gameObject();  // a keeper's hands are nobody's possession
  Step(30);
  match.ball->owner = &match.away[0]->gameObject();
  Step(10);
  // 30 home frames against 10 away give 30 / 40 = 0.75. Counting the keeper's 30 for the away side
  // would give about 0.43. The tolerance allows for a frame at each change of owner.
  EXPECT_NEAR(recorder->HomePossession(), 0.75, 0.05);
}

}  // namespace
