// Training mode on the shipped "Training_Gameplay" scene: the objective's freeze, each exercise's
// controls, the target zones, the passing and keeper rules, the unlock of the result screen, and
// the shooting machine.
#include <gtest/gtest.h>

#include <set>

#include "tests/game/MatchFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/match/MatchHooks.h"
#include "game/scenes/TrainingScene.h"
#include "game/shared/StoreKeys.h"
#include "game/training/ShootTest.h"
#include "game/training/TrainingResultScreen.h"
#include "game/training/Training_Ball_Return.h"
#include "game/training/Training_Mode_Controller.h"
#include "game/training/Training_Mode_Goal.h"
#include "game/training/Training_Mode_Player_Activation.h"

namespace {

using engine::Vector3;
using game::Training_Mode_Controller;

// The scale is tiny rather than zero, so game time still creeps: three seconds of running add
// 0.000003 s, well inside the 0.001 s that the standstill test allows.
constexpr float kFrozen = 0.000001f;

// Ball, core and controller are reached through the singletons of the current scene, so a test
// calls LoadExercise before it uses any helper here.
class TrainingTest : public game_test::MatchTest {
 protected:
  /// Loads exercise n of the training scene and runs its first frame (the objective shows).
  void LoadExercise(int n) {
    // Mode and exercise number are statics, set before the load so that they are in place when the
    // scene is built and runs its first frame.
    game::PlayerChoice::is_Training_Mode = true;
    game::PlayerChoice::Selected_Level_No = n;
    game::RegisterTrainingScene();
    engine::SceneManager::Register("MainMenu", [](engine::Scene& scene) { scene.CreateGameObject("Menu"); });
    LoadGameScene("Training_Gameplay");
    Step();
    // Valid only for the scene just loaded. A test that moves on to another scene must read the
    // instance again, since this pointer still names the old controller.
    training = Training_Mode_Controller::instance;
    // ASSERT macros return from the enclosing function without a value, so this helper is void and
    // hands the controller over through the member.
    ASSERT_NE(training, nullptr);
  }
  void PressOk() { ASSERT_TRUE(ui->ClickByName(game::names::kTrainingOkButton)); }
  game::Ball& ball() { return *game::Ball::Instance; }
  game::CoreGame& core() { return *game::CoreGame::Instance; }
  /// The target zone of the exercise being played.
  Vector3 Zone() { return scene().Find(game::names::kTargetZoneObject)->transform().position(); }
  /// Puts the ball, free and still, at a point.
  void MoveBall(Vector3 to) {
    // Ownership is cleared before the ball is placed, so that no player still holds it at its new
    // position; the velocity goes too, or it would roll on from there.
    ball().owner = nullptr;
    ball().body()->SetVelocity(Vector3(0));
    ball().transform().SetPosition(to);
  }
  /// Sends the ball at a point from half a unit before it.
  void ShootBallAt(Vector3 at) {
    ball().owner = nullptr;
    // The ball starts 1.5 units short of the point along z and flies at 12 units a second, so it
    // needs about 1.5 / 12 = 0.125 s to get there. The waits after a shot include this flight.
    ball().transform().SetPosition(at - Vector3(0, 0, 1.5f));
    ball().body()->SetVelocity({0, 0, 12});
  }
  // A null object counts as off, so an EXPECT_FALSE also passes for a control that the scene does
  // not have.
  bool On(const engine::GameObject* object) const { return object && object->activeInHierarchy(); }

  Training_Mode_Controller* training = nullptr;
};

// ---- The objective and the controls

struct ControlsCase {
  int exercise;
  bool stick, pass, shoot;
};

// Each case checks the controls twice: all three off behind the objective, then exactly the listed
// ones on after OK.
class TrainingControlsTest : public TrainingTest, public testing::WithParamInterface<ControlsCase> {};

TEST_P(TrainingControlsTest, OkSwitchesOnTheExercisesControlsAndThePauseButtonIsAlwaysOn) {
  const ControlsCase c = GetParam();
  LoadExercise(c.exercise);
  EXPECT_TRUE(On(training->Objective_Panel));
  // The three are joined with "or", so a single control that is on too early fails the line.
  EXPECT_FALSE(On(training->joystick) || On(training->Pass_button) || On(training->Shoot_button));
  EXPECT_TRUE(On(training->Pause_button));
  EXPECT_FLOAT_EQ(engine::Time::timeScale, kFrozen);
  EXPECT_EQ(core().state, game::CoreGame::InGameState::TRAINING);

  PressOk();
  Step();
  EXPECT_FALSE(On(training->Objective_Panel));
  EXPECT_EQ(On(training->joystick), c.stick);
  EXPECT_EQ(On(training->Pass_button), c.pass);
  EXPECT_EQ(On(training->Shoot_button), c.shoot);
  EXPECT_TRUE(On(training->Pause_button));
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
  EXPECT_EQ(core().state, game::CoreGame::InGameState::TRAINING);
}

// Numbers 0 and 6 lie outside the five exercises and pin the edge: OK still closes the objective
// and restores the time scale, but no control comes on.
INSTANTIATE_TEST_SUITE_P(Exercises, TrainingControlsTest,
                         testing::Values(ControlsCase{1, true, false, false}, ControlsCase{2, false, true, false},
                                         ControlsCase{3, true, false, false}, ControlsCase{4, false, false, true},
                                         ControlsCase{5, true, false, true}, ControlsCase{0, false, false, false},
                                         ControlsCase{6, false, false, false}),
                         [](const auto& p) { return "Exercise" + std::to_string(p.param.exercise); });

TEST_F(TrainingTest, TheSceneStandsStillBehindTheObjectiveUntilOk) {
  LoadExercise(1);
  engine::GameObject& player = *ball().inputPlayer;
  const Vector3 start = player.transform().position();
  const double gameStart = engine::Time::time;
  // The stick is pushed before OK and held throughout, so the player's standing still is due to
  // the freeze and not to missing input. The same push moves it once OK is pressed.
  engine::Input::SetVirtualAxis("Vertical", 1);
  RunFor(3);
  EXPECT_LT(engine::Distance(player.transform().position(), start), 0.01f);
  EXPECT_LT(engine::Time::time - gameStart, 0.001);

  PressOk();
  RunFor(1);
  EXPECT_GT(engine::Distance(player.transform().position(), start), 1.0f);
  EXPECT_EQ(ball().owner, &player);  // it carried the ball
  // The stick is let go again, as the virtual axis keeps its value until it is set anew.
  engine::Input::SetVirtualAxis("Vertical", 0);
}

TEST_F(TrainingTest, PlayerActivationKeepsTheFirstChildTheFirstTwoForPassingAndNoneChangedOutside) {
  struct Case {
    int exercise;
    std::vector<bool> on;
  };
  for (const Case& c : {Case{1, {true, false, false}}, Case{2, {true, true, false}}, Case{5, {true, false, false}},
                        Case{7, {false, true, true}}}) {
    // A bare scene replaces the shipped one, so only the three children made below are under test;
    // each case loads it afresh.
    Load({.players = false, .keepers = false, .goals = false, .hud = false});
    game::PlayerChoice::Selected_Level_No = c.exercise;
    engine::GameObject& group = scene().CreateGameObject("Players");
    for (int i = 0; i < 3; ++i) scene().CreateGameObject("Child" + std::to_string(i), &group.transform());
    // The first child starts switched off, which separates the outcomes: exercises 1, 2 and 5 must
    // switch it on, while exercise 7 must leave it off and the other two on, as they were.
    group.transform().children()[0]->gameObject().SetActive(false);
    group.AddComponent<game::Training_Mode_Player_Activation>();
    RunFor(0.05);
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(group.transform().children()[i]->gameObject().activeSelf(), c.on[i]) << "exercise " << c.exercise;
    }
  }
}

// ---- Target zones

// The match calls no training code: the controller attaches to the match's hooks while it lives
// and they are empty again once its scene is gone.
TEST_F(TrainingTest, TheControllerListensToTheMatchWhileItsSceneLives) {
  LoadExercise(1);
  ASSERT_TRUE(game::MatchHooks::exerciseResultShown && game::MatchHooks::exerciseEnded);
  ASSERT_TRUE(training->Top_Coins_Bar && training->Level_Cash_Bar);
  // Both bars are switched on by hand first; otherwise finding them off after the hook would prove
  // nothing.
  training->Top_Coins_Bar->SetActive(true);
  training->Level_Cash_Bar->SetActive(true);
  game::MatchHooks::ExerciseResultShown();
  EXPECT_FALSE(On(training->Top_Coins_Bar) || On(training->Level_Cash_Bar));
  // The hook by itself does not settle the result. It counts as settled once the fail panel is
  // active, as the next two lines show.
  EXPECT_FALSE(game::CoreGame::ResultSettled());
  core().Level_failed_Screen->SetActive(true);
  EXPECT_TRUE(game::CoreGame::ResultSettled());

  engine().sceneManager().LoadScene("MainMenu");
  // The scene change needs a frame to happen before the hooks can be checked.
  Step();
  EXPECT_FALSE(game::MatchHooks::exerciseResultShown);
  EXPECT_FALSE(game::MatchHooks::exerciseEnded);
}

TEST_F(TrainingTest, AZoneEnteredTwiceGivesOneWin) {
  LoadExercise(1);
  PressOk();
  RunFor(0.1);
  const Vector3 zone = Zone();
  MoveBall(zone);
  RunFor(0.2);
  EXPECT_FALSE(training->IsWon());  // the win comes 0.4 s after the ball went in
  RunFor(0.3);
  ASSERT_TRUE(training->IsWon());
  // Six units out and back again makes a real second entry, this time with the win already given.
  MoveBall(zone + Vector3(0, 0, 6));
  RunFor(0.1);
  MoveBall(zone);
  // Far longer than the 0.4 s between entry and win, so a second win would have come by now.
  RunFor(1.5);

  EXPECT_TRUE(On(core().completepanel));
  EXPECT_FALSE(On(core().Level_failed_Screen));
  EXPECT_FALSE(On(core().Control_Input));
  EXPECT_FALSE(On(training->Top_Coins_Bar) || On(training->Level_Cash_Bar));
  // The count starts at 1 when nothing is stored. Each unlock adds one, so a second win would show
  // as 3.
  EXPECT_EQ(engine::Store::GetInt(game::keys::Unlocked_Levels_Of_Training_Mode, 1), 2);  // one win, one unlock
  EXPECT_EQ(Events("LevelWin").size(), 1u);
}

// ---- No exercise gets stuck

class TrainingBallBackTest : public TrainingTest, public testing::WithParamInterface<int> {};

// A ball that leaves play or rests out of reach comes back to the player's feet, the keeper to
// its line, and the exercise goes on.
TEST_P(TrainingBallBackTest, ABallOutOfPlayIsGivenBackToThePlayer) {
  LoadExercise(GetParam());
  PressOk();
  RunFor(0.1);
  engine::GameObject& player = *ball().inputPlayer;
  // One spot lies beyond the touchline and one beyond the goal line. The second round starts from
  // wherever the first return left the player.
  for (const Vector3 away : {Vector3(game::matchpieces::kHalfWidth + 4, 0.2f, 0),
                             Vector3(0, 0.2f, game::matchpieces::kHalfLength + 6)}) {
    MoveBall(away);
    // The return is due after kLooseSeconds; the extra 0.3 s leaves time for the ball to arrive
    // and be owned.
    RunFor(game::Training_Ball_Return::kLooseSeconds + 0.3);
    ASSERT_TRUE(training->IsRunning());
    EXPECT_EQ(ball().owner, &player);
    EXPECT_LT(engine::Distance(ball().transform().position(), player.transform().position()), 1.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Exercises, TrainingBallBackTest, testing::Values(1, 3, 4, 5),
                         [](const auto& p) { return "Exercise" + std::to_string(p.param); });

// ---- The passing exercise

TEST_F(TrainingTest, APassWinsOnTheBallsSecondContactAndStandingStillDoesNot) {
  LoadExercise(2);
  PressOk();
  // Eight idle seconds must add no contact, because the win hangs on the count reaching 2 and the
  // grass already accounts for 1.
  RunFor(8);
  EXPECT_FALSE(training->IsWon());
  EXPECT_EQ(ball().player_collider, 1);  // the grass under it

  engine::Input::SetVirtualButton("Fire1", true);
  RunFor(0.1);
  engine::Input::SetVirtualButton("Fire1", false);
  while (ball().player_collider < 2 && engine::Time::time < 20) Step();
  // The loop above also ends at 20 s of game time, so this tells a real second contact from a
  // timeout.
  ASSERT_EQ(ball().player_collider, 2);
  // The win is due 1.5 s after the second contact: not yet there at 1.4 s, there at 1.6 s.
  RunFor(1.4);
  EXPECT_FALSE(training->IsWon());
  RunFor(0.2);
  EXPECT_TRUE(training->IsWon());
  // Ten times the objective's frozen scale. EXPECT_FLOAT_EQ compares relative to the values' size,
  // so it does tell these two tiny numbers apart.
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.00001f);
}

// ---- The keeper rule of the last exercise

TEST_F(TrainingTest, AKeeperTouchFailsTheLastExerciseBeforeItsWinAndNotAfter) {
  LoadExercise(5);
  PressOk();
  RunFor(0.1);
  engine::GameObject& keeper = *core().GoalKeeper_Opponent;
  ASSERT_EQ(keeper.name(), "GoalKeeper");
  // The aim is raised 0.9 above the keeper's position so that the ball meets its body and not its
  // feet.
  ShootBallAt(keeper.transform().position() + Vector3(0, 0.9f, 0));
  // Flight and delay together put the fail between 0.4 s and 0.7 s after the shot, so the touch
  // does not fail the exercise at once.
  RunFor(0.4);
  EXPECT_FALSE(training->IsFailed());
  RunFor(0.3);
  EXPECT_TRUE(training->IsFailed());
  EXPECT_FALSE(training->IsWon());
  EXPECT_FALSE(On(core().Control_Input));
  EXPECT_FLOAT_EQ(engine::Time::timeScale, kFrozen);

  // The second half reloads the exercise to start neither won nor failed. The keeper reference
  // above belongs to the old scene, so the shot below asks the core for the new keeper.
  LoadExercise(5);
  PressOk();
  RunFor(0.1);
  MoveBall(Zone());
  RunFor(0.5);
  ASSERT_TRUE(training->IsWon());
  engine::Time::timeScale = 1;  // the touch comes at once, not after the slow-down
  ShootBallAt(core().GoalKeeper_Opponent->transform().position() + Vector3(0, 0.9f, 0));
  RunFor(1);
  EXPECT_FALSE(training->IsFailed());
  EXPECT_TRUE(training->IsWon());
}

TEST_F(TrainingTest, ABallThatGoesInAfterTheKeepersTouchWinsNothing) {
  LoadExercise(5);
  PressOk();
  RunFor(0.1);
  ShootBallAt(core().GoalKeeper_Opponent->transform().position() + Vector3(0, 0.9f, 0));
  // Read after the shot is set up but before a frame has run, so the touch cannot be in it yet.
  // The loop then stops on the first new contact, or at 5 s of game time.
  const int before = ball().player_collider;
  while (ball().player_collider == before && engine::Time::time < 5) Step();
  MoveBall(Zone());  // in at once: its win would be due before the touch's fail
  RunFor(1);
  // The touch decides the exercise when it happens, although its fail is shown later. The win, due
  // 0.4 s after the ball went in, must therefore be refused.
  EXPECT_TRUE(training->IsFailed());
  EXPECT_FALSE(training->IsWon());
  EXPECT_FALSE(On(core().completepanel));
}

// ---- The result screen

// A win stores its unlock as it is won: whichever button follows, the count is raised once, and
// Next goes on from the exercise played.
struct WinCase {
  int stored;  // the training count when the exercise is played
  int exercise;
  const char* button;
  // One more than the stored count, whichever exercise was won, but never above 5: 3 becomes 4
  // after exercise 1, and 5 stays 5.
  int countAfter;
  // Set when the count reaches 5 or when exercise 5 itself is won, even if the count is then only
  // 2.
  bool completed;  // "IsTrainingModeCompleted"
  const char* scene;
  // Home keeps the exercise played. Next adds one, except after exercise 5, where it leads to the
  // menu and the number stays 5.
  int selectedAfter;
};

class TrainingWinTest : public TrainingTest, public testing::WithParamInterface<WinCase> {};

TEST_P(TrainingWinTest, TheWinStoresTheUnlockOnceAndTheButtonOnlyGoesOn) {
  const WinCase c = GetParam();
  // Stored before the scene loads, so that the exercise is played with this count already in
  // place.
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Training_Mode, c.stored);
  LoadExercise(c.exercise);
  PressOk();
  RunFor(0.1);
  MoveBall(Zone());
  RunFor(0.5);
  ASSERT_TRUE(training->IsWon());
  // Checked before a button is pressed: the unlock must already be safe if the player leaves from
  // the panel. The same count is checked again after the scene change.
  EXPECT_EQ(engine::Store::GetInt(game::keys::Unlocked_Levels_Of_Training_Mode), c.countAfter);
  EXPECT_EQ(engine::Store::GetInt(game::keys::IsTrainingModeCompleted), c.completed ? 1 : 0);
  for (engine::GameObject* star : core().Win_Stars) EXPECT_TRUE(On(star));

  RunFor(2);  // the controller's own win step comes too, and pays nothing more
  ASSERT_TRUE(ui->ClickByName(c.button));
  EXPECT_FALSE(ui->ClickByName(c.button));  // every button is off after the first press
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
  RunFor(3.1);
  EXPECT_EQ(engine().scene().name(), c.scene);
  EXPECT_EQ(engine::Store::GetInt(game::keys::Unlocked_Levels_Of_Training_Mode), c.countAfter);
  EXPECT_EQ(game::PlayerChoice::Selected_Level_No, c.selectedAfter);
  // The scene name is a plain character pointer; wrapping it in a string makes this compare the
  // text and not the addresses.
  if (std::string(c.scene) == "Training_Gameplay") {  // the next exercise shows its objective
    // The member still points at the controller of the scene that was left, so the new one is read
    // from the instance.
    ASSERT_NE(Training_Mode_Controller::instance, nullptr);
    EXPECT_TRUE(On(Training_Mode_Controller::instance->Objective_Panel));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, kFrozen);
  }
}

// The case with count 3 and exercise 1 tells the two numbers apart: the count goes to 4, yet Next
// opens exercise 2, the one after the exercise played.
INSTANTIATE_TEST_SUITE_P(Buttons, TrainingWinTest,
                         testing::Values(WinCase{1, 1, game::names::kWinHomeButton, 2, false, "MainMenu", 1},
                                         WinCase{1, 1, game::names::kWinNextButton, 2, false, "Training_Gameplay", 2},
                                         WinCase{3, 1, game::names::kWinNextButton, 4, false, "Training_Gameplay", 2},
                                         WinCase{4, 4, game::names::kWinNextButton, 5, true, "Training_Gameplay", 5},
                                         WinCase{5, 5, game::names::kWinHomeButton, 5, true, "MainMenu", 5},
                                         WinCase{5, 5, game::names::kWinNextButton, 5, true, "MainMenu", 5},
                                         WinCase{1, 5, game::names::kWinHomeButton, 2, true, "MainMenu", 5}),
                         [](const auto& p) {
                           // Gives names such as Count3Exercise1Next. GoogleTest needs them
                           // unique, so a new case must differ in count, exercise or button.
                           return "Count" + std::to_string(p.param.stored) + "Exercise" +
                                  std::to_string(p.param.exercise) +
                                  (std::string(p.param.button) == game::names::kWinHomeButton ? "Home" : "Next");
                         });

TEST_F(TrainingTest, ThePassingWinStoresItsUnlockBehindItsNearlyFrozenPanel) {
  LoadExercise(2);
  PressOk();
  RunFor(0.1);
  // The win is called directly, without playing the pass, and gets a single frame. At a scale of
  // 0.00001 a wait of 0.4 game seconds would last 40,000 real ones, so the unlock must not depend
  // on game time passing.
  ball().Level_win_for_Level_2_Training_Mode();
  Step();
  ASSERT_TRUE(training->IsWon());
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.00001f);
  EXPECT_EQ(engine::Store::GetInt(game::keys::Unlocked_Levels_Of_Training_Mode), 2);
  for (engine::GameObject* star : core().Win_Stars) EXPECT_TRUE(On(star));
}

TEST_F(TrainingTest, TheResultPanelsShowTheExerciseAndNothingOfAMatch) {
  for (bool win : {true, false}) {
    LoadExercise(4);
    engine::GameObject& panel = win ? *core().completepanel : *core().Level_failed_Screen;
    // The panel is opened directly, with no exercise won or lost, so its texts must come from the
    // panel and the exercise number alone.
    panel.SetActive(true);
    Step();
    const auto text = [&](const std::string& name) {
      engine::Transform* t = panel.transform().FindDeep(name);
      // A missing object gives "(none)", which lets one helper check both the texts that must be
      // there and the match figures that must not.
      return t ? t->gameObject().GetComponent<engine::Text>()->text : std::string("(none)");
    };
    EXPECT_EQ(text(panel.name() + ".Title"), win ? "WELL DONE!" : "TRY AGAIN");
    EXPECT_EQ(text(panel.name() + ".Exercise"), win ? "EXERCISE 4 OF 5 PASSED" : "EXERCISE 4 OF 5 FAILED");
    for (const char* figure : {".Score", ".Possession Home", ".Shots Home", ".LocalName"}) {
      EXPECT_EQ(text(panel.name() + figure), "(none)") << figure;
    }
  }
}

TEST_F(TrainingTest, RestartAfterAFailPlaysTheSameExerciseAgain) {
  LoadExercise(5);
  PressOk();
  RunFor(0.1);
  ShootBallAt(core().GoalKeeper_Opponent->transform().position() + Vector3(0, 0.9f, 0));
  // Long enough for the flight and the delayed fail, as in the keeper test above.
  RunFor(0.7);
  ASSERT_TRUE(training->IsFailed());
  ASSERT_TRUE(ui->ClickByName(game::names::kFailRestartButton));
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
  RunFor(0.3);
  EXPECT_EQ(engine().scene().name(), "Training_Gameplay");
  EXPECT_EQ(game::PlayerChoice::Selected_Level_No, 5);
  EXPECT_TRUE(On(Training_Mode_Controller::instance->Objective_Panel));
  // A fail unlocks nothing: with no count stored, the default of 1 comes back.
  EXPECT_EQ(engine::Store::GetInt(game::keys::Unlocked_Levels_Of_Training_Mode, 1), 1);
}

// ---- The shooting machine

class ShootTestTest : public game_test::MatchTest {
 protected:
  // The machine on the pitch 10 units before a target, with the match's ball and a kicker.
  void LoadMachine(bool withTraining) {
    Load({.players = false, .keepers = false, .goals = false, .hud = withTraining});
    engine::GameObject& target = scene().CreateGameObject("Target");
    // Target and machine share the same height and x, so the straight direction between them is
    // (0, 0, 1) and any sideways speed comes from the offset.
    target.transform().SetPosition({0, game::matchpieces::kBallRadius, 10});
    engine::GameObject& spot = scene().CreateGameObject("Machine");
    spot.transform().SetPosition({0, game::matchpieces::kBallRadius, 0});
    machine = &spot.AddComponent<game::ShootTest>();
    machine->positionTarget = &target.transform();
    machine->Ball = match.ball;
    if (withTraining) {
      // Only the core and an objective panel are wired up, which is enough for the machine to tell
      // whether an exercise is being played.
      auto& controller = scene().CreateGameObject("Training").AddComponent<Training_Mode_Controller>();
      controller.coreGame = match.core;
      controller.Objective_Panel = &scene().CreateGameObject("Objective_Panel");
    }
    // The first frame starts the first cycle: the ball is on the spot and the offset drawn when
    // the test begins to measure.
    Step();
  }
  game::ShootTest* machine = nullptr;
};

TEST_F(ShootTestTest, EachCycleStillsTheBallThenShootsItAtTheTargetWithASmallOffset) {
  LoadMachine(false);
  std::set<float> offsets;
  for (int cycle = 0; cycle < 6; ++cycle) {
    const double start = engine::Time::time;
    EXPECT_LT(engine::Distance(match.ball->transform().position(), machine->transform().position()), 0.05f);
    EXPECT_EQ(match.ball->owner, nullptr);
    const Vector3 offset = machine->offset;
    EXPECT_GE(offset.x, -game::ShootTest::kOffsetX);
    EXPECT_LE(offset.x, game::ShootTest::kOffsetX);
    EXPECT_GE(offset.y, 0);
    EXPECT_LE(offset.y, game::ShootTest::kOffsetY);
    EXPECT_EQ(offset.z, 0);
    offsets.insert(offset.x);
    RunFor(2.2);
    EXPECT_LT(glm::length(match.ball->body()->velocity()), 0.1f);  // still until the shot
    while (glm::length(match.ball->body()->velocity()) < 1 && engine::Time::time - start < 3) Step();
    // The shot comes 2.3 s into the cycle. The loop above gives up at 3 s, which would fail here.
    EXPECT_NEAR(engine::Time::time - start, 2.3, 0.05);
    const Vector3 v = match.ball->body()->velocity();
    EXPECT_NEAR(v.z, 20, 0.3f);
    // The offset is added to the unit direction before the speed of 20 is applied, so an offset of
    // 0.1 in x gives about 2 units a second sideways.
    EXPECT_NEAR(v.x, offset.x * 20, 0.3f);
    // The ball flies for 4 s, then the next cycle puts it back on the spot.
    RunFor(3.5);
    EXPECT_GT(engine::Distance(match.ball->transform().position(), machine->transform().position()), 5.0f);
    while (engine::Distance(match.ball->transform().position(), machine->transform().position()) > 0.05f &&
           engine::Time::time - start < 8) {
      Step();
    }
    // 2.3 s until the shot plus 4 s of flight make 6.3 s. Leaving the loop as the ball returns
    // lines the next round's start up with the next cycle.
    EXPECT_NEAR(engine::Time::time - start, 6.3, 0.1);
  }
  // Six cycles must give at least four different offsets, which shows that a new one is drawn each
  // time while leaving room for a chance repeat.
  EXPECT_GT(offsets.size(), 3u);
}

TEST_F(ShootTestTest, ItSetsItsTimeScaleOnlyWhileTheExerciseIsPlayed) {
  LoadMachine(true);
  // OK sets the scale to 1, so a value of 0.5 afterwards can only have come from the machine.
  machine->scaleTime = 0.5f;
  engine::Time::timeScale = kFrozen;  // the objective is shown
  RunFor(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, kFrozen);

  // The handler is called directly, as this scene has no OK button wired to it.
  Training_Mode_Controller::instance->Training_Ok_Button_Pressed();
  Step();
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.5f);

  match.core->Level_failed_Screen->SetActive(true);  // the exercise ends behind its panel
  engine::Time::timeScale = kFrozen;
  // One frame after OK was enough for the machine to set its scale, so seven seconds of frames
  // give it ample chance to overwrite the frozen one if it ignored the panel.
  RunFor(7);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, kFrozen);
}

}  // namespace
