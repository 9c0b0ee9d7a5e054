// Field player: set-up, the pass-wait timer, roaming and running back, turning, the home-spot
// shift and the end of the match.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/PlayerScene.h"
#include "engine/render/ParticleSystem.h"
#include "game/shared/Names.h"

namespace player_test {
namespace {

// Two players are needed to show that each has clips of its own: if they shared them, the second
// set-up would leave two events on a clip. The size is asserted first because events[0] is read
// next.
TEST(PlayerSetUp, KickEventsAreAddedOnceToEachPlayersClips) {
  PlayerScene s;
  Player& first = s.Home({0, 0, 0});
  Player& second = s.Home({5, 0, 0});
  s.Begin();
  struct Expected {
    const char* clip;
    float time;
    const char* operation;
  };
  for (const auto& [clip, time, operation] : {Expected{"tackle", 0.5f, "_eventTackle"}, Expected{"shoot", 0.4f, "_eventShoot"},
                                               Expected{"shoot2", 1.3f, "_eventShoot"}, Expected{"pass", 0.5f, "_eventPass"}}) {
    for (Player* p : {&first, &second}) {
      const auto& events = PlayerScene::Anim(*p).GetClip(clip)->events;
      ASSERT_EQ(events.size(), 1u) << clip;
      EXPECT_FLOAT_EQ(events[0].time, time) << clip;
      EXPECT_EQ(events[0].function, operation) << clip;
    }
  }
}

// The value 7 names no level and leaves both factors at 0, so a computer player gets no run speed
// from an unknown difficulty. The shooting distance is random, so only its range of 7 to 10 is
// checked.
TEST(PlayerSetUp, DifficultySetsTheComputerRunFactors) {
  struct Case {
    game::CoreGame::LevelOfDifficulty level;
    float attack, chase;
  };
  using L = game::CoreGame::LevelOfDifficulty;
  for (const auto& [level, attack, chase] : {Case{L::EASY, 2, 2}, Case{L::MEDIUM, 5, 4.5f}, Case{L::HARD, 6, 5.5f},
                                             Case{static_cast<L>(7), 0, 0}}) {
    PlayerScene s;
    s.core->difficulty = level;
    Player& p = s.Away({0, 0, 0});
    s.Begin();
    EXPECT_FLOAT_EQ(p.speedOfOponentAttack, attack);
    EXPECT_FLOAT_EQ(p.speedOfOponent, chase);
    EXPECT_GE(p.randomDistanceToShoot, 7);
    EXPECT_LE(p.randomDistanceToShoot, 10);
  }
}

TEST(PlayerSetUp, FindsHeadSidesAndHomeSpot) {
  PlayerScene s;
  Player& p = s.Home({3, 0.5f, -2});
  s.Away({0, 0, 4});
  s.Begin();
  ASSERT_NE(p.headTransform, nullptr);
  EXPECT_EQ(p.headTransform->gameObject().name(), "Bip001 Head");
  // The scene has a single home player, so this count of one is the player itself: the list of its
  // own side includes it.
  EXPECT_EQ(p.players.size(), 1u);
  EXPECT_EQ(p.oponents.size(), 1u);
  // The starting place becomes the home spot, and its height, 0.5, is also kept apart in altura.
  // Tests that want another home spot must therefore set it after Begin.
  EXPECT_EQ(p.originalPosition, Vector3(3, 0.5f, -2));
  EXPECT_FLOAT_EQ(p.altura, 0.5f);
  EXPECT_FLOAT_EQ(p.originalCapsuleHeight, 1.8f);
  EXPECT_FLOAT_EQ(p.radiusCapsule, kPlayerRadius);
  EXPECT_EQ(p.core, &s.inGame);
}

// Counts the frames a wait lasts, from entering WAITING_FOR_PASS until the timer sends it away.
int WaitFrames(PlayerScene& s, Player& p, int maxFrames) {
  // The state is written directly, so the wait begins with whatever the timer still holds. The
  // caller's frame limit must exceed the longest wait expected.
  p.state = State::WAITING_FOR_PASS;
  return s.FramesUntil([&] { return p.state != State::WAITING_FOR_PASS; }, maxFrames);
}

TEST(PlayerPassWait, TimerCarriesOverBetweenWaits) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  s.Begin();
  // First wait: 1.2 s, then the ball arrives.
  p.state = State::WAITING_FOR_PASS;
  // At 60 frames a second, 72 frames are 1.2 s. With the 0.3 s expected of the second wait, the
  // timer starts at 1.5 s, not at the full period.
  s.Step(72);
  ASSERT_EQ(p.state, State::WAITING_FOR_PASS);
  p.state = State::CELEBRATION;
  // These 30 frames last 0.5 s, longer than the 0.3 s left, so a timer that ran outside a wait
  // would already have run out.
  s.Step(30);  // time outside a wait does not count
  // Second wait: only the 0.3 s left of the first.
  const int second = WaitFrames(s, p, 2000);
  EXPECT_NEAR(second * kFrame, 0.3f, 1.5f * kFrame);
  // Only the timeout refills the timer; a wait ended by a change of state leaves it as it was. The
  // 2000 frames allowed are about 33 s, ample for the 10 s wait that follows.
  EXPECT_FLOAT_EQ(p.timeToFinishWaitForPass, p.periodTimeToFinishWaitForPass);
  // After a timeout the next wait can last the full 10 s.
  const int third = WaitFrames(s, p, 2000);
  EXPECT_NEAR(third * kFrame, 10.0f, 1.5f * kFrame);
}

TEST(PlayerPassWait, WaiterTurnsTowardTheBallAndRests) {
  for (float side : {1.0f, -1.0f}) {
    PlayerScene s;
    Player& p = s.Home({0, 0, 0});
    s.PutBall({side * 5, kBallRadius, 0});
    s.Begin();
    p.state = State::WAITING_FOR_PASS;
    s.Step(6);
    // 180 degrees a second toward the ball's side.
    EXPECT_NEAR(std::sin(glm::radians(p.transform().eulerAngles().y)), std::sin(glm::radians(side * 18)), 1e-3f);
    EXPECT_TRUE(PlayerScene::Anim(p).IsPlaying("rest"));
  }
}

TEST(PlayerRoaming, ExactlyAtTheRadiusRoamsBeyondRunsBack) {
  struct Case {
    float distance;
    bool runsBack;
  };
  for (const auto& [distance, runsBack] : {Case{20, false}, Case{20.5f, true}}) {
    PlayerScene s;
    // Facing away from home, with the ball beyond it: roaming targets the edge of the circle
    // toward the ball, which is where the player already is, so a roamer stands.
    const Vector3 home{0, 0, -14};
    Player& p = s.Home(home + Vector3{0, 0, distance});
    s.PutBall({0, kBallRadius, 26});
    s.Begin();
    // Begin has taken the player's starting place as its home spot, so the real one is set
    // afterwards. With home at z = -14 the player stands at z = 6, exactly on the circle of radius
    // 20, or at 6.5, just outside it.
    p.initialPosition = p.originalPosition = home;
    p.state = State::MOVE_AUTOMATIC;
    s.Step(30);
    const Vector3 fromHome = p.transform().position() - home;
    const float now = glm::length(fromHome);
    const float facingHome = glm::dot(p.transform().forward(), -engine::Normalized(fromHome));
    if (runsBack) {
      EXPECT_GT(facingHome, 0.8f) << distance;
      EXPECT_LT(now, distance) << distance;
      EXPECT_TRUE(PlayerScene::Anim(p).IsPlaying("running"));
    } else {
      // A dot product of -1 means the player still faces straight away from home, as it started:
      // the roamer has neither turned nor moved.
      EXPECT_NEAR(facingHome, -1, 1e-4f);
      EXPECT_NEAR(now, distance, 1e-3f);
      EXPECT_TRUE(PlayerScene::Anim(p).IsPlaying("rest"));
    }
  }
}

TEST(PlayerRoaming, RunsOutToTheCircleTowardTheBall) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  s.PutBall({0, kBallRadius, 26});
  s.Begin();
  p.state = State::MOVE_AUTOMATIC;
  // The ball at z = 26 is beyond the circle, so the target is the circle's edge at z = 20. The 300
  // frames give the player 5 s to get there.
  s.Step(300);
  // The home spot stays put while the ball is loose; the player ends near the circle's edge.
  EXPECT_NEAR(p.transform().position().z, 20, 2);
  EXPECT_EQ(p.initialPosition, Vector3(0, 0, 0));
}

TEST(PlayerRoaming, DustTrailWhileRunningOnly) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  s.Begin();
  ASSERT_NE(p.smoke, nullptr);
  const engine::ParticleSystem& trail = *p.smoke;
  EXPECT_FALSE(trail.isPlaying());  // celebrating stands still
  p.state = State::MOVE_AUTOMATIC;
  s.Step(10);
  EXPECT_TRUE(trail.isPlaying());  // running out toward the far ball
  p.state = State::WAITING_FOR_PASS;
  s.Step();
  EXPECT_FALSE(trail.isPlaying());
}

// Each call turns by a quarter of the angle to the target, times the frame time, times 15. For a
// target at 90 degrees that is 22.5 × 0.02 × 15 = 6.75 degrees. The acceleration loses the quarter
// angle's share of 180, so 0.8 becomes 0.8 × 0.875 = 0.7; a target straight behind leaves 0.6.
TEST(PlayerTurning, TurnsTowardTheTargetAndBrakes) {
  struct Case {
    Vector3 target;
    float angle;  // a = a quarter of the angle to the target
    float keptAcceleration;
  };
  for (const auto& [target, angle, kept] : {Case{{0, 0, -5}, -45, 0.75f},  // straight behind: to the left
                                            Case{{5, 0, 0}, 22.5f, 1 - 22.5f / 180},
                                            Case{{-5, 0, 0}, -22.5f, 1 - 22.5f / 180},
                                            Case{{0, 0, 5}, 0, 1}}) {
    PlayerScene s;
    Player& p = s.Home({0, 0, 0});
    s.Begin();
    p.currentAcceleration = 0.8f;
    // The turn is called directly, outside a step, so the frame time it scales by has to be set by
    // hand.
    engine::Time::deltaTime = 0.02f;
    p.TurnControlPlayer(target);
    EXPECT_NEAR(p.currentAcceleration, 0.8f * kept, 1e-5f);
    // atan2 of x over z gives a signed heading from +z, positive to the right, which tells a left
    // turn from a right one.
    const float turned = glm::degrees(std::atan2(p.transform().forward().x, p.transform().forward().z));
    EXPECT_NEAR(turned, angle * 0.02f * 15, 1e-3f);
  }
}

TEST(PlayerStamina, RecoversOnlyWhileStandingAndStaysInRange) {
  PlayerScene s;
  Player& p = s.Away({0, 0, 0});
  s.Begin();
  p.stamina = 0.1f;
  s.Step();
  // One frame recovers about 0.0015, so the exact 0.3 shows that the floor is applied last: raised
  // first and recovered afterwards, the value would be about 0.3015.
  EXPECT_FLOAT_EQ(p.stamina, 0.3f);  // the floor
  p.stamina = 0.5f;
  s.Step(60);
  // Sixty frames are one second, so a standing player regains 0.09 a second.
  EXPECT_NEAR(p.stamina, 0.59f, 0.002f);
  p.stamina = 0.5f;
  p.currentAcceleration = 1;  // running: no recovery
  s.Step();
  EXPECT_FLOAT_EQ(p.stamina, 0.5f);
}

TEST(PlayerRunningClip, QuickensWithTheAccelerationOnEveryFigure) {
  PlayerScene s;
  Player& p = s.Away({0, 0, 0});
  s.Begin();
  auto& animation = *p.gameObject().GetComponent<engine::Animation>();
  for (const float acceleration : {0.8f, 0.3f}) {
    p.currentAcceleration = acceleration;
    s.Step();
    // The step may change the acceleration itself, so the expected speed uses the value left after
    // it and not the one set above.
    EXPECT_FLOAT_EQ(animation["running"]->speed, p.currentAcceleration + game::actor::kRunningBaseSpeed);
  }
}

TEST(FigureClipState, FoundOnceYetFollowsAClipAddedLaterAndAnotherAnimation) {
  engine::Engine engine;
  const auto figure = [&](const char* name) -> engine::Animation& {
    return engine.scene().CreateGameObject(name).AddComponent<engine::Animation>();
  };
  const auto clip = [](const char* name) {
    auto c = std::make_shared<engine::AnimationClip>();
    c->name = name;
    c->length = 1;
    c->wrapMode = engine::WrapMode::Loop;
    return c;
  };
  engine::Animation& first = figure("first");
  // The finder holds only a clip name and is given the animation at each call. A failed lookup
  // must not be remembered, or the clip added below would never be found.
  const game::actor::ClipState running("running");
  EXPECT_EQ(running.Of(&first), nullptr);  // no such clip yet
  EXPECT_FALSE(running.IsPlaying(&first));
  first.AddClip(clip("walk"));
  first.AddClip(clip("running"));
  ASSERT_EQ(running.Of(&first), first["running"]);
  first.Play("running");
  EXPECT_TRUE(running.IsPlaying(&first));
  first.AddClip(clip("rest"));     // more clips: the state found stays the clip's
  first.AddClip(clip("running"));  // the clip replaced under its name
  // The speed is set through the finder and read back through the animation by name, so a state
  // left over from the replaced clip would fail the next check.
  game::actor::SetRunningSpeed(running.Of(&first), 0.25f);
  EXPECT_FLOAT_EQ(first["running"]->speed, 0.25f + game::actor::kRunningBaseSpeed);
  first.Play("walk");
  EXPECT_FALSE(running.IsPlaying(&first));

  engine::Animation& second = figure("second");
  second.AddClip(clip("running"));
  // The same finder, used on the first figure until now, must return the second figure's own
  // state. A state remembered without its animation would drive the wrong figure.
  EXPECT_EQ(running.Of(&second), second["running"]);
  EXPECT_EQ(running.Of(nullptr), nullptr);
}

struct ShiftCase {
  const char* name;
  const char* playerTag;
  game::TypePlayer role;
  const char* carrierTag;  // nullptr: the ball is loose
  float stamina;
  float expectedZ;  // the carrier stands at z = 10 facing +z; the start spot is z = 0
};

// With the carrier at z = 10, an attacker's spot goes to 10 + 5 = 15, a middler's to 10 + 2 = 12
// and a defender's to 10 - 2 = 8. The home defender in the first row still gets 15, because home
// players are turned into attackers. When the other side has the ball, or nobody has it, the spot
// goes back to the start.
TEST(PlayerHomeSpot, ShiftsWithPossession) {
  const ShiftCase cases[] = {
      {"home mate carries", game::names::kHomePlayerTag, game::TypePlayer::DEFENDER, game::names::kHomePlayerTag, 1,
       15},
      {"away attacker", game::names::kAwayPlayerTag, game::TypePlayer::ATTACKER, game::names::kAwayPlayerTag, 1, 15},
      {"away middler", game::names::kAwayPlayerTag, game::TypePlayer::MIDDLER, game::names::kAwayPlayerTag, 1, 12},
      {"away defender", game::names::kAwayPlayerTag, game::TypePlayer::DEFENDER, game::names::kAwayPlayerTag, 1, 8},
      {"other side has it", game::names::kHomePlayerTag, game::TypePlayer::ATTACKER, game::names::kAwayPlayerTag, 1, 0},
      {"loose ball", game::names::kHomePlayerTag, game::TypePlayer::ATTACKER, nullptr, 1, 0},
      {"tired holds its spot", game::names::kAwayPlayerTag, game::TypePlayer::ATTACKER, game::names::kAwayPlayerTag,
       0.5f, 3},
  };
  for (const auto& c : cases) {
    PlayerScene s;
    Player& p = s.Add(c.playerTag, {4, 0, 0});
    Player* carrier = c.carrierTag ? &s.Add(c.carrierTag, {-4, 0, 10}) : nullptr;
    s.Begin();
    p.type = c.role;
    p.stamina = c.stamina;
    // The 3 differs from the starting z of 0, so going back to the start can be told from staying
    // put: the tired player keeps 3 while the loose ball gives 0.
    p.initialPosition = {4, 0, 3};
    if (carrier) s.GiveBall(*carrier);
    s.Step();
    EXPECT_NEAR(p.initialPosition.z, c.expectedZ, 1e-4f) << c.name;
    // Only z follows the carrier: it stands at x = -4, yet the spot keeps its own x of 4.
    EXPECT_FLOAT_EQ(p.initialPosition.x, 4) << c.name;
  }
}

TEST(PlayerHomeSpot, HomePlayersBecomeAttackers) {
  PlayerScene s;
  Player& home = s.Home({0, 0, 0});
  Player& away = s.Away({5, 0, 0});
  s.Begin();
  home.type = away.type = game::TypePlayer::DEFENDER;
  // Both start as defenders and take the same step, so the change in one and not in the other
  // comes from their side.
  s.Step();
  EXPECT_EQ(home.type, game::TypePlayer::ATTACKER);
  EXPECT_EQ(away.type, game::TypePlayer::DEFENDER);
}

TEST(PlayerAfterUpdate, HeldUprightAtItsHeight) {
  PlayerScene s;
  Player& p = s.Home({0, 0, 0});
  s.Begin();
  p.transform().SetPosition({1, 3, 2});
  // The pitch of 20 and the roll of 10 must go while the yaw of 30 stays, so the player is set
  // upright without losing its facing. The height of 3 goes back to the starting 0.
  p.transform().SetEulerAngles({20, 30, 10});
  s.Step();
  EXPECT_NEAR(p.transform().position().y, 0, 1e-5f);
  EXPECT_NEAR(p.transform().up().y, 1, 1e-5f);
  EXPECT_NEAR(p.transform().eulerAngles().y, 30, 0.5f);
}

TEST(PlayerAfterUpdate, HeadLooksAtABallAheadExceptWhileChasing) {
  struct Case {
    Vector3 ball;
    State state;
    bool turns;
  };
  for (const auto& [ball, state, turns] : {Case{{6, kBallRadius, 8}, State::CELEBRATION, true},
                                           Case{{6, kBallRadius, 0.5f}, State::CELEBRATION, false},  // not 1 ahead
                                           Case{{6, kBallRadius, 8}, State::STOLE_BALL, false}}) {
    PlayerScene s;
    Player& p = s.Away({0, 0, 0});
    s.Begin(State::PREPARE_TO_KICK_OFF);  // faces the far ball, which then moves
    p.state = state;
    // With a run factor of 0 the chaser stays where it is, so the ball is still ahead of it and
    // only the state can keep the head from turning.
    p.speedOfOponent = 0;  // a chaser that stays put
    s.PutBall(ball);
    s.Step();
    // The aim is a point one unit above the ball, seen from the head.
    const Vector3 look = s.ballObject.transform().position() + engine::kVectorUp - p.headTransform->position();
    // The head's initial rotation is multiplied in on the right, which applies it before the look
    // direction; the other order would give a different pose.
    const engine::Quaternion aimed = engine::LookRotation(look) * p.initialRotation;
    const Vector3 e = engine::QuaternionToEuler(aimed);
    // The aim's first two angles are kept and the third is fixed at -90, so the expected pose is
    // not the plain look rotation.
    const engine::Quaternion expected = engine::EulerToQuaternion({e.x, e.y, -90});
    // A quaternion and its negative stand for the same rotation, so the sign of the dot product is
    // dropped; a value near 1 means the same pose.
    const float dot = std::abs(glm::dot(p.headTransform->rotation(), expected));
    EXPECT_EQ(dot > 1 - 1e-4f, turns) << ball.z << " " << static_cast<int>(state);
  }
}

TEST(PlayerEndOfMatch, OnlyTheWinnersCelebrate) {
  struct Case {
    int local, visiting;
    bool homeWins, awayWins;
  };
  for (const auto& [local, visiting, homeWins, awayWins] :
       {Case{2, 1, true, false}, Case{0, 3, false, true}, Case{1, 1, false, false}}) {
    PlayerScene s;
    Player& home = s.Home({0, 0, 0});
    Player& away = s.Away({5, 0, 0});
    // MOVE_AUTOMATIC would normally make the players run, so an unchanged position shows that the
    // end of the match stops them.
    s.Begin(State::MOVE_AUTOMATIC);
    s.core->end = true;
    s.core->score_local = local;
    s.core->score_visiting = visiting;
    const Vector3 before = home.transform().position();
    s.Step(10);
    EXPECT_EQ(PlayerScene::Anim(home).IsPlaying("win"), homeWins);
    EXPECT_EQ(PlayerScene::Anim(away).IsPlaying("win"), awayWins);
    // The comparison is exact, with no tolerance, and covers the home player as winner at 2:1, as
    // loser at 0:3 and in the 1:1 draw, where neither side plays the win clip.
    EXPECT_EQ(home.transform().position(), before);
  }
}

}  // namespace
}  // namespace player_test
