// The touch controls: what the stick and the pass and shoot buttons put into the ball's fields.
#include <SDL.h>
#include <gtest/gtest.h>

#include "tests/game/MatchFixture.h"
#include "engine/ui/RectTransform.h"
#include "game/match_ui/Joystick_Script.h"
#include "game/match_ui/Pass.h"
#include "game/match_ui/Shoot.h"
#include "game/shared/Names.h"

namespace {

using engine::Input;
using engine::KeyCode;
using game_test::MatchTest;

class Controls : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Load({.keepers = false, .goals = false, .hud = false});
    Step();
    holder = &match.home[2]->gameObject();
    match.ball->owner = holder;
  }
  void Press(const char* name) { input->SetVirtualButton(name, true); }
  void Release(const char* name) { input->SetVirtualButton(name, false); }
  game::Ball& ball() { return *match.ball; }

  engine::GameObject* holder = nullptr;
};

// The scene's pass button: held, it is the pass input (the player passes with the ball and
// tackles without it); it arms no shot, however long it is held.
TEST_F(Controls, PassButtonIsThePassInputAndArmsNoShot) {
  for (engine::GameObject* owner : {holder, static_cast<engine::GameObject*>(nullptr)}) {
    ball().owner = owner;
    Press(game::kPassButton);
    Step(5);
    EXPECT_TRUE(ball().bPassButton);
    EXPECT_FALSE(ball().bShootButton);
    Release(game::kPassButton);
    Step(2);
    EXPECT_FALSE(ball().bPassButton);
    EXPECT_FALSE(ball().pressiPhoneShootButtonEnded);
    EXPECT_EQ(ball().timeShootButtonPressed, 0);
  }
}

// The scene's shoot button: held, it charges a shot by the ball's owner; released, it lets the
// shot go. It never asks for a pass.
TEST_F(Controls, ShootButtonChargesWhileHeldAndShootsOnRelease) {
  Press(game::kShootButton);
  Step(30);
  EXPECT_TRUE(ball().bShootButton);
  EXPECT_FALSE(ball().bPassButton);
  EXPECT_EQ(ball().playerPressing(), holder);
  EXPECT_NEAR(ball().timeShootButtonPressed, 0.5f, 0.02f);
  EXPECT_FALSE(ball().pressiPhoneShootButtonEnded);
  Release(game::kShootButton);
  Step();
  EXPECT_TRUE(ball().pressiPhoneShootButtonEnded);
  EXPECT_FALSE(ball().pressiPhonePassButton);
}

struct ReleaseCase {
  const char* what;
  bool ownerChanges;
  bool shot;
};

class ShotRelease : public Controls, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(ShotRelease, OnlyTheOwnerWhoChargedLetsTheShotGo) {
  // The X key is the shoot input exactly as the shoot button is.
  for (bool key : {false, true}) {
    ball().owner = holder;
    ball().pressiPhoneShootButtonEnded = false;
    key ? input->keyboard().SetKey(KeyCode::X, true) : Press(game::kShootButton);
    Step(10);
    if (GetParam().ownerChanges) ball().owner = &match.away[0]->gameObject();
    key ? input->keyboard().SetKey(KeyCode::X, false) : Release(game::kShootButton);
    Step();
    EXPECT_EQ(ball().pressiPhoneShootButtonEnded, GetParam().shot) << GetParam().what << (key ? " (key X)" : "");
  }
}

INSTANTIATE_TEST_SUITE_P(Owners, ShotRelease,
                         testing::Values(ReleaseCase{"same owner", false, true},
                                         ReleaseCase{"ball taken meanwhile", true, false}),
                         [](const auto& testInfo) { return std::string(testInfo.param.ownerChanges ? "Taken" : "Kept"); });

// A tap of the shoot button gives the low, quick shot; holding it past a quarter of a second the
// high one. The power bar is charged by the held button itself, as by key X.
struct HoldCase {
  int frames;
  const char* clip;
};

class ShotHeight : public Controls, public testing::WithParamInterface<HoldCase> {};

TEST_P(ShotHeight, HoldDecidesTheShotClip) {
  game::Player& shooter = *holder->GetComponent<game::Player>();
  ball().inputPlayer = holder;
  shooter.SetState(game::Player_State::CONTROLLING);
  Press(game::kShootButton);
  Step(GetParam().frames);
  Release(game::kShootButton);
  Step(2);
  EXPECT_EQ(shooter.state, game::Player_State::SHOOTING);
  EXPECT_TRUE(holder->GetComponent<engine::Animation>()->IsPlaying(GetParam().clip)) << GetParam().clip;
}

INSTANTIATE_TEST_SUITE_P(Holds, ShotHeight, testing::Values(HoldCase{6, "shoot"}, HoldCase{24, "shoot2"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.clip); });

TEST_F(Controls, HoldingZIsThePassInputLikeThePassRequest) {
  input->keyboard().SetKey(KeyCode::Z, true);
  Step(2);
  EXPECT_TRUE(ball().bPassButton);
  input->keyboard().SetKey(KeyCode::Z, false);
  Step(2);
  EXPECT_FALSE(ball().bPassButton);
  ball().pressiPhonePassButton = true;  // what the Pass component leaves until the player acts
  Step();
  EXPECT_TRUE(ball().bPassButton);
}

TEST_F(Controls, ShootComponentStartsOnFire1PressAndEndsOnItsRelease) {
  auto& shoot = scene().CreateGameObject("ShootButton").AddComponent<game::Shoot>();
  shoot.Ball = match.ball;
  // A press and a release before one sampling: this frame sees the press only.
  Press("Fire1");
  Release("Fire1");
  Step();
  EXPECT_TRUE(ball().pressiPhoneShootButton);
  EXPECT_FALSE(ball().pressiPhoneShootButtonEnded);
  Step();
  EXPECT_FALSE(ball().pressiPhoneShootButton);
  EXPECT_TRUE(ball().pressiPhoneShootButtonEnded);
}

TEST_F(Controls, PassComponentRequestsAPassOnFire2Press) {
  auto& pass = scene().CreateGameObject("PassButton").AddComponent<game::Pass>();
  pass.Ball = match.ball;
  Press("Fire2");
  Step();
  EXPECT_TRUE(ball().pressiPhonePassButton);
  Release("Fire2");
  Step(3);
  EXPECT_TRUE(ball().pressiPhonePassButton);  // until the controlled player passes or tackles
}

// ---- The on-screen stick

class Stick : public Controls {
 protected:
  void SetUp() override {
    Controls::SetUp();
    engine::GameObject& base = scene().CreateGameObject("Stick");
    base.SetTag(game::names::kJoystickTag);
    auto& rect = base.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {100, 100};
    rect.SetScreenRect({100, 100, 200, 200});  // laid out at 2 pixels per canvas unit
    stick = &base.AddComponent<game::Joystick_Script>();
    stick->knob = &scene().CreateGameObject("Knob").AddComponent<engine::RectTransform>();
  }
  engine::PointerInput& fingers() { return input->pointerInput(); }

  game::Joystick_Script* stick = nullptr;
  static constexpr engine::Vector2 kCentre{200, 200};
};

TEST_F(Stick, FingerInsideTheBaseDrivesTheAxesAndAnotherFingerLeavesThemAlone) {
  fingers().Press(1, kCentre + engine::Vector2(50, 0));
  Step(2);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 0, 1e-5f);
  EXPECT_NEAR(stick->knob->anchoredPosition.x, 25, 1e-4f);

  // A second finger on a button, then one inside the base: the first finger keeps the stick.
  fingers().Press(2, {1100, 150});
  Press(game::kShootButton);
  fingers().Press(3, kCentre + engine::Vector2(0, -90));
  Step(2);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.5f, 1e-5f);
  EXPECT_TRUE(ball().bShootButton);
  EXPECT_NEAR(ball().fHorizontal, 0.5f, 1e-5f);

  fingers().Move(1, kCentre + engine::Vector2(0, 400));  // far outside: full deflection, up
  Step(2);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1, 1e-5f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 0, 1e-5f);

  fingers().Release(1, kCentre);
  Step(2);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0);
  EXPECT_EQ(stick->knob->anchoredPosition, engine::Vector2(0, 0));
  EXPECT_TRUE(ball().bShootButton);  // the button's finger is still down
}

TEST_F(Stick, FingerDownOutsideTheBaseIsNotTheStick) {
  fingers().Press(1, {50, 50});
  fingers().Move(1, kCentre);
  Step(3);
  EXPECT_FALSE(stick->held());
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

// The knob shows the keyboard's (or a gamepad's) steering when no finger holds the stick, and
// leaves the axes to them.
TEST_F(Stick, KnobLeansWithTheKeyboardWhenNoFingerIsOnIt) {
  const auto key = [&](Uint32 type) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = SDL_SCANCODE_RIGHT;
    input->HandleSdlEvent(e);
  };
  key(SDL_KEYDOWN);
  Step(2);
  EXPECT_NEAR(stick->knob->anchoredPosition.x, 50, 1e-4f);
  EXPECT_NEAR(stick->knob->anchoredPosition.y, 0, 1e-4f);
  EXPECT_NEAR(Input::GetAxis("Horizontal"), 1, 1e-5f) << "the stick adds nothing of its own";
  key(SDL_KEYUP);
  Step(2);
  EXPECT_EQ(stick->knob->anchoredPosition, engine::Vector2(0, 0));
}

TEST_F(Stick, BallFindsTheStickByItsTag) {
  Load({.keepers = false, .goals = false, .hud = false});
  engine::GameObject& base = scene().CreateGameObject("Stick");
  base.SetTag(game::names::kJoystickTag);
  auto& script = base.AddComponent<game::Joystick_Script>();
  Step();
  EXPECT_EQ(match.ball->joystick, &script);
}

}  // namespace
