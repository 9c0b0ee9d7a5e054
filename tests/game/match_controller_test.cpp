// The match controller: one-pass states, the goal pause, the keeper restart, the end of the match.
#include <gtest/gtest.h>

#include "tests/game/MatchFixture.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "game/shared/Names.h"
#include "game/shared/StoreKeys.h"

namespace {

using game::CoreGame;
using game::GoalKeeper_State;
using game::Player_State;
using State = CoreGame::InGameState;

// Drives the controller by writing its public fields and stepping frames. Tests take one step
// after loading before they interfere, unless they check what creation alone has done.
class CoreMatchTest : public game_test::MatchTest {
 protected:
  // What the goal trigger does when the home side scores.
  void HomeScores() {
    ++match.core->score_local;
    match.core->scoredbylocal = true;
    match.core->scoredbyvisiting = false;
    // The gate timer has to be at zero, or the controller would sit in PRE_GOAL until it ran out.
    // The two flags above decide later which keeper restarts play.
    match.core->timeToChangeState = 0;
    match.core->state = State::PRE_GOAL;
  }
  // Field players stop running their own state rules, so that what the controller plays and
  // where it puts them is what a test sees: a celebrating player plays "win" over the
  // controller's "rest" in the same frame, and one back in open play runs off its home spot.
  void FreezeFieldPlayers() {
    // Disabling stops only the players' own updates; the controller can still write their state,
    // position and animation, which is what the goal test reads.
    for (auto* side : {&match.home, &match.away}) {
      for (auto* p : *side) p->SetEnabled(false);
    }
  }
  // Puts the clock just before 31:00; the next physics step passes it.
  void ClockAtFullTime() { match.clock->timeMatch = 31 * 60 - 0.01f; }
};

// Follows one goal through the whole machine: PRE_GOAL, PREPARE_TO_KICK_OFF and KICK_OFF last one
// step each, while GOAL lasts as long as timeToKickOff. Each block checks what the step before it
// left behind.
TEST_F(CoreMatchTest, GoalRunsOnePassStatesAroundAFourSecondPause) {
  Load();
  Step();
  FreezeFieldPlayers();
  HomeScores();

  Step();
  EXPECT_EQ(match.core->state, State::GOAL);
  for (auto* p : match.home) EXPECT_EQ(p->state, Player_State::CELEBRATION);
  for (auto* p : match.away) EXPECT_EQ(p->state, Player_State::SAD);
  EXPECT_TRUE(match.home[0]->gameObject().GetComponent<engine::Animation>()->IsPlaying("rest"));

  // Everyone wanders off during the pause, turned every which way.
  for (auto* side : {&match.home, &match.away}) {
    for (size_t i = 0; i < side->size(); ++i) {
      // Home players go to x = 3 and away players to x = -3, with turns of 0, 70, 140 degrees and
      // so on, so the later checks of facing and home spot cannot pass on leftover poses.
      const float x = side == &match.home ? 3.0f : -3.0f;
      (*side)[i]->transform().SetPosition({x, 0, 3 + static_cast<float>(i)});
      (*side)[i]->transform().SetEulerAngles({0, 70.0f * static_cast<float>(i), 0});
    }
  }
  // Starts at 1 because the step above already entered GOAL; 240 more steps of 1/60 s use up the 4
  // s, which gives 241. The cap of 1000 ends the loop if the state never changes.
  int goalFrames = 1;
  while (match.core->state == State::GOAL && goalFrames < 1000) {
    Step();
    ++goalFrames;
  }
  // 4 s at 60 frames a second, give or take the frame on which the float total crosses zero.
  EXPECT_NEAR(goalFrames, 241, 1);
  ASSERT_EQ(match.core->state, State::PREPARE_TO_KICK_OFF);
  // The pause is already refilled when it ends, so the next goal gets its full four seconds.
  EXPECT_FLOAT_EQ(match.core->timeToKickOff, 4);

  // Taken before the step, because that step hands the ball to a keeper and the players are judged
  // against where it lay until then.
  const engine::Vector3 ball = match.ball->transform().position();
  Step();
  EXPECT_EQ(match.core->state, State::KICK_OFF);
  for (auto* side : {&match.home, &match.away}) {
    for (auto* p : *side) {
      const engine::Vector3 toBall = ball - p->transform().position();
      const engine::Vector3 flat = engine::Normalized(engine::Vector3{toBall.x, 0, toBall.z});
      // A dot product above 0.999 allows about 2.5 degrees of error. Height was dropped first
      // because players turn only about the vertical axis.
      EXPECT_GT(glm::dot(p->transform().forward(), flat), 0.999f) << p->gameObject().name() << " faces the ball";
    }
  }
  // The home side scored: the away keeper restarts play from its hands.
  EXPECT_EQ(match.ball->owner, &match.awayKeeper->gameObject());
  EXPECT_EQ(match.awayKeeper->state, GoalKeeper_State::PASS_HAND);
  EXPECT_EQ(match.homeKeeper->state, GoalKeeper_State::RESTING);
  // Both flags are used up by the restart; one left set could give the wrong keeper the ball after
  // the next goal.
  EXPECT_FALSE(match.core->scoredbylocal);
  EXPECT_FALSE(match.core->scoredbyvisiting);

  Step();
  EXPECT_EQ(match.core->state, State::PLAYING);
  for (auto* side : {&match.home, &match.away}) {
    for (auto* p : *side) {
      EXPECT_EQ(p->state, Player_State::MOVE_AUTOMATIC) << p->gameObject().name();
      EXPECT_EQ(p->transform().position(), p->initialPosition) << p->gameObject().name();
      // prevState still holds the goal reaction, which shows that the change to MOVE_AUTOMATIC
      // recorded the state it replaced.
      EXPECT_EQ(p->prevState, side == &match.home ? Player_State::CELEBRATION : Player_State::SAD)
          << p->gameObject().name();
    }
  }
}

TEST_F(CoreMatchTest, AwayGoalGivesTheBallToTheHomeKeeper) {
  Load();
  Step();
  // Enters the machine after the pause with only this flag set, so the choice of keeper rests on
  // the flag and not on the score.
  match.core->scoredbyvisiting = true;
  match.core->state = State::PREPARE_TO_KICK_OFF;
  Step();
  EXPECT_EQ(match.core->state, State::KICK_OFF);
  EXPECT_EQ(match.ball->owner, &match.homeKeeper->gameObject());
  EXPECT_EQ(match.homeKeeper->state, GoalKeeper_State::PASS_HAND);
  EXPECT_TRUE(match.homeKeeper->gameObject().GetComponent<engine::Animation>()->IsPlaying("gk_throw_up"));
}

TEST_F(CoreMatchTest, GoalDuringThePauseReplaysTheCelebrationAndKeepsTheElapsedPause) {
  Load();
  Step();
  HomeScores();
  Step(60);
  // One step enters GOAL and 59 count down, so about 3.02 of the 4 seconds are left. The second
  // goal must neither refill this nor take from it.
  const float left = match.core->timeToKickOff;
  // Takes the home players out of their celebration, so finding CELEBRATION again proves that the
  // second goal set it anew.
  for (auto* p : match.home) p->state = Player_State::MOVE_AUTOMATIC;

  match.core->timeToChangeState = 0;  // the ball back in the net, as the trigger reports it
  match.core->state = State::PRE_GOAL;
  Step();
  EXPECT_EQ(match.core->state, State::GOAL);
  EXPECT_EQ(match.home[0]->state, Player_State::CELEBRATION);
  EXPECT_FLOAT_EQ(match.core->timeToKickOff, left);
}

TEST_F(CoreMatchTest, DivingKeeperKeepsItsStateUntilTheDiveEnds) {
  Load();
  Step();
  auto* dive = match.awayKeeper->gameObject().GetComponent<engine::Animation>();
  ASSERT_TRUE(dive->Play("gk_clear_left_up"));
  // The away keeper has a dive state with its clip playing, the home keeper a state with no dive
  // clip. Only the second may be put to RESTING at once; resetting the first would cut the dive
  // short.
  match.awayKeeper->state = GoalKeeper_State::JUMP_LEFT;
  match.homeKeeper->state = GoalKeeper_State::STOLE_BALL;
  HomeScores();
  Step(2);
  EXPECT_TRUE(CoreGame::CheckIfGKisFlying(match.awayKeeper));
  EXPECT_EQ(match.awayKeeper->state, GoalKeeper_State::JUMP_LEFT);
  EXPECT_EQ(match.homeKeeper->state, GoalKeeper_State::RESTING);

  while (dive->IsPlaying("gk_clear_left_up") && match.core->state == State::GOAL) Step();
  // The clip can end after the controller has already looked at it in that frame, so the reset is
  // given one more step.
  Step();
  EXPECT_FALSE(CoreGame::CheckIfGKisFlying(match.awayKeeper));
  EXPECT_EQ(match.awayKeeper->state, GoalKeeper_State::RESTING);
}

TEST_F(CoreMatchTest, GateTimerHoldsTheMachineUntilItRunsOut) {
  Load();
  match.core->timeToChangeState = 0.5f;
  match.core->state = State::PRE_GOAL;
  // Half a second is 30 steps. The test looks after 29 and after 31 and leaves out the 30th, where
  // float rounding decides whether the timer has reached zero.
  Step(29);
  EXPECT_EQ(match.core->state, State::PRE_GOAL);
  Step(2);
  EXPECT_EQ(match.core->state, State::GOAL);
}

// Only a home lead counts as won; a draw takes the same path as a defeat.
struct FullTimeCase {
  int home, away;
  bool won;
};

class CoreFullTimeTest : public CoreMatchTest, public testing::WithParamInterface<FullTimeCase> {};

TEST_P(CoreFullTimeTest, EndsInTheFrameOfTheFinalWhistle) {
  const FullTimeCase c = GetParam();
  // A quick match: "LevelFail" carries the career's level count, not a match number.
  engine::Store::SetString(game::keys::KindCompetition, game::keys::kFriendly);
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, 4);
  Load();
  Step();
  match.core->score_local = c.home;
  match.core->score_visiting = c.away;
  ClockAtFullTime();
  Step();
  EXPECT_EQ(match.clock->ClockText(), "31:00");
  EXPECT_TRUE(match.core->playedFinalSound);
  EXPECT_TRUE(match.core->end);
  // The end of the match is told by the end flag, not by a state of its own, so code that looks at
  // the state alone still sees PLAYING.
  EXPECT_EQ(match.core->state, State::PLAYING);

  auto* source = match.core->gameObject().GetComponent<engine::AudioSource>();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(source->loop);  // the whistle sounds once
  // The default of -1 tells a stored score of 0 from a key that was never written.
  EXPECT_EQ(engine::Store::GetInt(game::keys::ScoreLocal, -1), c.home);
  EXPECT_EQ(engine::Store::GetInt(game::keys::ScoreVisit, -1), c.away);
  // The joysticks are switched off by now, so the lookup has to include inactive objects.
  EXPECT_FALSE(scene().FindIncludingInactive(game::names::kDualJoysticksObject)->activeSelf());
  EXPECT_FALSE(match.core->gameplay->activeSelf());
  EXPECT_FALSE(match.core->scorecbaord->activeSelf());
  EXPECT_EQ(match.core->Level_failed_Screen->activeSelf(), !c.won);
  EXPECT_EQ(match.core->winaudio->activeSelf(), c.won);
  EXPECT_EQ(Events("LevelFail").size(), c.won ? 0u : 1u);
  // After a win the list is empty and the loop checks nothing; the size check above covers that
  // case.
  for (const auto& fail : Events("LevelFail")) EXPECT_EQ(fail.params, (platform::EventParams{{"GamePlay", 4}}));

  Step(10);  // ends once
  EXPECT_EQ(Events("LevelFail").size(), c.won ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Results, CoreFullTimeTest,
                         testing::Values(FullTimeCase{0, 0, false}, FullTimeCase{2, 2, false},
                                         FullTimeCase{0, 1, false}, FullTimeCase{2, 1, true}));

struct ClockCase {
  float seconds;  ///< the clock before the step
  bool ends;
};

class CoreClockTest : public CoreMatchTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(CoreClockTest, PlayGoesOnThroughTheThirtiethMinuteAndEndsAt31) {
  Load();
  Step();
  match.clock->timeMatch = GetParam().seconds;
  Step();
  EXPECT_EQ(match.core->end, GetParam().ends) << match.clock->ClockText();
  EXPECT_EQ(match.core->playedFinalSound, GetParam().ends) << match.clock->ClockText();
}

// 29:59.9 and 30:58 must play on, while 0.01 short of 31:00 must end within the single step.
INSTANTIATE_TEST_SUITE_P(Clock, CoreClockTest,
                         testing::Values(ClockCase{29 * 60 + 59.9f, false}, ClockCase{30 * 60 + 58, false},
                                         ClockCase{31 * 60 - 0.01f, true}));

TEST_F(CoreMatchTest, ClockStandsStillDuringTheGoalPhasesSoTheMatchDoesNotEnd) {
  Load();
  Step();
  ClockAtFullTime();
  HomeScores();
  // Thirty steps are half a second, well inside the four-second pause. If the clock ran on, the
  // first of them would carry it past 31:00 and end the match.
  Step(30);
  EXPECT_EQ(match.clock->minutes, 30);
  EXPECT_FALSE(match.core->end);
}

TEST_F(CoreMatchTest, StartSendsLevelStartAndMarksAFriendly) {
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, 3);
  engine::Store::SetString(game::keys::KindCompetition, game::keys::kFriendly);
  Load();
  Step();
  const auto started = Events("Level_Start");
  // An assertion, not an expectation, because the next line reads the first element.
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(std::get<int>(started[0].params.at("GamePlay")), 3);
  EXPECT_EQ(engine::Store::GetString(game::keys::NeverPlayed), game::keys::kNeverPlayedYes);
  EXPECT_EQ(match.core->Level_time_Text->text, "LEVEL TIME: 30 : 00");
  EXPECT_TRUE(match.core->Level_time_Strip->activeSelf());
  RunFor(2.05);
  EXPECT_EQ(match.core->Level_time_Text->text, "");
  EXPECT_FALSE(match.core->Level_time_Strip->activeSelf()) << "an empty dark strip over the play";
}

TEST_F(CoreMatchTest, TrainingHidesTheScoreCardAndTheLevelTime) {
  game::PlayerChoice::is_Training_Mode = true;
  Load();
  Step();
  EXPECT_FALSE(match.core->Score_Card->activeSelf());
  EXPECT_EQ(match.core->Level_time_Text->text, "");
  EXPECT_FALSE(match.core->Level_time_Strip->activeSelf());
  // Training must not leave the mark that a friendly writes, so the key has to be absent and not
  // merely hold another value.
  EXPECT_FALSE(engine::Store::HasKey(game::keys::NeverPlayed));
}

struct DifficultyCase {
  const char* stored;  // nullptr: absent
  CoreGame::LevelOfDifficulty expected;
};

class CoreDifficultyTest : public CoreMatchTest, public testing::WithParamInterface<DifficultyCase> {};

TEST_P(CoreDifficultyTest, ReadAtCreation) {
  if (GetParam().stored) engine::Store::SetString(game::keys::LevelOfDifficulty, GetParam().stored);
  Load();
  EXPECT_EQ(match.core->difficulty, GetParam().expected);
  // The key exists even when nothing was stored before, so a missing difficulty is written back
  // and not only defaulted in memory.
  EXPECT_TRUE(engine::Store::HasKey(game::keys::LevelOfDifficulty));
}

// The text is matched exactly: "hard" is not the stored form of HARD and falls back to MEDIUM, as
// a missing value does.
INSTANTIATE_TEST_SUITE_P(Texts, CoreDifficultyTest,
                         testing::Values(DifficultyCase{nullptr, CoreGame::LevelOfDifficulty::MEDIUM},
                                         DifficultyCase{game::keys::kEasy, CoreGame::LevelOfDifficulty::EASY},
                                         DifficultyCase{game::keys::kHard, CoreGame::LevelOfDifficulty::HARD},
                                         DifficultyCase{"hard", CoreGame::LevelOfDifficulty::MEDIUM}));

TEST_F(CoreMatchTest, NearestPlayerSkipsUnselectableAndKeepsTheFirstOnTies) {
  Load();
  auto& ball = match.ball->transform();
  ball.SetPosition({0, 0, 0});
  std::vector<engine::GameObject*> list;
  for (auto* p : match.home) list.push_back(&p->gameObject());
  // Players 0 and 1 tie at distance 2 and player 2 is nearest at 1. Once player 2 is barred, the
  // tie goes to player 0, the earlier in the list.
  match.home[0]->transform().SetPosition({2, 0, 0});
  match.home[1]->transform().SetPosition({-2, 0, 0});
  match.home[2]->transform().SetPosition({1, 0, 0});
  for (int i = 3; i < 5; ++i) match.home[i]->transform().SetPosition({0, 0, 2000});

  EXPECT_EQ(match.core->SearchPlayerNearBall(list), &match.home[2]->gameObject());
  match.home[2]->temporallyUnselectable = true;
  EXPECT_EQ(match.core->SearchPlayerNearBall(list), &match.home[0]->gameObject());
  // Players 2000 away are selectable but still not found, so the search has a limit to its reach.
  // Callers must expect null for this as well as for an empty list.
  EXPECT_EQ(match.core->SearchPlayerNearBall({list[3], list[4]}), nullptr);
  EXPECT_EQ(match.core->SearchPlayerNearBall({}), nullptr);
}

}  // namespace
