// The match clock, the score text, pause and resume, the home button.
#include <gtest/gtest.h>

#include <cstdio>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/match_ui/HomeButtonHUD.h"
#include "game/match_ui/PauseResumeHUD.h"
#include "game/shared/Names.h"
#include "game/shared/StoreKeys.h"
#include "tests/game/MatchFixture.h"

namespace {

using State = game::CoreGame::InGameState;

// Adds nothing to the match fixture; it gives these tests their suite name and the clock rate
// tests a base.
class HudTest : public game_test::MatchTest {};

// One stored match length and the speed the clock must then run at, in match seconds per real
// second.
struct RateCase {
  int stored;  // 0 with absent = true: no key
  bool absent;
  float matchSecondsPerSecond;
};

class HudClockRateTest : public HudTest, public testing::WithParamInterface<RateCase> {};

// The rate is 90 divided by the stored length: 5 gives 18 and 1 gives 90. At 18 a second, 90 match
// minutes, or 5400 s, take 300 s, which is five real minutes.
TEST_P(HudClockRateTest, CountsMatchTimeAtTheStoredLength) {
  const RateCase c = GetParam();
  if (!c.absent) engine::Store::SetInt(game::keys::TimeMatch, c.stored);
  Load();
  Step();
  // Read after the first frame, so that only the 50 steps below, 50 x 0.02 s, are measured.
  const float before = match.clock->timeMatch;
  for (int i = 0; i < 50; ++i) engine().Step(0.02f);  // one second, 50 physics steps
  EXPECT_NEAR(match.clock->timeMatch - before, c.matchSecondsPerSecond, 1e-3);
  EXPECT_EQ(match.clock->timeMatchOptions, c.stored > 0 ? c.stored : game::keys::kDefaultTimeMatch);
}

// A missing key, 0 and -3 all run at 18, the same rate as a stored 5.
INSTANTIATE_TEST_SUITE_P(Lengths, HudClockRateTest,
                         testing::Values(RateCase{0, true, 18}, RateCase{5, false, 18}, RateCase{1, false, 90},
                                         RateCase{0, false, 18}, RateCase{-3, false, 18}));

TEST_F(HudTest, ZeroLengthIsLogged) {
  engine::Store::SetInt(game::keys::TimeMatch, 0);
  Load();
  Step();
  EXPECT_NE(engine::Log::Captured().find("stored TimeMatch 0 is not a length"), std::string::npos);
}

TEST_F(HudTest, ClockReadsMinutesAndSecondsAndStopsOutsideOpenPlay) {
  Load();
  Step();
  // The half second is dropped from the reading: 754.5 s is 12 minutes and 34 seconds.
  match.clock->timeMatch = 12 * 60 + 34.5f;
  Step(2);
  EXPECT_EQ(match.clock->minutes, 12);
  // Two frames at 18 match seconds a second add about 0.6, taking 34.5 to 35.1, so the last digit
  // is left out of the comparison.
  EXPECT_EQ(match.clock->ClockText().substr(0, 4), "12:3");
  EXPECT_EQ(match.clock->gameObject().GetComponent<engine::Text>()->text, match.clock->ClockText());

  match.core->state = State::GOAL;
  match.core->timeToChangeState = 10;  // hold the machine in the goal pause
  const float stopped = match.clock->timeMatch;
  Step(30);
  EXPECT_FLOAT_EQ(match.clock->timeMatch, stopped);
}

// The fields are set by hand and no frame is run, since the clock would work them out again. The
// two digits are a minimum width, as with printf: 100 and 5 read "100:05", and -3 and -12 read
// "-3:-12".
TEST_F(HudTest, ClockTextIsTwoDigitsEachSideWhateverTheReading) {
  Load();
  for (const auto& [minutes, seconds] : {std::pair{0, 0}, {5, 9}, {9, 10}, {31, 0}, {12, 59}, {100, 5}, {-3, -12}}) {
    match.clock->minutes = minutes;
    match.clock->seconds = seconds;
    char expected[32];
    std::snprintf(expected, sizeof expected, "%02d:%02d", minutes, seconds);
    EXPECT_EQ(match.clock->ClockText(), expected);
  }
}

TEST_F(HudTest, ScoreShowsBothSidesWithTwoSpaces) {
  Load();
  match.core->score_local = 2;
  match.core->score_visiting = 1;
  Step();
  auto& text = *match.score->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(text.text, "2  1");
  match.core->score_visiting = 2;
  Step();
  EXPECT_EQ(text.text, "2  2");
  // The score has not changed here, so the text must be put back without waiting for a new goal.
  text.text = "written over";
  Step();
  EXPECT_EQ(text.text, "2  2");
}

TEST_F(HudTest, PauseButtonFreezesTheGameAndResumes) {
  int adverts = 0;
  Load();
  game::MenuInterstitial::show = [&] { ++adverts; };  // in place of the ad manager's own
  Step();
  // The button is held for one frame and let go, so that pressing it again further down counts as
  // a new press.
  input->SetVirtualButton("Pause", true);
  Step();
  input->SetVirtualButton("Pause", false);
  EXPECT_TRUE(match.pause->paused);
  EXPECT_EQ(adverts, 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);  // the menu waits 0.1 s first
  // Seven frames of 1/60 s are about 0.117 s, just past the wait.
  Step(7);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
  EXPECT_TRUE(match.pause->pausemenu->activeSelf());
  EXPECT_FALSE(match.pause->Control_Input->activeSelf());
  EXPECT_FALSE(match.pause->Score_Bar_Img->activeSelf());

  const float clock = match.clock->timeMatch;
  Step(60);
  EXPECT_FLOAT_EQ(match.clock->timeMatch, clock);

  // Resuming has no wait: one frame restores the time scale, the sound and the controls, and the
  // press is noticed although time stands still.
  input->SetVirtualButton("Pause", true);
  Step();
  EXPECT_FALSE(match.pause->paused);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
  EXPECT_FALSE(match.pause->pausemenu->activeSelf());
  EXPECT_TRUE(match.pause->Control_Input->activeSelf());
  EXPECT_TRUE(match.pause->Player_Team_to_Off->activeSelf());
  Step(3);
  EXPECT_GT(match.clock->timeMatch, clock);
}

// This button is separate from the pause menu: the time scale goes from 1 to 0 and back while the
// menu's paused flag stays false. The first click goes through the operation's name, the second
// calls the method directly.
TEST_F(HudTest, PauseToggleButtonFlipsTheTimeScaleOnly) {
  Load();
  auto& toggle = scene().CreateGameObject("PauseToggle").AddComponent<game::PauseResumeHUD>();
  Step();
  ASSERT_TRUE(toggle.RunOperation("OnClick"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0);
  EXPECT_FALSE(match.pause->paused);
  toggle.OnClick();
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

TEST_F(HudTest, HomeButtonLeavesForTheMainMenuAfterOneSecondWithoutEndingTheMatch) {
  // The button's target scene must be registered before it can load; an empty one is enough here.
  if (!engine::SceneManager::IsRegistered(game::names::kMainMenuScene)) engine::SceneManager::Register(game::names::kMainMenuScene, [](engine::Scene&) {});
  engine::Store::SetInt(game::keys::Total_Coins, 0);
  Load();
  engine::GameObject& loading = scene().CreateGameObject("Loading_Screen");
  loading.SetActive(false);
  auto& home = scene().CreateGameObject("HomeButton").AddComponent<game::HomeButtonHUD>();
  home.Loading_Screen = &loading;
  Step();
  // Leaving from a paused game: the click has to set the time scale back to 1.
  engine::Time::timeScale = 0;
  home.OnClick();
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
  EXPECT_TRUE(loading.activeSelf());
  // Full time passes behind the loading screen: no result, no win bonus.
  match.core->score_local = 1;
  match.clock->timeMatch = 31 * 60;
  // Still in the match 0.9 s after the click; the further 0.2 s makes 1.1 s, past the one-second
  // delay.
  RunFor(0.9);
  EXPECT_EQ(scene().name(), game_test::kMatchSceneName);
  EXPECT_FALSE(match.core->end);
  EXPECT_EQ(engine::Store::GetInt(game::keys::Total_Coins), 0);
  RunFor(0.2);
  EXPECT_EQ(scene().name(), game::names::kMainMenuScene);
}

}  // namespace
