// The end of a match as a player sees it: the final whistle's banner with both teams and the score
// before the result panel, which comes in after the win sequence's wait and not before; a win's
// coins counted up on the panel while the store holds them whole from the start, a tap ending the
// count; and no MENU or pause button left over a result panel, in a match or an exercise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioScene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/ads/Adswithreward.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/match_ui/PauseScript.h"
#include "game/match_ui/ScorerTimeHUD.h"
#include "game/scenes/ResultScreen.h"
#include "game/shared/CoinCountUp.h"
#include "game/shared/Names.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/UiKit.h"
#include "tests/game/MenuFixture.h"

namespace {

using game::CoreGame;

constexpr double kFrame = 1.0 / 60;

class FullTimeTest : public game_test::MenuTest {
 protected:
  /// Plays a match to the frame in which the whistle goes, with that score.
  void PlayToWhistle(int home, int away) {
    Load(game::names::kFootballMatchScene);
    Step();
    core().score_local = home;
    core().score_visiting = away;
    core().scorerTime->timeMatch = 31 * 60;
    while (!core().end) Step();
    whistleAt = engine::Time::time;
  }
  CoreGame& core() { return *CoreGame::Instance; }
  /// A finger down and up again at a point, as the device reports it to both the touch-input
  /// layer and the UI.
  void FingerTap(engine::Vector2 at) {
    input->pointerInput().Press(1, at);
    ui->PointerDown(1, at.x, at.y);
    Step();
    input->pointerInput().Release(1, at);
    ui->PointerUp(1, at.x, at.y);
    Step();
  }
  bool InView(const std::string& name) { return game::uikit::InView(Object(name)); }
  std::string Text(const std::string& name) { return Object(name).GetComponent<engine::Text>()->text; }
  int Coins() { return engine::Store::GetInt(game::keys::Total_Coins); }

  double whistleAt = 0;
};

struct Ending {
  const char* name;
  int home, away;
  const char* panel;
};

class FullTimeEndingTest : public FullTimeTest, public testing::WithParamInterface<Ending> {};

// From the whistle the banner shows the score alone; the panel, switched on at the whistle as the
// match's end says, comes into view only after the win sequence's wait, as the banner goes.
TEST_P(FullTimeEndingTest, TheScoreShowsBeforeThePanelWhichComesInAfterTheWinSequencesWait) {
  const Ending c = GetParam();
  PlayToWhistle(c.home, c.away);
  EXPECT_TRUE(Object(c.panel).activeSelf());  // switched on in the whistle's frame
  ASSERT_TRUE(InView("FullTime_Banner"));
  EXPECT_EQ(Text("FullTime_Banner.Title"), "FULL TIME");
  EXPECT_EQ(Text("FullTime_Banner.Score"), std::to_string(c.home) + " - " + std::to_string(c.away));
  EXPECT_EQ(Text("FullTime_Banner.LocalName"), Text("HomeName"));
  EXPECT_EQ(Text("FullTime_Banner.VisitName"), Text("AwayName"));

  while (!InView(c.panel) && engine::Time::time < whistleAt + 3) {
    EXPECT_TRUE(InView("FullTime_Banner")) << "at " << engine::Time::time - whistleAt << " s";
    Step();
  }
  ASSERT_TRUE(InView(c.panel));
  EXPECT_FALSE(InView("FullTime_Banner"));
  const double panelAfter = engine::Time::time - whistleAt;
  EXPECT_GE(panelAfter, CoreGame::kResultPanelDelay);
  EXPECT_LE(panelAfter, CoreGame::kResultPanelDelay + 2 * kFrame);
  RunFor(2);
  EXPECT_FALSE(InView("FullTime_Banner"));  // it does not come back
}

INSTANTIATE_TEST_SUITE_P(Results, FullTimeEndingTest,
                         testing::Values(Ending{"Win", 2, 1, game::names::kWinPanelObject},
                                         Ending{"Loss", 0, 1, "Level_failed_Screen"},
                                         Ending{"Draw", 1, 1, "Level_failed_Screen"}),
                         [](const auto& c) { return std::string(c.param.name); });

// A career win at the highest level pays bonus, level reward and advert bonus in the store at
// once; the panel counts the win's coins up from 0 and the balance with them, with the coin tick.
TEST_F(FullTimeTest, TheCoinsCountUpToWhatTheStoreHeldFromTheStart) {
  engine::Store::SetInt(game::keys::Total_Coins, 40);
  game::PlayerChoice::Selected_Level_No = 1;
  PlayToWhistle(1, 0);
  const int earned = CoreGame::kLevelWinCoins + game::resultscreen::kLevelRewardCoins[1];
  const int stored = 40 + earned + game::Adswithreward::kReward;
  game::CoinCountUp& count = *core().rewardCountUp;
  while (!count.Counting() && engine::Time::time < whistleAt + 3) Step();
  ASSERT_TRUE(count.Counting());
  ASSERT_TRUE(InView(game::names::kWinPanelObject));
  EXPECT_EQ(Coins(), stored);  // the whole reward, before a coin is counted
  int previous = -1;
  while (count.Counting()) {
    const int shown = std::stoi(Text("Level_Reward_Coin_Text"));
    EXPECT_GE(shown, previous);
    EXPECT_LE(shown, earned);
    EXPECT_EQ(std::stoi(Text("Total_Coin_Text")), stored - earned + shown);
    EXPECT_EQ(Coins(), stored);
    previous = shown;
    Step();
  }
  EXPECT_LT(0, previous);
  EXPECT_EQ(Text("Level_Reward_Coin_Text"), std::to_string(earned));
  EXPECT_EQ(Text("Total_Coin_Text"), std::to_string(stored));
  int ticks = 0;
  for (const auto& started : scene().Extension<engine::AudioScene>().started()) {
    ticks += started.clip == "coin_tick" && started.object == "Level_Reward_Coin_Text";
  }
  EXPECT_GT(ticks, 3);
  EXPECT_EQ(Coins(), stored);
}

TEST_F(FullTimeTest, ATapEndsTheCount) {
  PlayToWhistle(1, 0);  // a quick match: the win bonus alone
  game::CoinCountUp& count = *core().rewardCountUp;
  while (!count.Counting() && engine::Time::time < whistleAt + 3) Step();
  Step(10);
  ASSERT_TRUE(count.Counting());
  EXPECT_LT(count.shownEarned(), CoreGame::kLevelWinCoins);
  FingerTap({640, 400});  // on the panel, clear of its buttons
  EXPECT_FALSE(count.Counting());
  EXPECT_EQ(Text("Level_Reward_Coin_Text"), std::to_string(CoreGame::kLevelWinCoins));
  EXPECT_EQ(Text("Total_Coin_Text"), std::to_string(Coins()));
  EXPECT_EQ(Coins(), CoreGame::kLevelWinCoins);
}

// While an advert lies over the screen the count waits, so that the player sees the coins climb.
TEST_F(FullTimeTest, TheCountWaitsUnderAnAdvert) {
  PlayToWhistle(1, 0);
  game::CoinCountUp& count = *core().rewardCountUp;
  while (!count.Counting() && engine::Time::time < whistleAt + 3) Step();
  Step(10);
  const int shown = count.shownEarned();
  input->SetCaptured(true);
  RunFor(2 * game::CoinCountUp::kSeconds);
  EXPECT_TRUE(count.Counting());
  EXPECT_EQ(count.shownEarned(), shown);
  input->SetCaptured(false);
  RunFor(game::CoinCountUp::kSeconds);
  EXPECT_FALSE(count.Counting());
  EXPECT_EQ(count.shownEarned(), CoreGame::kLevelWinCoins);
}

// Next during the count shows the balance the win made and stops the count writing over it.
TEST_F(FullTimeTest, NextDuringTheCountShowsTheBalance) {
  PlayToWhistle(1, 0);
  while (!core().rewardCountUp->Counting() && engine::Time::time < whistleAt + 3) Step();
  Step();  // the buttons open in the frame after the win is paid
  ASSERT_TRUE(core().rewardCountUp->Counting());
  ASSERT_TRUE(Click("Win_Panel.Next_Button_Pressed"));
  Step(5);
  EXPECT_EQ(Text("Total_Coin_Text"), std::to_string(Coins()));
  EXPECT_EQ(Text("Level_Reward_Coin_Text"), "");
}

struct PanelCase {
  const char* name;
  bool training;
  bool win;
};

class ResultOverButtonsTest : public FullTimeTest, public testing::WithParamInterface<PanelCase> {};

// Once a result panel shows, the MENU and pause buttons of play are gone and the pause key does
// nothing, in a match and in an exercise.
TEST_P(ResultOverButtonsTest, NoMenuOrPauseButtonStandsOverTheResultPanel) {
  const PanelCase c = GetParam();
  engine::GameObject* panel = nullptr;
  if (c.training) {
    game::PlayerChoice::is_Training_Mode = true;
    game::PlayerChoice::Selected_Level_No = 1;
    Load(game::names::kTrainingScene);
    Step(2);
    ASSERT_TRUE(InView(game::names::kPauseButtonObject));
    panel = c.win ? core().completepanel : core().Level_failed_Screen;
    if (c.win) game::Ball::Instance->gameWin = true;
    panel->SetActive(true);
  } else {
    ASSERT_NO_FATAL_FAILURE(PlayToWhistle(c.win ? 1 : 0, 0));
    panel = c.win ? core().completepanel : core().Level_failed_Screen;
    RunFor(CoreGame::kResultPanelDelay + 0.1);
  }
  Step();
  ASSERT_TRUE(game::uikit::InView(*panel));
  EXPECT_FALSE(InView(game::names::kPauseButtonObject));
  EXPECT_FALSE(InView("HomeButton"));
  input->SetVirtualButton("Pause", true);
  Step();
  input->SetVirtualButton("Pause", false);
  Step(10);
  EXPECT_FALSE(game::PauseScript::Instance->paused);
  EXPECT_FALSE(InView("PauseMenu"));
}

INSTANTIATE_TEST_SUITE_P(Panels, ResultOverButtonsTest,
                         testing::Values(PanelCase{"MatchWin", false, true}, PanelCase{"MatchLoss", false, false},
                                         PanelCase{"ExerciseWin", true, true}, PanelCase{"ExerciseFail", true, false}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
