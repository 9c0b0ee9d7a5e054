// The match's result screen: a won match's Next at the highest level unlocked pays the level's
// coins and unlocks the next level, once; Restart, Home and Play again leave without paying or unlocking; both panels show the
// teams, the score, the shots and the possession.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/CoreGame.h"
#include "game/core/MatchRecorder.h"
#include "game/core/Names.h"
#include "game/match_ui/ScorerTimeHUD.h"
#include "game/menus/Level_Selection.h"
#include "game/menus/MainMenu.h"
#include "game/menus/StoreKeys.h"
#include "game/scenes/ResultScreen.h"
#include "tests/game/MenuFixture.h"

namespace {

using game::CoreGame;

class ResultScreenTest : public game_test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    game::Level_Selection::Level_no_to_Enable_Trophy = 0;
  }
  /// Loads the scene and runs its first frame.
  void Start(const std::string& name) {
    Load(name);
    Step();
  }
  /// Names of the events sent to the analytics service, in order.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : analytics->events) names.push_back(e.name);
    return names;
  }
  /// Plays the match to full time with the home side ahead (or not) and waits for the result.
  void PlayToFullTime(bool homeWins) { PlayToFullTime(homeWins ? 2 : 0, 1); }
  void PlayToFullTime(int home, int away) {
    Start(game::names::kFootballMatchScene);
    CoreGame& core = *CoreGame::Instance;
    core.score_local = home;
    core.score_visiting = away;
    core.scorerTime->timeMatch = 31 * 60;
    RunFor(1.5);  // the win sequence pays its bonus 1.11 s after the panel shows
    ASSERT_TRUE(core.end);
  }
  std::string Text(const std::string& name) { return Object(name).GetComponent<engine::Text>()->text; }
  int Coins() { return engine::Store::GetInt(game::keys::Total_Coins); }
  int Count() { return engine::Store::GetInt(game::keys::Unlocked_Levels_Of_Panel1); }
};

TEST_F(ResultScreenTest, RewardTableRisesFromLevelOneToTen) {
  const std::vector<int>& table = game::resultscreen::kLevelRewardCoins;
  ASSERT_EQ(table.size(), 11u);  // entry 0 belongs to no level
  for (size_t level = 2; level <= 10; ++level) EXPECT_GT(table[level], table[level - 1]) << "level " << level;
  EXPECT_GT(table[1], 0);
}

struct NextCase {
  int level;  // the career level played; 0 a quick match
  int count;
  int countAfter;
  std::vector<std::string> completion;  // the events Next sends
};

class ResultNextTest : public ResultScreenTest, public testing::WithParamInterface<NextCase> {};

TEST_P(ResultNextTest, NextPaysTheCountsRewardUnlocksOnceAndGoesToTheCareerScreen) {
  const NextCase c = GetParam();
  game::MainMenu::Selected_Level_No = c.level;
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, c.count);
  engine::Store::SetInt(game::keys::Total_Coins, 40);
  PlayToFullTime(true);
  const int reward = game::resultscreen::kLevelRewardCoins[static_cast<size_t>(c.count)];
  EXPECT_EQ(Coins(), 40 + CoreGame::kLevelWinCoins);
  EXPECT_EQ(EventNames(), std::vector<std::string>{"level_up"});
  analytics->events.clear();

  ASSERT_TRUE(Click("Win_Panel.Next_Button_Pressed"));
  EXPECT_FALSE(Click("Win_Panel.Next_Button_Pressed"));  // every result button is locked now
  EXPECT_FALSE(Click("Win_Panel.Home_Button_Pressed"));
  EXPECT_EQ(Coins(), 40 + CoreGame::kLevelWinCoins + reward);
  EXPECT_EQ(Count(), c.countAfter);
  EXPECT_EQ(game::Level_Selection::Level_no_to_Enable_Trophy, c.count + 1);
  EXPECT_EQ(Text("Total_Coin_Text"), std::to_string(Coins()));
  EXPECT_EQ(Text("Level_Reward_Coin_Text"), "");
  EXPECT_EQ(EventNames(), c.completion);

  RunFor(1.95);
  EXPECT_FALSE(Object("Loading_Screen").activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(Object("Loading_Screen").activeSelf());
  EXPECT_FALSE(Object("Cash_Icon").activeSelf());
  RunFor(0.85);
  EXPECT_EQ(scene().name(), game::names::kFootballMatchScene);
  RunFor(0.1);
  EXPECT_EQ(scene().name(), game::names::kCareerModeScene);
  EXPECT_EQ(Coins(), 40 + CoreGame::kLevelWinCoins + reward);
}

INSTANTIATE_TEST_SUITE_P(Counts, ResultNextTest,
                         testing::Values(NextCase{1, 1, 2, {"Level_1_completed_succefully"}},
                                         NextCase{6, 6, 7, {"Level_6_completed_succefully"}},
                                         // Levels 7 to 10 have no completion event.
                                         NextCase{10, 10, 10, {}}));

// So that an easy level cannot be farmed, only a win at the highest level unlocked moves the
// career on and pays its reward; a replayed earlier level and a quick match keep the win bonus.
struct ReplayCase {
  const char* name;
  int level;
};

class ResultReplayTest : public ResultScreenTest, public testing::WithParamInterface<ReplayCase> {};

TEST_P(ResultReplayTest, NextPaysNoLevelRewardAndUnlocksNothing) {
  game::MainMenu::Selected_Level_No = GetParam().level;
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, 5);
  engine::Store::SetInt(game::keys::Total_Coins, 40);
  PlayToFullTime(true);
  EXPECT_EQ(Coins(), 40 + CoreGame::kLevelWinCoins);
  ASSERT_TRUE(Click("Win_Panel.Next_Button_Pressed"));
  EXPECT_EQ(Coins(), 40 + CoreGame::kLevelWinCoins);
  EXPECT_EQ(Count(), 5);
  EXPECT_EQ(Text("Level_Reward_Coin_Text"), "");
  RunFor(3.1);
  EXPECT_EQ(scene().name(), game::names::kCareerModeScene);
}

INSTANTIATE_TEST_SUITE_P(Plays, ResultReplayTest,
                         testing::Values(ReplayCase{"ReplayedLevel2", 2}, ReplayCase{"ReplayedLevel4", 4},
                                         ReplayCase{"QuickMatch", game::MainMenu::kQuickMatch}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST_F(ResultScreenTest, CareerWinAtTenShowsTheTrophyOnTheCareerScreen) {
  game::MainMenu::Selected_Level_No = 10;
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, 10);
  PlayToFullTime(true);
  ASSERT_TRUE(Click("Win_Panel.Next_Button_Pressed"));
  RunFor(3.1);
  ASSERT_EQ(scene().name(), game::names::kCareerModeScene);
  Step();
  EXPECT_TRUE(Object("Trophy 1").activeInHierarchy());
  EXPECT_EQ(Count(), 10);
}

struct LeaveCase {
  bool win;
  const char* button;
  const char* scene;
  double delay;
};

class ResultLeaveTest : public ResultScreenTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(ResultLeaveTest, LeavesAfterItsDelayWithoutPayingOrUnlocking) {
  const LeaveCase c = GetParam();
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, 3);
  PlayToFullTime(c.win);
  const int coins = Coins();
  engine::Time::timeScale = 0.01f;  // a result screen may stand over a slowed game
  ASSERT_TRUE(Click(c.button));
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
  RunFor(c.delay - 0.05);
  EXPECT_EQ(scene().name(), game::names::kFootballMatchScene);
  RunFor(0.1);
  EXPECT_EQ(scene().name(), c.scene);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Count(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ResultLeaveTest,
    testing::Values(LeaveCase{false, "Level_failed_Screen.Restart_Button_Pressed", game::names::kFootballMatchScene, 0.2},
                    LeaveCase{false, "Level_failed_Screen.Home_Button_Pressed", game::names::kMainMenuScene, 0.5},
                    LeaveCase{true, "Win_Panel.Home_Button_Pressed", game::names::kMainMenuScene, 0.5},
                    LeaveCase{true, "Win_Panel.Play_Again", game::names::kSelectTeamsScene, 0.1}));

TEST_F(ResultScreenTest, WinButtonsOpenOnceTheWinBonusIsPaid) {
  Start(game::names::kFootballMatchScene);
  CoreGame::Instance->score_local = 1;
  CoreGame::Instance->scorerTime->timeMatch = 31 * 60;
  RunFor(0.5);
  ASSERT_TRUE(Object("Win_Panel").activeSelf());
  EXPECT_FALSE(Click("Win_Panel.Home_Button_Pressed"));
  RunFor(0.7);
  EXPECT_EQ(Coins(), CoreGame::kLevelWinCoins);
  EXPECT_TRUE(Click("Win_Panel.Home_Button_Pressed"));
}

TEST_F(ResultScreenTest, RestartLoadsTheMatchAfresh) {
  PlayToFullTime(false);
  ASSERT_TRUE(Click("Level_failed_Screen.Restart_Button_Pressed"));
  RunFor(0.3);
  ASSERT_NE(CoreGame::Instance, nullptr);
  EXPECT_FALSE(CoreGame::Instance->end);
  EXPECT_FALSE(Object("Level_failed_Screen").activeSelf());
}

TEST_F(ResultScreenTest, PlayAgainIsAFriendlyMatch) {
  PlayToFullTime(true);
  ASSERT_TRUE(Click("Win_Panel.Play_Again"));
  EXPECT_EQ(engine::Store::GetString(game::keys::KindCompetition), game::keys::kFriendly);
}

TEST_F(ResultScreenTest, PanelsNameBothTeamsAndShowTheScoreShotsAndPossession) {
  engine::Store::SetString(game::keys::Local, "Italy");
  PlayToFullTime(false);
  const game::MatchRecorder& recorder = *game::MatchRecorder::Instance;
  EXPECT_EQ(Text("HomeName"), "ITALY");
  EXPECT_EQ(Text("AwayName"), "GERMANY");  // no opponent stored: the match's own fallback
  EXPECT_EQ(Text("Level_failed_Screen.LocalName"), "ITALY");
  EXPECT_EQ(Text("Level_failed_Screen.Score"), "0 - 1");
  EXPECT_EQ(Text("Level_failed_Screen.Shots Home"), std::to_string(recorder.home().shots));
  EXPECT_EQ(Text("Level_failed_Screen.Shots Away"), std::to_string(recorder.away().shots));
  const int home = std::stoi(Text("Level_failed_Screen.Possession Home"));
  const int away = std::stoi(Text("Level_failed_Screen.Possession Away"));
  EXPECT_EQ(home + away, 100);
  EXPECT_NEAR(home, recorder.HomePossession() * 100, 0.51);
  EXPECT_EQ(Text("Level_failed_Screen.Title"), "YOU LOSE");
}

TEST_F(ResultScreenTest, ADrawIsNotCalledADefeat) {
  PlayToFullTime(1, 1);
  EXPECT_TRUE(Object("Level_failed_Screen").activeSelf());
  EXPECT_EQ(Text("Level_failed_Screen.Title"), "DRAW");
}

}  // namespace
