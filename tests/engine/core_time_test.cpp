// Fixed steps, the time scale, delayed calls and routines on game and real time.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Routine;
using engine::Time;

// Records what the engine calls on a component: fixed steps, a named operation, and coroutines
// waiting on game time, real time or the next frame.
class Counter : public Component {
 public:
  Counter() {
    // Invoke finds the operation by this string, so the name here and in the tests must match.
    DefineOperation("Tick", [this] { ++ticks; });
  }
  void FixedUpdate() override { ++fixedSteps; }
  Routine WaitGame(double s) {
    co_await engine::Wait(s);
    gameDone = true;
  }
  Routine WaitReal(double s) {
    co_await engine::WaitRealtime(s);
    realDone = true;
  }
  Routine EveryFrame() {
    for (;;) {
      // Counting comes before the wait, so starting the routine already counts one.
      ++frames;
      co_await engine::NextFrame();
    }
  }
  int fixedSteps = 0, ticks = 0, frames = 0;
  bool gameDone = false, realDone = false;
};

class TimeFixture : public ::testing::Test {
 protected:
  // Declared before counter, whose initialiser creates an object in this engine's scene; members
  // are initialised in declaration order.
  Engine engine_;
  Counter& counter = engine_.scene().CreateGameObject("c").AddComponent<Counter>();
};

struct FixedCase {
  float timeScale;
  int frames;
  int expectedSteps;
};

class FixedStepTest : public TimeFixture, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedStepTest, StepsFollowScaledTime) {
  Time::timeScale = GetParam().timeScale;
  for (int i = 0; i < GetParam().frames; ++i) engine_.Step(1.0f / 60.0f);
  EXPECT_EQ(counter.fixedSteps, GetParam().expectedSteps);
}

// Frames are 1/60 s of real time. At half speed 120 frames are 2 s real and 1 s of play, hence 50
// steps again. At 0.01 a second of frames gives 0.01 s of play, less than one step of 0.02.
INSTANTIATE_TEST_SUITE_P(TimeScales, FixedStepTest,
                         ::testing::Values(FixedCase{1, 60, 50},     // 1 s of play: 50 steps of 0.02
                                           FixedCase{0, 600, 0},     // paused: none at all
                                           FixedCase{0.5f, 120, 50}, // half speed: half as many per frame
                                           FixedCase{0.01f, 60, 0}));

TEST_F(TimeFixture, LongFramesAreCappedAtAThirdOfASecond) {
  engine_.Step(5.0f);
  EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 5.0f);
  // The capped third of a second holds 16 whole steps of 0.02 (0.32 s); the rest is too short for
  // a 17th.
  EXPECT_EQ(counter.fixedSteps, 16);
}

TEST_F(TimeFixture, DelayedCallsRunOnGameTimeAndStandStillWhilePaused) {
  engine_.Step();
  counter.Invoke("Tick", 0.5f);
  Time::timeScale = 0;
  // Two paused seconds add nothing to the 0.5 s delay. Afterwards 0.45 s of play is still short of
  // it, and 0.55 s is past it.
  engine_.RunFor(2.0);
  EXPECT_EQ(counter.ticks, 0);
  Time::timeScale = 1;
  engine_.RunFor(0.45);
  EXPECT_EQ(counter.ticks, 0);
  engine_.RunFor(0.1);
  EXPECT_EQ(counter.ticks, 1);
  engine_.RunFor(1.0);
  EXPECT_EQ(counter.ticks, 1) << "a delayed call runs once";
}

// The scene ticks only components that have had a delayed call or a routine: one that gets its
// first in the middle of the frame's ticking (from another's call), or from a component made
// later, is still on time.
TEST_F(TimeFixture, ACallMadeDuringTheTickingRunsOnTimeOnAComponentNeverTickedBefore) {
  auto& later = engine_.scene().CreateGameObject("later").AddComponent<Counter>();
  // Pass runs about 0.1 s in and sets Tick for 0.5 s after that, at about 0.6 s. The checks below
  // fall at 0.1, 0.55 and 0.65 s, so a call that came early or late by a tenth would show.
  counter.DefineOperation("Pass", [&later] { later.Invoke("Tick", 0.5f); });
  engine_.Step();
  counter.Invoke("Pass", 0.1f);
  engine_.RunFor(0.1);
  ASSERT_EQ(later.ticks, 0);
  engine_.RunFor(0.45);
  EXPECT_EQ(later.ticks, 0);
  engine_.RunFor(0.1);
  EXPECT_EQ(later.ticks, 1);
  auto& last = engine_.scene().CreateGameObject("last").AddComponent<Counter>();
  engine_.Step();
  // The start runs the first pass at once and the two steps add one each, making 3.
  last.StartRoutine(last.EveryFrame());
  engine_.Step();
  engine_.Step();
  EXPECT_EQ(last.frames, 3) << "a routine started on a component made later ticks every frame";
}

TEST_F(TimeFixture, RealTimeWaitsFinishWhilePausedGameWaitsDoNot) {
  engine_.Step();
  // Both waits start before the pause. The 1.1 s paused run completes only the real one; the game
  // wait still needs its full second once the scale is back to 1.
  counter.StartRoutine(counter.WaitGame(1.0));
  counter.StartRoutine(counter.WaitReal(1.0));
  Time::timeScale = 0;
  engine_.RunFor(1.1);
  EXPECT_TRUE(counter.realDone);
  EXPECT_FALSE(counter.gameDone);
  Time::timeScale = 1;
  engine_.RunFor(1.1);
  EXPECT_TRUE(counter.gameDone);
}

TEST_F(TimeFixture, RoutinesStopWhenTheirComponentIsDisabled) {
  engine_.Step();
  counter.StartRoutine(counter.EveryFrame());
  EXPECT_EQ(counter.frames, 1) << "a routine runs at once up to its first wait";
  engine_.Step();
  engine_.Step();
  EXPECT_EQ(counter.frames, 3);
  // Disabling ends the routine instead of suspending it, which is why the running count drops to
  // zero.
  counter.SetEnabled(false);
  engine_.Step();
  EXPECT_EQ(counter.frames, 3);
  EXPECT_EQ(counter.runningRoutines(), 0u);
}

TEST(RandomTest, SameSeedSameSequenceAndBoundsInclusive) {
  engine::Random::Seed(7);
  std::vector<int> first;
  for (int i = 0; i < 50; ++i) first.push_back(engine::Random::RangeInclusive(0, 3));
  engine::Random::Seed(7);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(engine::Random::RangeInclusive(0, 3), first[static_cast<size_t>(i)]);
  // With 50 draws from four values a missing bound is very unlikely, and the fixed seed makes the
  // outcome the same on each run.
  EXPECT_NE(std::find(first.begin(), first.end(), 3), first.end()) << "upper bound can be drawn";
  EXPECT_NE(std::find(first.begin(), first.end(), 0), first.end());
  for (int i = 0; i < 1000; ++i) {
    const float f = engine::Random::Range(-1, 1);
    ASSERT_GE(f, -1);
    ASSERT_LE(f, 1);
    const int e = engine::Random::RangeExclusive(0, 2);
    ASSERT_TRUE(e == 0 || e == 1);
  }
}

}  // namespace
