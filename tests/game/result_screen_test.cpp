// The match's result screen: a won match at the highest career level unlocked stores its bonus, the
// level's coins and the unlock as it is won, once (a replayed level or a quick match its bonus alone); Next, Restart, Home and Play again only leave; both panels show the
// teams, the score, the shots and the possession.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/Adswithreward.h"
#include "game/match/CoreGame.h"
#include "game/match/MatchRecorder.h"
#include "game/match_ui/ScorerTimeHUD.h"
#include "game/menus/Level_Selection.h"
#include "game/menus/MainMenu.h"
#include "game/scenes/ResultScreen.h"
#include "game/shared/CoinCountUp.h"
#include "game/shared/Names.h"
#include "game/shared/StoreKeys.h"
#include "platform/analytics/EngineAnalytics.h"
#include "tests/game/MenuFixture.h"

namespace {

using game::CoreGame;

// A career level's win panel pays its advert bonus as it shows; a quick match's has none.
int AdvertBonus(int levelPlayed) { return levelPlayed == game::PlayerChoice::kQuickMatch ? 0 : game::Adswithreward::kReward; }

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
    // The win sequence pays its bonus 1.11 s after the whistle, and the panel counts it up.
    RunFor(CoreGame::kResultPanelDelay + game::CoinCountUp::kSeconds + 0.2);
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
  int count;
  int countAfter;
  std::vector<std::string> completion;  // the events the win sends
  int levelPlayed;                      // 0: a quick match
  const char* nextScene;
};

class ResultNextTest : public ResultScreenTest, public testing::WithParamInterface<NextCase> {};

TEST_P(ResultNextTest, TheWinStoresBonusRewardAndUnlockAndNextOnlyGoesOn) {
  const NextCase c = GetParam();
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, c.count);
  engine::Store::SetInt(game::keys::Total_Coins, 40);
  game::PlayerChoice::Selected_Level_No = c.levelPlayed;
  PlayToFullTime(true);
  const int reward = game::resultscreen::kLevelRewardCoins[static_cast<size_t>(c.count)];
  EXPECT_EQ(Coins(), 40 + CoreGame::kLevelWinCoins + reward + AdvertBonus(c.levelPlayed));
  EXPECT_EQ(Count(), c.countAfter);
  EXPECT_EQ(game::Level_Selection::Level_no_to_Enable_Trophy, c.count + 1);
  EXPECT_EQ(Text("Level_Reward_Coin_Text"), std::to_string(CoreGame::kLevelWinCoins + reward));
  std::vector<std::string> events{"level_up"};
  events.insert(events.end(), c.completion.begin(), c.completion.end());
  EXPECT_EQ(EventNames(), events);
  analytics->events.clear();

  ASSERT_TRUE(Click("Win_Panel.Next_Button_Pressed"));
  EXPECT_FALSE(Click("Win_Panel.Next_Button_Pressed"));  // every result button is locked now
  EXPECT_FALSE(Click("Win_Panel.Home_Button_Pressed"));
  EXPECT_EQ(Coins(), 40 + CoreGame::kLevelWinCoins + reward + AdvertBonus(c.levelPlayed));
  EXPECT_EQ(Count(), c.countAfter);
  EXPECT_EQ(Text("Total_Coin_Text"), std::to_string(Coins()));
  EXPECT_EQ(Text("Level_Reward_Coin_Text"), "");
  EXPECT_TRUE(EventNames().empty());

  RunFor(1.95);
  EXPECT_FALSE(Object("Loading_Screen").activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(Object("Loading_Screen").activeSelf());
  EXPECT_FALSE(Object("Cash_Icon").activeSelf());
  RunFor(0.85);
  EXPECT_EQ(scene().name(), game::names::kFootballMatchScene);
  RunFor(0.1);
  EXPECT_EQ(scene().name(), c.nextScene);
  EXPECT_EQ(Coins(), 40 + CoreGame::kLevelWinCoins + reward + AdvertBonus(c.levelPlayed));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ResultNextTest,
    testing::Values(NextCase{1, 2, {"Level_1_completed_succefully"}, 1, game::names::kCareerModeScene},
                    NextCase{6, 7, {"Level_6_completed_succefully"}, 6, game::names::kCareerModeScene},
                    // Levels 7 to 10 have no completion event; after the last level, the main menu.
                    NextCase{10, 10, {}, 10, game::names::kMainMenuScene}));

// So that an easy level cannot be farmed, only a win at the highest level unlocked moves the
// career on and pays its reward; a replayed earlier level and a quick match pay the win bonus alone.
struct ReplayCase {
  const char* name;
  int levelPlayed;
};

class ResultReplayTest : public ResultScreenTest, public testing::WithParamInterface<ReplayCase> {};

TEST_P(ResultReplayTest, TheWinPaysItsBonusAloneAndUnlocksNothing) {
  game::PlayerChoice::Selected_Level_No = GetParam().levelPlayed;
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, 5);
  engine::Store::SetInt(game::keys::Total_Coins, 40);
  PlayToFullTime(true);
  EXPECT_EQ(Coins(), 40 + CoreGame::kLevelWinCoins);
  EXPECT_EQ(Count(), 5);
  EXPECT_EQ(Text("Level_Reward_Coin_Text"), std::to_string(CoreGame::kLevelWinCoins));
  ASSERT_TRUE(Click("Win_Panel.Next_Button_Pressed"));
  RunFor(3.1);
  EXPECT_EQ(Coins(), 40 + CoreGame::kLevelWinCoins);
  EXPECT_EQ(Count(), 5);
}

INSTANTIATE_TEST_SUITE_P(Plays, ResultReplayTest,
                         testing::Values(ReplayCase{"ReplayedLevel2", 2}, ReplayCase{"ReplayedLevel4", 4},
                                         ReplayCase{"QuickMatch", game::PlayerChoice::kQuickMatch}),
                         [](const auto& c) { return std::string(c.param.name); });

// A level won or completed is a career level's: a quick match reports its start and a loss as a
// career match does, and its win as neither.
struct ModeEventsCase {
  const char* name;
  int levelPlayed;
  bool homeWins;
  std::vector<std::string> matchEvents;  // to the engine's analytics service
  std::vector<std::string> events;       // to the analytics service
};

class ResultModeEventsTest : public ResultScreenTest, public testing::WithParamInterface<ModeEventsCase> {
 protected:
  void SetUp() override {
    ResultScreenTest::SetUp();
    platform::EngineAnalytics::Set(matchAnalytics);
  }
  void TearDown() override {
    platform::EngineAnalytics::Set(nullptr);
    ResultScreenTest::TearDown();
  }
  std::shared_ptr<platform::RecordingEngineAnalytics> matchAnalytics =
      std::make_shared<platform::RecordingEngineAnalytics>();
};

TEST_P(ResultModeEventsTest, OnlyACareerLevelsWinIsReportedAsALevelWonAndCompleted) {
  const ModeEventsCase& c = GetParam();
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, 1);
  game::PlayerChoice::Selected_Level_No = c.levelPlayed;
  PlayToFullTime(c.homeWins);
  std::vector<std::string> matchEvents;
  for (const auto& e : matchAnalytics->events) matchEvents.push_back(e.name);
  EXPECT_EQ(matchEvents, c.matchEvents);
  EXPECT_EQ(EventNames(), c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ResultModeEventsTest,
    testing::Values(
        ModeEventsCase{"QuickMatchWin", game::PlayerChoice::kQuickMatch, true, {"Level_Start"}, {"level_up"}},
        ModeEventsCase{"QuickMatchLoss", game::PlayerChoice::kQuickMatch, false, {"Level_Start", "LevelFail"}, {"level_up"}},
        ModeEventsCase{"CareerWin", 1, true, {"Level_Start", "LevelWin"}, {"level_up", "Level_1_completed_succefully"}},
        ModeEventsCase{"CareerLoss", 1, false, {"Level_Start", "LevelFail"}, {"level_up"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ResultScreenTest, CareerWinAtTenShowsTheTrophyOnTheCareerScreen) {
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, 10);
  game::PlayerChoice::Selected_Level_No = 10;
  PlayToFullTime(true);
  ASSERT_TRUE(Click("Win_Panel.Next_Button_Pressed"));
  RunFor(3.1);
  ASSERT_EQ(scene().name(), game::names::kMainMenuScene);
  Load(game::names::kCareerModeScene);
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

TEST_P(ResultLeaveTest, LeavesAfterItsDelayKeepingWhatTheWinStoredAndPayingNothingMore) {
  const LeaveCase c = GetParam();
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, 3);
  game::PlayerChoice::Selected_Level_No = 3;
  PlayToFullTime(c.win);
  const int coins =
      c.win ? CoreGame::kLevelWinCoins + game::resultscreen::kLevelRewardCoins[3] + game::Adswithreward::kReward : 0;
  const int count = c.win ? 4 : 3;
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Count(), count);
  engine::Time::timeScale = 0.01f;  // a result screen may stand over a slowed game
  ASSERT_TRUE(Click(c.button));
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
  RunFor(c.delay - 0.05);
  EXPECT_EQ(scene().name(), game::names::kFootballMatchScene);
  RunFor(0.1);
  EXPECT_EQ(scene().name(), c.scene);
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Count(), count);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ResultLeaveTest,
    testing::Values(LeaveCase{false, "Level_failed_Screen.Restart_Button_Pressed", game::names::kFootballMatchScene, 0.2},
                    LeaveCase{false, "Level_failed_Screen.Home_Button_Pressed", game::names::kMainMenuScene, 0.5},
                    LeaveCase{true, "Win_Panel.Home_Button_Pressed", game::names::kMainMenuScene, 0.5},
                    LeaveCase{true, "Win_Panel.Play_Again", game::names::kSelectTeamsScene, 0.1}));

// The first finished match of a run asks for the reminder's permission; later ones do not ask again.
TEST_F(ResultScreenTest, TheFirstFinishedMatchAsksForTheNotificationPermission) {
  notifications->calls.clear();
  PlayToFullTime(false);
  PlayToFullTime(true);
  EXPECT_EQ(std::count(notifications->calls.begin(), notifications->calls.end(), "AskPermission"), 1);
}

TEST_F(ResultScreenTest, WinButtonsOpenOnceTheWinBonusIsPaid) {
  game::PlayerChoice::Selected_Level_No = 1;
  Start(game::names::kFootballMatchScene);
  CoreGame::Instance->score_local = 1;
  CoreGame::Instance->scorerTime->timeMatch = 31 * 60;
  RunFor(0.5);
  ASSERT_TRUE(Object("Win_Panel").activeSelf());
  EXPECT_FALSE(Click("Win_Panel.Home_Button_Pressed"));
  RunFor(0.7);
  EXPECT_EQ(Coins(), CoreGame::kLevelWinCoins + game::resultscreen::kLevelRewardCoins[1] + game::Adswithreward::kReward);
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

// The training result screen reports the count it opens at, and the win the count it raised.
TEST_F(ResultScreenTest, TheTrainingResultReportsTheCountItOpensAtAndTheWinTheRaisedOne) {
  game::PlayerChoice::is_Training_Mode = true;
  game::PlayerChoice::Selected_Level_No = 2;
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Training_Mode, 3);
  Start(game::names::kTrainingScene);
  ASSERT_EQ(EventNames(), std::vector<std::string>{"level_up"});
  EXPECT_EQ(std::get<int>(analytics->events[0].params.at("level")), 3);
  CoreGame::Instance->completepanel->SetActive(true);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"level_up", "Level_4_completed_succefully"}));
}

// Only a career level is passed by a win; a lost friendly offers a rematch.
TEST_F(ResultScreenTest, TheLoseHintSpeaksOfTheModePlayed) {
  for (const auto& [level, hint] : std::vector<std::pair<int, std::string>>{
           {3, "Win to move on. Try: pass early, hold SHOOT to lift it over the keeper"},
           {0, "A friendly: RETRY for a rematch, HOME for new teams"}}) {
    game::PlayerChoice::Selected_Level_No = level;
    PlayToFullTime(false);
    EXPECT_EQ(Text("LoseHint"), hint) << "level " << level;
  }
}

TEST_F(ResultScreenTest, ADrawIsNotCalledADefeat) {
  PlayToFullTime(1, 1);
  EXPECT_TRUE(Object("Level_failed_Screen").activeSelf());
  EXPECT_EQ(Text("Level_failed_Screen.Title"), "DRAW");
}

}  // namespace
