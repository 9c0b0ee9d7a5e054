// Leaving the app and the back key during a match: the pause panel comes up at once, coming back
// leaves it up, and once the match has ended neither does anything.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "tests/game/HeldKeys.h"
#include "tests/game/MatchFixture.h"

namespace {

using game_test::HeldKeys;

// Each test calls LoadAndPlay first, since only that registers the shared key source with the
// input; until then TapBack changes a set of keys the input does not read. The tests then send
// back taps or application pause notices and read the pause flag, the panel and, in some, the time
// scale or match clock.
class AppLifecycleTest : public game_test::MatchTest {
 protected:
  void LoadAndPlay() {
    Load();
    input->AddSource(keys);
    Step(30);
  }
  // Holds the key for one frame and releases it for the next, so a second tap counts as a new
  // press.
  void TapBack() {
    keys->keys = {engine::KeyCode::Back};
    Step();
    keys->keys.clear();
    Step();
  }
  bool PanelUp() const { return match.pause->pausemenu->activeSelf(); }

  std::shared_ptr<HeldKeys> keys = std::make_shared<HeldKeys>();
};

TEST_F(AppLifecycleTest, BackgroundPausesAtOnceAndComingBackLeavesThePanelUp) {
  LoadAndPlay();
  // No frame is stepped before the checks, so the pause has to happen inside this call.
  engine().NotifyApplicationPause(true);
  EXPECT_TRUE(match.pause->paused);
  EXPECT_TRUE(PanelUp());
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
  EXPECT_TRUE(engine().applicationPaused());

  engine().NotifyApplicationPause(false);
  // Read after the return, so any time the match gains over the next 60 frames would show.
  const float clock = match.clock->timeMatch;
  Step(60);
  EXPECT_TRUE(match.pause->paused);
  EXPECT_TRUE(PanelUp());
  EXPECT_FLOAT_EQ(match.clock->timeMatch, clock);
}

TEST_F(AppLifecycleTest, BackgroundWhilePausedKeepsThePause) {
  LoadAndPlay();
  TapBack();
  Step(10);
  ASSERT_TRUE(PanelUp());
  engine().NotifyApplicationPause(true);
  engine().NotifyApplicationPause(false);
  EXPECT_TRUE(match.pause->paused);
  EXPECT_TRUE(PanelUp());
}

TEST_F(AppLifecycleTest, BackKeyPausesAndResumesTheMatch) {
  LoadAndPlay();
  TapBack();
  Step(10);
  EXPECT_TRUE(match.pause->paused);
  EXPECT_TRUE(PanelUp());
  TapBack();
  EXPECT_FALSE(match.pause->paused);
  EXPECT_FALSE(PanelUp());
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

TEST_F(AppLifecycleTest, AfterTheFinalWhistleNeitherBackNorBackgroundPauses) {
  LoadAndPlay();
  // Sets the end flag directly instead of playing out the match.
  match.core->end = true;
  TapBack();
  input->SetVirtualButton("Pause", true);
  Step();
  input->SetVirtualButton("Pause", false);
  engine().NotifyApplicationPause(true);
  Step(10);
  EXPECT_FALSE(match.pause->paused);
  EXPECT_FALSE(PanelUp());
}

}  // namespace
