// Who the human controls and who of the computer's side chases the ball.
#include <gtest/gtest.h>

#include "tests/game/MatchFixture.h"
#include "game/match/RotateSelector.h"
#include "game/shared/Names.h"

namespace {

using game::Player_State;
using game_test::MatchTest;

class BallSelection : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Load({.keepers = false, .goals = false, .hud = false});
    engine::GameObject& marker = scene().CreateGameObject("Marker");
    marker.SetTag(game::names::kPlayerSelectedTag);
    selector = &marker.AddComponent<game::RotateSelector>();
    for (const auto* side : {&match.home, &match.away}) {
      for (game::Player* p : *side) game_test::MakeSelectable(*p);
    }
  }
  engine::GameObject& Home(int i) { return match.home[static_cast<size_t>(i)]->gameObject(); }
  engine::GameObject& Away(int i) { return match.away[static_cast<size_t>(i)]->gameObject(); }
  engine::Vector3 MarkerPosition() const { return selector->transform().position(); }
  // Steps until the re-choice timer has run out once more.
  void NextReChoice() { Step(31); }
  // Keeps a player out of the selection passes for the next second, as after a pass.
  static void MakeUnselectable(game::Player& p) { p.timeToBeSelectable = 1; }
  // Holds a player's own play, so a state the test sets stays until something else changes it.
  static void HoldOwnPlay(game::Player& p) { p.SetEnabled(false); }

  game::RotateSelector* selector = nullptr;
};

TEST_F(BallSelection, ReChoosesTheNearestAtMostEveryHalfSecond) {
  NextReChoice();
  ASSERT_EQ(match.ball->inputPlayer, &Home(4));  // the striker, straight behind the ball
  EXPECT_EQ(match.home[4]->state, Player_State::CONTROLLING);
  EXPECT_EQ(selector->player, match.home[4]);
  EXPECT_NEAR(MarkerPosition().y, 0.1f, 1e-5f);

  Home(0).transform().SetPosition({1, 0, 0});
  Step(20);  // a third of a second: control stays where it was
  EXPECT_EQ(match.ball->inputPlayer, &Home(4));
  Step(20);
  EXPECT_EQ(match.ball->inputPlayer, &Home(0));
  EXPECT_EQ(match.ball->lastCandidatePlayer, &Home(0));
}

TEST_F(BallSelection, TheMarkerPointsAlongTheStickOnlyInARunThatIsSeen) {
  Step();  // the marker has started
  for (const bool seen : {true, false}) {
    engine().SetComputeUnseen(seen);
    selector->transform().SetRotation(engine::kIdentity);
    match.ball->fHorizontal = 1;
    match.ball->fVertical = 0;
    selector->Update();
    const engine::Quaternion turn = selector->transform().rotation();
    EXPECT_EQ(turn != engine::kIdentity, seen) << "seen " << seen;
  }
}

TEST_F(BallSelection, SkipsUnselectablePlayersAndKeepsTheEarlierOfTwoAtTheSameDistance) {
  MakeUnselectable(*match.home[4]);
  NextReChoice();
  // The two middlers stand mirrored about the ball; the list's earlier one wins.
  EXPECT_EQ(match.ball->inputPlayer, &Home(2));
}

TEST_F(BallSelection, NobodySelectableLeavesNoControlledPlayerAndTheMarkerWhereItWas) {
  NextReChoice();
  const engine::Vector3 marked = MarkerPosition();
  for (game::Player* p : match.home) MakeUnselectable(*p);
  NextReChoice();
  EXPECT_EQ(match.ball->inputPlayer, nullptr);
  EXPECT_EQ(MarkerPosition(), marked);
}

TEST_F(BallSelection, LeavesABusyControlledPlayerInItsAction) {
  NextReChoice();
  HoldOwnPlay(*match.home[4]);  // its own play would end an action no clip is playing for
  for (Player_State busy : {Player_State::PASSING, Player_State::SHOOTING, Player_State::TACKLE,
                            Player_State::WAITING_FOR_PASS}) {
    match.home[4]->state = busy;
    Step(3);
    EXPECT_EQ(match.home[4]->state, busy);
  }
  match.home[4]->state = Player_State::MOVE_AUTOMATIC;
  Step();
  EXPECT_EQ(match.home[4]->state, Player_State::CONTROLLING);
}

TEST_F(BallSelection, NoSelectionOutsideOpenPlay) {
  match.core->state = game::CoreGame::InGameState::GOAL;
  match.core->timeToChangeState = 100;  // hold the match machine in the goal pause
  NextReChoice();
  EXPECT_EQ(match.ball->inputPlayer, nullptr);
  EXPECT_EQ(match.away[2]->state, Player_State::PREPARE_TO_KICK_OFF);
}

TEST_F(BallSelection, SendsExactlyOneChaserAndSwitchesToANearerOne) {
  Step();
  auto chasers = [&] {
    int n = 0;
    for (game::Player* p : match.away) n += p->state == Player_State::STOLE_BALL;
    return n;
  };
  EXPECT_EQ(match.away[4]->state, Player_State::STOLE_BALL);  // the striker, nearest the ball
  EXPECT_EQ(chasers(), 1);
  EXPECT_EQ(match.away[0]->state, Player_State::MOVE_AUTOMATIC);

  Away(2).transform().SetPosition({0, 0, 2});
  Step();
  EXPECT_EQ(match.away[2]->state, Player_State::STOLE_BALL);
  EXPECT_EQ(match.away[4]->state, Player_State::MOVE_AUTOMATIC);
  EXPECT_EQ(chasers(), 1);
}

TEST_F(BallSelection, ChaserPassLeavesTacklersAndReceiversAlone) {
  HoldOwnPlay(*match.away[4]);  // their own play would end actions no clip is playing for
  HoldOwnPlay(*match.away[2]);
  match.away[4]->state = Player_State::TACKLE;
  match.away[2]->state = Player_State::WAITING_FOR_PASS;
  Away(2).transform().SetPosition({0, 0, 1});  // nearest of all, but busy
  Step();
  EXPECT_EQ(match.away[4]->state, Player_State::TACKLE);
  EXPECT_EQ(match.away[2]->state, Player_State::WAITING_FOR_PASS);
  // Of the others, the middler left standing is nearest after the two busy ones.
  EXPECT_EQ(match.away[3]->state, Player_State::STOLE_BALL);
}

TEST_F(BallSelection, AnAwayCarrierKeepsTheComputerSideToItself) {
  Step();
  match.away[0]->state = Player_State::OPONENT_ATTACK;
  match.ball->owner = &Away(0);
  Step(3);
  EXPECT_EQ(match.away[0]->state, Player_State::OPONENT_ATTACK);
  EXPECT_EQ(match.away[4]->state, Player_State::STOLE_BALL);  // left as it was
}

}  // namespace
