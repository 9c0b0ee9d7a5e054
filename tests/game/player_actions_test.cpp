// Field player actions: the controlled player's buttons, the pass and its receiver, shots,
// the computer's attacker and chaser, and the tackle.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/PlayerScene.h"
#include "game/shared/Names.h"

namespace player_test {
namespace {

// One button has two meanings, chosen by whether the controlled player itself owns the ball. A
// mate's ball counts like an opponent's or a free one: the answer is a tackle.
TEST(PlayerControlled, PassButtonPassesWithTheBallAndTacklesWithout) {
  enum class Holder { Self, Mate, Opponent, Nobody };
  struct Case {
    Holder holder;
    State after;
    const char* clip;
  };
  for (const auto& [holder, after, clip] : {Case{Holder::Self, State::PASSING, "pass"},
                                            Case{Holder::Mate, State::TACKLE, "tackle"},
                                            Case{Holder::Opponent, State::TACKLE, "tackle"},
                                            Case{Holder::Nobody, State::TACKLE, "tackle"}}) {
    PlayerScene s;
    Player& p = s.Home({0, 0, 0});
    Player& mate = s.Home({5, 0, 0});
    Player& opponent = s.Away({-5, 0, 0});
    s.Begin();
    s.Control(p);
    if (holder == Holder::Self) s.GiveBall(p);
    if (holder == Holder::Mate) s.GiveBall(mate);
    if (holder == Holder::Opponent) s.GiveBall(opponent);
    s.ball.bPassButton = true;
    s.ball.pressiPhonePassButton = true;
    // A value other than zero, so that the check after a pass proves the shoot timer was reset.
    s.ball.timeShootButtonPressed = 0.2f;
    s.Step();
    EXPECT_EQ(p.state, after) << clip;
    EXPECT_TRUE(PlayerScene::Anim(p).IsPlaying(clip)) << clip;
    EXPECT_FALSE(s.ball.pressiPhonePassButton) << clip;
    if (holder == Holder::Self) {
      EXPECT_FLOAT_EQ(s.ball.timeShootButtonPressed, 0);
      EXPECT_TRUE(p.temporallyUnselectable);
    }
  }
}

// The bar picks the clip, with the change from "shoot" to "shoot2" somewhere above 20 and at most
// at 33. In the last case the bar is at 40 and the player has the ball, but a mate was the one
// pressing, so nothing is shot.
TEST(PlayerControlled, ShotNeedsTheOwnerToHaveHeldTheButton) {
  struct Case {
    bool heldBySelf;
    int bar;
    State after;
    const char* clip;
  };
  for (const auto& [heldBySelf, bar, after, clip] : {Case{true, 20, State::SHOOTING, "shoot"},
                                                     Case{true, 33, State::SHOOTING, "shoot2"},
                                                     Case{false, 40, State::CONTROLLING, nullptr}}) {
    PlayerScene s;
    Player& p = s.Home({0, 0, 0});
    Player& mate = s.Home({5, 0, 0});
    s.Begin();
    s.Control(p);
    s.GiveBall(p);
    s.ball.SetPlayerPressing(heldBySelf ? &p.gameObject() : &mate.gameObject());
    s.ball.pressiPhoneShootButtonEnded = true;
    p.barPosition = bar;
    s.Step();
    EXPECT_EQ(p.state, after) << bar;
    if (clip) {
      EXPECT_TRUE(PlayerScene::Anim(p).IsPlaying(clip));
      EXPECT_FALSE(s.ball.pressiPhoneShootButtonEnded);
    } else {
      EXPECT_TRUE(s.ball.pressiPhoneShootButtonEnded);  // waits for the right owner
    }
  }
}

// Only the ball's inputPlayer changes here. The player notices in its own step that it is no
// longer the one named there and leaves CONTROLLING by itself.
TEST(PlayerControlled, HandsOverWhenNoLongerTheInputPlayer) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  Player& mate = s.Home({5, 0, 0});
  s.Begin();
  s.Control(p);
  s.ball.inputPlayer = &mate.gameObject();
  s.Step();
  EXPECT_EQ(p.state, State::MOVE_AUTOMATIC);
}

TEST(PlayerControlled, StickSteersAlongTheCameraAxesAndCarryingSlows) {
  for (bool carrying : {false, true}) {
    PlayerScene s;
    Player& p = s.Home({0, 0, 0});
    s.Begin();
    s.inGame.transform().SetEulerAngles({0, 90, 0});  // the camera looks along +x
    s.Control(p);
    s.ball.fVertical = 1;
    // The player starts out facing +z and needs time to swing round to +x. The speed is measured
    // only after the turn, and the ball is handed over after it too, so both runs turn alike.
    s.Step(90);
    EXPECT_GT(p.transform().forward().x, 0.99f) << carrying;
    if (carrying) s.GiveBall(p);
    p.currentAcceleration = 1;
    s.Step();
    // The velocity is a distance per frame: 6 units a second at full acceleration, 4.2 with the
    // ball. The acceleration is read back after the step because the step may have changed the 1
    // set above.
    const float expected = 6 * kFrame * (carrying ? 0.7f : 1) * p.currentAcceleration;
    EXPECT_NEAR(glm::length(p.actualVelocityPlayer), expected, 1e-4f) << carrying;
  }
}

// The base scene is complete before this member is initialised, so Home can already be called
// here. The passer is thus the first player added, at the origin and facing +z, which is what
// "ahead" means in the tests below.
struct PassScene : PlayerScene {
  Player& Passer() { return *passer; }
  Player* passer = &Home({0, 0, 0});
};

// The angle decides, not the distance: the mate 9 units away but 3 degrees off beats the one under
// 3 units away at 45 degrees. The event is called directly, so no clip has to play first.
TEST(PlayerPass, ReceiverIsTheMateMostNearlyStraightAhead) {
  PassScene s;
  Player& nearOffLine = s.Home({2, 0, 2});   // 45 degrees off, nearest ahead
  Player& straight = s.Home({0.5f, 0, 9});   // about 3 degrees off
  s.Home({0, 0, -1.5f});                     // nearest of all, but behind
  s.Away({0, 0, 5});                         // straight ahead, but an opponent
  s.Begin();
  s.GiveBall(s.Passer());
  s.Passer()._eventPass();
  EXPECT_EQ(s.ball.inputPlayer, &straight.gameObject());
  EXPECT_EQ(straight.state, State::WAITING_FOR_PASS);
  EXPECT_EQ(straight.prevState, State::PREPARE_TO_KICK_OFF);  // the pass writes the state alone
  EXPECT_EQ(s.ball.passingDest, &straight.transform());
  EXPECT_TRUE(s.ball.isPassing);
  EXPECT_EQ(s.ball.owner, nullptr);
  EXPECT_EQ(nearOffLine.state, State::CELEBRATION);
}

// The cases fit 2.5 times the distance, held between 10 and 20: 3 would give 7.5 and is raised to
// 10, 6 gives 15, and 10 would give 25 and is cut to 20. For c = 15 the ball leaves at 3 upward
// and 18.75 forward.
TEST(PlayerPass, KickSpeedGrowsWithDistanceBetween10And20) {
  struct Case {
    float distance;  // from the ball to the receiver
    float c;
  };
  for (const auto& [distance, c] : {Case{3, 10}, Case{6, 15}, Case{10, 20}, Case{30, 20}}) {
    PassScene s;
    s.Begin();
    s.GiveBall(s.Passer());
    const Vector3 ball = s.ballObject.transform().position();
    // The distance counts from the ball, whose place is known only once the passer has it. The
    // receiver is therefore created after Begin, and its state and its entry in the passer's list
    // have to be set by hand.
    Player& receiver = s.Home({ball.x, ball.y, ball.z + distance});
    receiver.state = State::CELEBRATION;
    s.Passer().players.push_back(&receiver.gameObject());
    s.Passer()._eventPass();
    const Vector3 v = s.ballBody.velocity();
    EXPECT_NEAR(v.y, c / 5, 1e-3f) << distance;
    EXPECT_NEAR(v.z, c / 0.8f, 1e-3f) << distance;
    EXPECT_NEAR(v.x, 0, 1e-3f) << distance;
  }
}

TEST(PlayerPass, NobodyAheadLeavesTheBallFree) {
  PassScene s;
  s.Home({0, 0, -4});
  s.Begin();
  // Control makes the passer the input player first, so the null checked below shows that the pass
  // cleared it. The ball is let go without any speed.
  s.Control(s.Passer());
  s.GiveBall(s.Passer());
  s.Passer()._eventPass();
  EXPECT_EQ(s.ball.owner, nullptr);
  EXPECT_EQ(s.ball.inputPlayer, nullptr);
  EXPECT_FALSE(s.ball.isPassing);
  EXPECT_EQ(s.ballBody.velocity(), Vector3(0));
}

// Each of the three clip events must check that its own player has the ball, since a clip can
// reach its event after the ball has gone to someone else.
TEST(PlayerPass, EventWithoutTheBallKicksNothing) {
  PassScene s;
  Player& mate = s.Home({0, 0, 5});
  s.Begin();
  s.GiveBall(mate);
  s.Passer()._eventPass();
  s.Passer()._eventShoot();
  s.Passer()._eventTackle();
  EXPECT_EQ(s.ball.owner, &mate.gameObject());
  EXPECT_EQ(s.ballBody.velocity(), Vector3(0));
}

TEST(PlayerPass, ThePassClipKicksTheBallAtItsEvent) {
  PassScene s;
  Player& mate = s.Home({0, 0, 8});
  s.Begin();
  s.Control(s.Passer());
  s.GiveBall(s.Passer());
  s.ball.bPassButton = true;
  s.Step();
  s.ball.bPassButton = false;
  ASSERT_EQ(s.Passer().state, State::PASSING);
  // "pass" runs at speed 2, so its event at 0.5 s of clip time comes after 0.25 s.
  const int frames = s.FramesUntil([&] { return s.ball.owner == nullptr; }, 60);
  EXPECT_NEAR(frames * kFrame, 0.25f, 2 * kFrame);
  EXPECT_EQ(s.ball.inputPlayer, &mate.gameObject());
  // The weakest pass has c = 10, which is 12.5 forward, so 12 holds for a kick at any distance and
  // leaves a little for what the ball loses in the frame.
  EXPECT_GT(s.ballBody.velocity().z, 12);
  // When the clip ends the passer goes back to positioning itself.
  EXPECT_GT(s.FramesUntil([&] { return s.Passer().state == State::MOVE_AUTOMATIC; }, 120), 0);
}

// No clip is playing, so the first step already counts as the end of the pass. The owner is
// cleared without asking who it is, and the mate loses the ball.
TEST(PlayerPass, EndOfThePassClipFreesTheBallWhoeverHasIt) {
  PassScene s;
  Player& mate = s.Home({0, 0, 5});
  s.Begin();
  s.GiveBall(mate);
  s.Passer().state = State::PASSING;  // its clip has already ended
  s.Step();
  EXPECT_EQ(s.ball.owner, nullptr);
  EXPECT_EQ(s.Passer().state, State::MOVE_AUTOMATIC);
}

TEST(PlayerShot, ShotClipEndRestoresTheCapsuleAndTheShootTimer) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  s.Begin();
  auto* capsule = p.gameObject().GetComponent<engine::CapsuleCollider>();
  s.GiveBall(p);
  p.state = State::SHOOTING;
  PlayerScene::Anim(p).Play("shoot2");
  // Half the standing height of 1.8, and a timer that is not zero: both must be put back when the
  // clip ends, not at the kick.
  capsule->SetHeight(0.9f);
  s.ball.timeShootButtonPressed = 0.4f;
  s.Step();
  EXPECT_EQ(p.state, State::SHOOTING);
  // "shoot2" at speed 3 kicks at 1.3 s of clip time; the state ends with the clip.
  ASSERT_GT(s.FramesUntil([&] { return s.ball.owner == nullptr; }, 240), 0);
  EXPECT_NEAR(glm::length(engine::Vector2(s.ballBody.velocity().x, s.ballBody.velocity().z)), 25, 1e-3f);
  ASSERT_GT(s.FramesUntil([&] { return p.state == State::MOVE_AUTOMATIC; }, 240), 0);
  EXPECT_FLOAT_EQ(s.ball.timeShootButtonPressed, 0);
  EXPECT_FLOAT_EQ(capsule->height(), 1.8f);
}

TEST(PlayerShot, HomeShotsAreFullPowerAwayShotsNearly) {
  for (const char* tag : {game::names::kHomePlayerTag, game::names::kAwayPlayerTag}) {
    // The aim error, and for away players the power, vary from shot to shot, so the shot is
    // repeated in fresh scenes and checked against ranges instead of single values.
    for (int i = 0; i < 5; ++i) {
      PlayerScene s;
      Player& p = s.Add(tag, {0, 0, 0});
      s.Begin();
      s.GiveBall(p);
      p.barPosition = 50;
      p._eventShoot();
      const Vector3 v = s.ballBody.velocity();
      // Power is the horizontal speed alone. The upward part has its own range, from 4 to half the
      // power, so at most 12.5 for a shot of 25.
      const float power = std::hypot(v.x, v.z);
      const float yaw = glm::degrees(std::atan2(v.x, v.z));
      if (std::string(tag) == game::names::kHomePlayerTag) {
        EXPECT_NEAR(power, 25, 1e-3f);
        EXPECT_EQ(p.barPosition, 0);
      } else {
        EXPECT_GE(power, 24 - 1e-3f);
        EXPECT_LE(power, 25 + 1e-3f);
        EXPECT_EQ(p.barPosition, 50);
      }
      EXPECT_GE(v.y, 4 - 1e-3f);
      EXPECT_LE(v.y, power * 0.5f + 1e-3f);
      EXPECT_LE(std::abs(yaw), 5 + 1e-3f);  // the aim error
      EXPECT_EQ(s.ball.owner, nullptr);
    }
  }
}

// A home player's bar is emptied even when there is nothing to kick; otherwise the 40 would still
// be there for the next shot.
TEST(PlayerShot, ShotEventWithoutTheBallEmptiesTheBar) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  s.Begin();
  p.barPosition = 40;
  p._eventShoot();
  EXPECT_EQ(p.barPosition, 0);
}

// The goal on the north line facing back down the pitch, so its own z grows toward the attacker.
constexpr float kGoalLine = game::matchpieces::kHalfLength;

struct AttackScene : PlayerScene {
  // The goal member is declared further down but is initialised before this body runs, so it can
  // be placed here.
  AttackScene() {
    goal.transform().SetPosition({0, 0, kGoalLine});
    goal.transform().SetEulerAngles({0, 180, 0});
  }
  Player& Attacker(Vector3 at, float yaw = 0) {
    Player& p = Away(at, yaw);
    p.goalPosition = &goal.transform();
    return p;
  }
  // The range is set after Begin so that nothing done at the start can replace it. A single step
  // then lets the attacker decide.
  void Attack(Player& p, float range) {
    Begin();
    p.randomDistanceToShoot = range;
    GiveBall(p);
    p.state = State::OPONENT_ATTACK;
    Step();
  }
  GameObject& goal = engine.scene().CreateGameObject("Goal");
};

// With a range of 9, each refused case breaks one rule: 9.5 is too far, 30 degrees is too much of
// a turn, 3.5 is too close, and beyond the line the goal lies behind.
TEST(PlayerAttacker, ShootsOnlyInRangeFacingTheGoalAndClearOfTheLine) {
  struct Case {
    const char* name;
    Vector3 at;
    float yaw;
    bool shoots;
  };
  const Case cases[] = {
      {"in range, facing", {0, 0, kGoalLine - 8}, 0, true},
      {"beyond the range", {0, 0, kGoalLine - 9.5f}, 0, false},
      {"turned away 30 degrees", {0, 0, kGoalLine - 7}, 30, false},
      {"too near the line", {0, 0, kGoalLine - 3.5f}, 0, false},
      {"past the goal", {0, 0, kGoalLine + 5}, 0, false},
  };
  for (const auto& c : cases) {
    AttackScene s;
    Player& p = s.Attacker(c.at, c.yaw);
    s.Attack(p, 9);
    EXPECT_EQ(p.state == State::SHOOTING, c.shoots) << c.name;
    if (!c.shoots) continue;
    EXPECT_GE(p.randomDistanceToShoot, 7) << c.name;
    EXPECT_LE(p.randomDistanceToShoot, 10) << c.name;
    // The range is drawn anew, between 7 and 10, before the clip is chosen, and the new value
    // picks it: 8.5 plays "shoot2", 7.5 plays "shoot". Choosing by the old 9 would play "shoot2"
    // every time.
    EXPECT_TRUE(PlayerScene::Anim(p).IsPlaying(p.randomDistanceToShoot > 8 ? "shoot2" : "shoot")) << c.name;
    EXPECT_TRUE(p.temporallyUnselectable) << c.name;
  }
}

// Half a unit from the line the attacker passes without looking for a mate, unlike the pass by
// timer in the next test.
TEST(PlayerAttacker, PassesAtTheGoalsPlaneEvenWithNobodyAhead) {
  AttackScene s;
  Player& p = s.Attacker({2, 0, kGoalLine - 0.5f});
  s.Attack(p, 9);
  EXPECT_EQ(p.state, State::PASSING);
  EXPECT_EQ(p.prevState, State::OPONENT_ATTACK);
  EXPECT_TRUE(PlayerScene::Anim(p).IsPlaying("pass"));
  EXPECT_GE(p.timeToPass, 1);
  EXPECT_LE(p.timeToPass, 3);
  // Nobody ahead: the kick leaves the ball free.
  EXPECT_GT(s.FramesUntil([&] { return s.ball.owner == nullptr; }, 60), 0);
  EXPECT_NEAR(glm::length(s.ballBody.velocity()), 0, 1e-4f);
}

TEST(PlayerAttacker, PassTimerPassesOnlyToSomeoneAhead) {
  for (bool mateAhead : {true, false}) {
    AttackScene s;
    Player& p = s.Attacker({0, 0, 0});
    s.Away({3, 0, mateAhead ? 6.0f : -6.0f});
    s.Begin();
    p.randomDistanceToShoot = 9;
    s.GiveBall(p);
    p.state = State::OPONENT_ATTACK;
    // Less than one frame, so the timer runs out in the very next step.
    p.timeToPass = 0.01f;
    s.Step();
    EXPECT_EQ(p.state == State::PASSING, mateAhead);
    EXPECT_GE(p.timeToPass, 1);  // redrawn either way
    // An away player's own mates are in the list called oponents, so that is the one to search for
    // a receiver.
    EXPECT_EQ(p.SomeoneInFront(p.oponents), mateAhead);
  }
}

struct ChaseScene : PlayerScene {
  // The home carrier at the centre spot, attacking the away keeper's goal to the north.
  Player& carrier = Home({0, 0, 0});
  // Just over 4 units to the goal side of the carrier, so the chaser starts where it would wait
  // and need not run there first.
  Player& chaser = Away({0.4f, 0, 4.4f});
  void Start() {
    Begin();
    GiveBall(carrier);
    chaser.state = State::STOLE_BALL;
  }
};

TEST(PlayerChaser, WaitsGoalSideThenGoesForTheBallAndTackles) {
  ChaseScene s;
  s.Start();
  s.chaser.stamina = 0.5f;
  s.Step(60);
  // Standing 4 goal-side of the carrier (its spot rounds onto the target), recovering.
  EXPECT_NEAR(s.chaser.transform().position().z, 4.4f, 1e-4f);
  EXPECT_TRUE(PlayerScene::Anim(s.chaser).IsPlaying("alert"));
  EXPECT_FLOAT_EQ(s.chaser.currentAcceleration, 0);
  EXPECT_GT(s.chaser.stamina, 1 - 1e-4f);
  EXPECT_NEAR(s.chaser.timeToWaitStole, 1, 2 * kFrame);
  // Together with the first 60 frames this makes 170, about 2.8 seconds, just short of the 3
  // seconds the chaser waits.
  s.Step(110);
  EXPECT_NEAR(s.chaser.transform().position().z, 4.4f, 1e-4f);
  // After 3 s it runs at the ball and, once the ball is just ahead, tackles.
  const int frames = s.FramesUntil([&] { return s.chaser.state == State::TACKLE; }, 600);
  ASSERT_GT(frames, 0);
  EXPECT_LT(s.chaser.transform().position().z, 2);
  EXPECT_GT(s.chaser.transform().position().z, 0.8f);
  EXPECT_FLOAT_EQ(s.chaser.timeToWaitStole, 0);
  EXPECT_TRUE(PlayerScene::Anim(s.chaser).IsPlaying("tackle"));
}

// With an owner on the ball the chaser would spend these same 60 frames waiting at 4.4; without
// one it sets off at once.
TEST(PlayerChaser, GoesStraightForALooseBall) {
  ChaseScene s;
  s.Start();
  s.ball.owner = nullptr;
  s.PutBall({0.4f, kBallRadius, 12});
  s.Step(60);
  EXPECT_GT(s.chaser.transform().position().z, 6);
}

TEST(PlayerTackle, SlidesThenClearsTheWonBallAndResumes) {
  struct Case {
    const char* tag;
    State after;
    bool losesStamina;
  };
  for (const auto& [tag, after, losesStamina] : {Case{game::names::kHomePlayerTag, State::MOVE_AUTOMATIC, false},
                                                 Case{game::names::kAwayPlayerTag, State::STOLE_BALL, true}}) {
    PlayerScene s;
    Player& p = s.Add(tag, {0, 0, 0});
    s.Begin();
    p.currentAcceleration = 0.2f;  // the slide starts at least at half speed
    p.state = State::TACKLE;
    PlayerScene::Anim(p).Play("tackle");
    s.Step();
    // Half speed is about 0.083 units in the first frame. The 0.2 set above would give only 0.033,
    // which is outside the tolerance, so the check proves that the speed was raised.
    EXPECT_NEAR(p.transform().position().z, 10 * 0.5f * kFrame, 0.02f) << tag;
    s.GiveBall(p);  // won by contact during the slide
    const int kick = s.FramesUntil([&] { return s.ball.owner == nullptr; }, 120);
    // The extra frame is the step taken before the ball was given, which already moved the clip
    // on.
    EXPECT_NEAR((kick + 1) * kFrame, 0.25f, 2 * kFrame) << tag;  // "tackle" at speed 2, event at 0.5
    EXPECT_GT(s.ballBody.velocity().y, 1) << tag;
    EXPECT_GT(s.ballBody.velocity().z, 1) << tag;
    ASSERT_GT(s.FramesUntil([&] { return p.state != State::TACKLE; }, 120), 0) << tag;
    // The side decides what follows: a home player goes back to positioning itself, an away player
    // goes on chasing and has paid for the tackle with stamina.
    EXPECT_EQ(p.state, after) << tag;
    EXPECT_EQ(p.stamina < 1, losesStamina) << tag;
  }
}

}  // namespace
}  // namespace player_test
