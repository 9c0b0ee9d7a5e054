// Field player contacts: taking the ball, ending a pass, the boards, the push-out; and the bars.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/game/PlayerScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawList.h"
#include "game/shared/Names.h"

namespace player_test {
namespace {

// The rows bracket the height limit for each side: a home player takes at 0.5 and not at 0.6, an
// away player takes at 0.54 and not at 0.55. Taking turns the away player to OPONENT_ATTACK, while
// the home player stays in MOVE_AUTOMATIC.
TEST(PlayerContacts, TakesTheBallOnlyBelowKneeHeight) {
  struct Case {
    const char* tag;
    float height;
    bool takes;
    State after;
  };
  for (const auto& [tag, height, takes, after] :
       {Case{game::names::kHomePlayerTag, 0.5f, true, State::MOVE_AUTOMATIC},
        Case{game::names::kHomePlayerTag, 0.6f, false, State::MOVE_AUTOMATIC},
        Case{game::names::kAwayPlayerTag, 0.54f, true, State::OPONENT_ATTACK},
        Case{game::names::kAwayPlayerTag, 0.55f, false, State::MOVE_AUTOMATIC}}) {
    PlayerScene s;
    Player& p = s.Add(tag, {0, 0, 0});
    Player& holder = s.Home({3, 0, 0});
    s.Begin(State::MOVE_AUTOMATIC);
    s.GiveBall(holder);  // a ball at another player's feet is taken by simple contact
    s.PutBall({0, height, 0.5f});
    p.OnCollisionStay(ContactWith(s.ballObject));
    // A refused ball must still belong to the holder, so a contact that merely cleared the owner
    // would fail here too.
    EXPECT_EQ(s.ball.owner, takes ? &p.gameObject() : &holder.gameObject()) << tag << " " << height;
    EXPECT_EQ(p.state, after) << tag << " " << height;
  }
}

TEST(PlayerContacts, UnselectablePlayerTouchesWithoutTaking) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  s.Begin();
  // The flag is derived from this time during a step, so the step has to run before the contact.
  // The ball is placed after it, so that nothing moves it away from the player's feet.
  p.timeToBeSelectable = 2;
  s.Step();
  ASSERT_TRUE(p.temporallyUnselectable);
  s.PutBall({0, kBallRadius, 0.5f});
  p.OnCollisionStay(ContactWith(s.ballObject));
  EXPECT_EQ(s.ball.owner, nullptr);
}

TEST(PlayerContacts, InterceptionEndsThePassAndTheReceiversWait) {
  PlayerScene s;
  Player& interceptor = s.Away({0, 0, 0});
  Player& receiver = s.Home({0, 0, 10});
  s.Begin(State::MOVE_AUTOMATIC);
  receiver.state = State::WAITING_FOR_PASS;
  s.ball.isPassing = true;
  s.ball.passingDest = &receiver.transform();
  s.PutBall({0, 0.3f, 0.5f});
  // Enter ends the pass and frees the receiver, whose waiting state is kept in prevState.
  // Ownership is checked only after the Stay contact further down.
  interceptor.OnCollisionEnter(ContactWith(s.ballObject));
  EXPECT_EQ(receiver.state, State::MOVE_AUTOMATIC);
  EXPECT_EQ(receiver.prevState, State::WAITING_FOR_PASS);
  EXPECT_FALSE(s.ball.isPassing);
  EXPECT_EQ(s.ball.passingDest, nullptr);
  interceptor.OnCollisionStay(ContactWith(s.ballObject));
  EXPECT_EQ(s.ball.owner, &interceptor.gameObject());
  EXPECT_EQ(interceptor.state, State::OPONENT_ATTACK);
}

TEST(PlayerContacts, WaitingReceiverReturnsFirstAndTakesAtTheNextStep) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  s.Begin(State::MOVE_AUTOMATIC);
  // Going through CONTROLLING first makes it the state to return to. The first contact is spent on
  // that return and leaves the ball loose; the second, with the same ball in the same place, takes
  // it.
  p.SetState(State::CONTROLLING);
  p.SetState(State::WAITING_FOR_PASS);  // the keeper's throw: no pass under way
  s.PutBall({0, kBallRadius, 0.5f});
  p.OnCollisionStay(ContactWith(s.ballObject));
  EXPECT_EQ(p.state, State::CONTROLLING);
  EXPECT_EQ(p.prevState, State::WAITING_FOR_PASS);
  EXPECT_EQ(s.ball.owner, nullptr);
  p.OnCollisionStay(ContactWith(s.ballObject));
  EXPECT_EQ(s.ball.owner, &p.gameObject());
}

TEST(PlayerContacts, TackleContactPokesTheBallOn) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  s.Begin();
  p.state = State::TACKLE;
  s.PutBall({0, kBallRadius, 0.5f});
  // Both contacts are fed in without a step between them, so the whole move from z = 0.5 to 2.5
  // comes from the pokes and not from physics.
  p.OnCollisionStay(ContactWith(s.ballObject));
  p.OnCollisionStay(ContactWith(s.ballObject));
  EXPECT_NEAR(s.ballObject.transform().position().z, 2.5f, 1e-5f);
}

TEST(PlayerContacts, RealContactWithARollingBallTakesIt) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  s.Begin();
  // The ball covers the 3 units at speed 6 in about half a second, some 30 frames, well inside the
  // limit of 120. The contact comes from the engine's own stepping here, not from a hand-made
  // ContactWith, and 0.25 is below the home side's height limit.
  s.PutBall({0, 0.25f, 3});
  s.ballBody.SetVelocity({0, 0, -6});
  const int frames = s.FramesUntil([&] { return s.ball.owner == &p.gameObject(); }, 120);
  EXPECT_GT(frames, 0);
}

TEST(PlayerContacts, RunningIntoTheBoardsLosesTheBallAndPushesOut) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  GameObject& boards = s.engine.scene().CreateGameObject("Boards");
  boards.SetTag(game::names::kScenaryTag);
  s.Begin();
  s.GiveBall(p);
  p.currentAcceleration = 0.9f;
  // The boards touch the capsule 0.3 in front of its axis; the normal points back at the player.
  p.OnCollisionEnter(ContactWith(boards, {0, 1, 0.3f}, {0, 0.2f, -1}));
  EXPECT_EQ(s.ball.owner, nullptr);
  EXPECT_FLOAT_EQ(p.currentAcceleration, 0);
  // The push clears the overlap, kPlayerRadius - 0.3, and adds a gap of 0.1. The normal's upward
  // 0.2 must not count: normalised with it, the push along z would be about 2% short, far beyond
  // the tolerance.
  EXPECT_NEAR(p.transform().position().z, -(kPlayerRadius - 0.3f + 0.1f), 1e-5f);
  EXPECT_NEAR(p.transform().position().x, 0, 1e-6f);
}

TEST(PlayerContacts, OnlyARunningPlayerIsPushedOutOfAnother) {
  for (float acceleration : {0.0f, 0.5f}) {
    PlayerScene s;
    Player& p = s.Home({0, 0, 0});
    Player& other = s.Away({0.7f, 0, 0});
    s.Begin();
    p.currentAcceleration = acceleration;
    p.OnCollisionEnter(ContactWith(other.gameObject(), {0.3f, 1, 0}, {-1, 0, 0}));
    // The same contact is tried standing and running. At acceleration 0 the player stays at x = 0;
    // at 0.5 it moves along the normal, to -x, by the overlap plus the gap of 0.1.
    EXPECT_NEAR(p.transform().position().x, acceleration > 0 ? -(kPlayerRadius - 0.3f + 0.1f) : 0, 1e-5f);
    EXPECT_FLOAT_EQ(p.currentAcceleration, acceleration);  // only the boards stop a player
  }
}

TEST(PlayerContacts, CapsuleComesBackOnceTheBallIsGone) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  s.Begin();
  auto* capsule = p.gameObject().GetComponent<engine::CapsuleCollider>();
  s.GiveBall(p);
  // The height is set by hand, so the first step shows that an owner's capsule is left alone. Only
  // the step after the ball has lost its owner brings back the 1.8 recorded at set-up.
  capsule->SetHeight(0.9f);  // the ball halves its carrier's capsule
  s.Step();
  EXPECT_FLOAT_EQ(capsule->height(), 0.9f);
  s.ball.owner = nullptr;
  s.Step();
  EXPECT_FLOAT_EQ(capsule->height(), 1.8f);
}

// The power widths fit 128 times the value in whole pixels, capped at 63: 0.3 gives 38.4, so 38,
// and a full 1 gives 63. The stamina widths fit 64 times the value: 0.3 gives 19.2, so 19, and 1
// gives the whole 64.
TEST(PlayerBarsTest, Widths) {
  struct Case {
    float value;
    int power, stamina;
  };
  for (const auto& [value, power, stamina] : {Case{0.3f, 38, 19}, Case{1, 63, 64}, Case{0.25f, 32, 16}, Case{0, 0, 0}}) {
    EXPECT_EQ(PlayerBars::ShotPowerWidth(value), power) << value;
    EXPECT_EQ(PlayerBars::StaminaWidth(value), stamina) << value;
  }
}

TEST(PlayerBarsTest, StaminaColourKeepsTheCurrentOneAtTheBandEdges) {
  // A colour that belongs to no band, so a kept colour cannot be mistaken for a chosen one. Above
  // 0.7 is green, below 0.4 is red and between them is a third colour; exactly 0.7 or 0.4 picks
  // none and returns what was passed in.
  const engine::Color current{0.1f, 0.2f, 0.3f, 1};
  EXPECT_EQ(PlayerBars::StaminaColour(0.71f, current), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(PlayerBars::StaminaColour(0.39f, current), (engine::Color{1, 0, 0, 1}));
  const engine::Color yellow = PlayerBars::StaminaColour(0.5f, current);
  EXPECT_NE(yellow, current);
  EXPECT_NE(yellow, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(PlayerBars::StaminaColour(0.7f, current), current);
  EXPECT_EQ(PlayerBars::StaminaColour(0.4f, current), current);
}

TEST(PlayerBarsTest, PowerBarMeasuresTheHoldWhileTheOwnerHoldsShoot) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  s.Begin();
  s.Control(p);
  p.state = State::CELEBRATION;  // keeps still
  s.GiveBall(p);
  s.ball.bShootButton = true;  // the shoot input, as the ball reads it
  s.ball.timeShootButtonPressed = 0.3f;
  s.Step();
  EXPECT_EQ(p.barPosition, 38);
  s.ball.bShootButton = false;  // let go: the bar is no longer measured
  // A hold of 0.1 would measure about 12, so a bar still at 38 shows that the new time was not
  // read.
  s.ball.timeShootButtonPressed = 0.1f;
  s.Step();
  EXPECT_EQ(p.barPosition, 38);
}

// The rectangle is compared exactly, so callers must repeat the arithmetic of the drawing. The
// result points into the draw list, so use it before the next step draws again; null means that no
// texture was drawn at that place and size.
const engine::UiDrawCommand* TextureDrawnAt(const engine::Rect& rect) {
  for (const auto& c : engine::UiDrawList::Commands()) {
    if (c.kind == engine::UiDrawKind::Texture && c.rect == rect) return &c;
  }
  return nullptr;
}

TEST(PlayerBarsTest, DrawsBothBarsOverTheControlledOwner) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  GameObject& eye = s.engine.scene().CreateGameObject("Camera");
  eye.SetTag(game::names::kMainCameraTag);
  eye.transform().SetPosition({0, 5, -10});
  auto& camera = eye.AddComponent<engine::Camera>();
  const auto power = std::make_shared<engine::Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
  const auto fitness = std::make_shared<engine::Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
  p.barTexture = power;
  p.barStaminaTexture = fitness;
  s.Begin();
  s.Control(p);
  p.state = State::CELEBRATION;
  s.GiveBall(p);
  p.stamina = 0.5f;
  // The step draws this 20 first and then measures 38 from the hold of 0.3. Two different widths
  // tell the drawn one from the measured one.
  p.barPosition = 20;
  s.ball.bShootButton = true;
  s.ball.timeShootButtonPressed = 0.3f;
  s.Step();

  // The head is read after the step, in the pose the bars were drawn over. Screen points count y
  // from the bottom and the drawing from the top, hence the subtraction from the screen height.
  const Vector3 head = p.headTransform->position();
  const Vector3 powerAt = camera.WorldToScreenPoint(head + Vector3(0, 0.8f, 0));
  const Vector3 fitnessAt = camera.WorldToScreenPoint(head + Vector3(0, 1, 0));
  const float screen = static_cast<float>(engine::Screen::height);
  // The power bar shows the width of the last drawing; the stamina bar is 0.5 × 64 wide.
  const auto* powerBar = TextureDrawnAt({powerAt.x - 30, screen - powerAt.y, 20, 10});
  const auto* fitnessBar = TextureDrawnAt({fitnessAt.x - 30, screen - fitnessAt.y, 32, 4});
  ASSERT_NE(powerBar, nullptr);
  ASSERT_NE(fitnessBar, nullptr);
  // A stamina of 0.5 lies inside the middle band, so the white passed in as the current colour
  // does not affect the result.
  EXPECT_EQ(fitnessBar->color, PlayerBars::StaminaColour(0.5f, engine::Color::White()));
  EXPECT_EQ(p.barPosition, 38);
}

TEST(PlayerBarsTest, NoBarsOverOtherPlayers) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  Player& mate = s.Home({5, 0, 0});
  GameObject& eye = s.engine.scene().CreateGameObject("Camera");
  eye.SetTag(game::names::kMainCameraTag);
  eye.transform().SetPosition({0, 3, -7});
  auto& camera = eye.AddComponent<engine::Camera>();
  p.barStaminaTexture = std::make_shared<engine::Texture>(1, 1, std::vector<uint8_t>{255, 255, 255, 255});
  s.Begin();
  s.ball.inputPlayer = &mate.gameObject();
  s.Step();
  // The place is worked out anew at each call, because the head can move between steps. The width
  // of 64 is that of full stamina. The later non-null result shows that the rectangle is the right
  // one, so the nulls mean a missing bar and not a missed lookup.
  auto staminaBarOfP = [&] {
    const Vector3 at = camera.WorldToScreenPoint(p.headTransform->position() + Vector3(0, 1, 0));
    return TextureDrawnAt({at.x - 30, static_cast<float>(engine::Screen::height) - at.y, 64, 4});
  };
  EXPECT_EQ(staminaBarOfP(), nullptr);
  s.GiveBall(p);  // the owner gets one too
  s.Step();
  EXPECT_NE(staminaBarOfP(), nullptr);
  s.core->end = true;  // and none once the result panel shows
  s.Step();
  EXPECT_EQ(staminaBarOfP(), nullptr);
}

}  // namespace
}  // namespace player_test
