// The win result: coins, reward text, panel, analytics, training progress.
#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "tests/game/MatchFixture.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/match/MatchHooks.h"
#include "game/shared/Counts.h"
#include "game/shared/Names.h"
#include "game/shared/StoreKeys.h"

namespace {

// Calls the win steps directly or sets the score and end flag by hand, then checks what the match
// pays, shows, stores and reports. The chosen level, the training flag and the stored counts are
// set before Load, so that the match starts with them. These, the hooks and the time scale are
// statics outside the scene: a second Load in a test does not start from a clean slate. A training
// win slows the game, so tests that reach one set the time scale back to 1.
class CoreResultTest : public game_test::MatchTest {};

TEST_F(CoreResultTest, CareerWinPaysAndShowsTheSameCoins) {
  engine::Store::SetInt(game::keys::Total_Coins, 40);
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, 4);
  game::PlayerChoice::Selected_Level_No = 2;  // a replayed level: the win bonus alone
  Load();
  Step();
  match.core->Level_Win();
  EXPECT_EQ(engine::Store::GetInt(game::keys::Total_Coins), 40 + game::CoreGame::kLevelWinCoins);
  // Pins the amount itself, so a new bonus has to be changed here as well as in the text expected
  // below.
  EXPECT_EQ(game::CoreGame::kLevelWinCoins, 300);
  EXPECT_EQ(match.core->Level_Reward_Coin_Text->text, "300");
  EXPECT_TRUE(match.ball->gameWin);
  const auto won = Events("LevelWin");
  ASSERT_EQ(won.size(), 1u);
  EXPECT_EQ(std::get<int>(won[0].params.at("GamePlay")), 4);
  EXPECT_EQ(match.core->completepanel, scene().Find(game::names::kWinPanelObject));
  EXPECT_EQ(match.core->completepanel->transform().localScale(), engine::Vector3(1));
  EXPECT_FALSE(match.core->Score_Bar_Img->activeSelf());
  EXPECT_FALSE(match.core->Player_Team_to_Off->activeSelf());
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
}

// A balance at the top of the integer range stays there; a stored negative one reads as none.
TEST_F(CoreResultTest, CareerWinCoinsSaturateAndANegativeBalanceCountsAsNone) {
  // INT_MAX - 100 + 300 would pass the top by 200 and is held there. A balance of -5000 counts as
  // 0, so the win leaves 300, not -4700.
  const std::pair<int, int> cases[] = {{INT_MAX, INT_MAX}, {INT_MAX - 100, INT_MAX}, {-5000, 300}, {INT_MIN, 300}};
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    engine::Store::SetInt(game::keys::Total_Coins, stored);
    Load();
    Step();
    match.core->Level_Win();
    EXPECT_EQ(engine::Store::GetInt(game::keys::Total_Coins), expected);
  }
}

// Runs without the match fixture, so it works on the store alone and removes its key at the end.
TEST(Counts, ChangesStayWithinZeroAndTheTopOfTheRange) {
  struct Case {
    int stored, amount, expected;
  };
  // The stored value is raised to 0 before the amount is added, and only then is the sum limited.
  // INT_MIN with INT_MAX therefore gives INT_MAX, where a plain sum would give -1; 100 - 300 stops
  // at 0.
  const Case cases[] = {{7, 3, 10}, {INT_MAX, 1, INT_MAX}, {INT_MAX - 1, INT_MAX, INT_MAX}, {100, -300, 0},
                        {-1, 0, 0}, {INT_MIN, -1, 0},      {INT_MIN, INT_MAX, INT_MAX},     {5, INT_MIN, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " + " << c.amount);
    engine::Store::SetInt(game::keys::Total_Coins, c.stored);
    // The returned value, the stored value and a fresh read must agree, so callers may show the
    // result without reading the store again.
    EXPECT_EQ(game::AddToCount(game::keys::Total_Coins, c.amount), c.expected);
    EXPECT_EQ(engine::Store::GetInt(game::keys::Total_Coins), c.expected);
    EXPECT_EQ(game::ReadCount(game::keys::Total_Coins), c.expected);
  }
  // Written past AddToCount, to show that ReadCount itself turns a negative into 0.
  engine::Store::SetInt(game::keys::Total_Coins, -40);
  EXPECT_EQ(game::ReadCount(game::keys::Total_Coins), 0);
  engine::Store::DeleteKey(game::keys::Total_Coins);
}

// The win step stores a training unlock, once however often it is reached, and slows the game.
TEST_F(CoreResultTest, TrainingWinRaisesTheCountOnceAndSlowsTheGame) {
  game::PlayerChoice::is_Training_Mode = true;
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Training_Mode, 2);
  Load();
  Step();
  match.core->Level_Win();
  // The repeat is the point: the count must go from 2 to 3 and not on to 4.
  match.core->Level_Win();
  EXPECT_EQ(engine::Store::GetInt(game::keys::Unlocked_Levels_Of_Training_Mode), 3);
  EXPECT_EQ(engine::Store::GetInt(game::keys::Total_Coins), 0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.01f);
  EXPECT_FALSE(match.core->IsWin);
  for (auto* star : match.core->Win_Stars) EXPECT_TRUE(star->activeSelf());
  EXPECT_FALSE(match.core->Control_Input->activeSelf());
  // The scale is static and would otherwise stay at a hundredth of normal speed after this test.
  engine::Time::timeScale = 1;
}

TEST_F(CoreResultTest, TrainingUnlockRaisesTheCountUpToFiveInTrainingOnly) {
  for (const bool training : {false, true}) {
    for (int stored : {2, 5}) {
      game::PlayerChoice::is_Training_Mode = training;
      engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Training_Mode, stored);
      Load();
      match.core->TrainingUnlockLevel();
      // In training 2 becomes 3 and 5 stays at 5, the last level. Outside training both stay as
      // stored.
      EXPECT_EQ(engine::Store::GetInt(game::keys::Unlocked_Levels_Of_Training_Mode), training ? std::min(stored + 1, 5) : stored);
    }
  }
}

// The match names no training component: an exercise's win reaches whoever attached to its hook,
// and a match announces nothing.
TEST_F(CoreResultTest, AnExercisesWinStepsCallTheAttachedListenerAndAMatchsDoNot) {
  int shown = 0;
  // Attached before the first match, so the 0 expected below means that the match did not call it,
  // not that nobody was listening.
  game::MatchHooks::exerciseResultShown = [&] { ++shown; };
  Load();
  Step();
  match.core->Level_Win();
  match.core->TrainingUnlockLevel();
  EXPECT_EQ(shown, 0);

  game::PlayerChoice::is_Training_Mode = true;
  // Loaded again, so that the match starts with the training flag already set.
  Load();
  Step();
  match.core->Level_Win();
  EXPECT_EQ(shown, 1);
  match.core->TrainingUnlockLevel();
  // Each of the two win steps announces once, hence 1 after Level_Win and 2 after the unlock.
  EXPECT_EQ(shown, 2);
  engine::Time::timeScale = 1;
}

// A loss is settled as soon as the match ends, a win once its sequence has paid; while an exercise
// is played the listener training attached answers instead.
TEST_F(CoreResultTest, TheResultIsSettledByTheMatchOrByTheExercisesListener) {
  // No match has been loaded yet, and that must read as unsettled.
  EXPECT_FALSE(game::CoreGame::ResultSettled());
  Load();
  Step();
  EXPECT_FALSE(game::CoreGame::ResultSettled());
  // The score is 0:0, and a draw counts as a loss, so the end flag alone settles it.
  match.core->end = true;
  EXPECT_TRUE(game::CoreGame::ResultSettled());
  // At 1:0 the same ended match is a win, which stays unsettled until gameWin is set.
  match.core->score_local = 1;
  EXPECT_FALSE(game::CoreGame::ResultSettled());
  match.ball->gameWin = true;
  EXPECT_TRUE(game::CoreGame::ResultSettled());
  EXPECT_TRUE(game::HasEnded());

  bool exerciseEnded = false;
  game::MatchHooks::exerciseEnded = [&] { return exerciseEnded; };
  // The end flag and gameWin still stand, yet the answer turns false: with a listener attached,
  // its answer replaces the match's own.
  EXPECT_FALSE(game::CoreGame::ResultSettled());
  exerciseEnded = true;
  EXPECT_TRUE(game::CoreGame::ResultSettled());
}

TEST_F(CoreResultTest, WinSequenceSilencesTheCrowdThenWins) {
  game::PlayerChoice::Selected_Level_No = 1;
  Load();
  // Created by the test so that the sequence has a crowd object to switch off.
  scene().CreateGameObject(game::names::kFifaAudioObject);
  Step();
  ASSERT_TRUE(match.core->RunOperation("wingame1"));
  // Stops between the two steps: by 1.0 s the crowd is silent but the win has not come, and 0.2 s
  // later it has, exactly once.
  RunFor(1.0);
  EXPECT_TRUE(Events("LevelWin").empty());
  // The sequence has made the object inactive, so the lookup has to include inactive ones.
  EXPECT_FALSE(scene().FindIncludingInactive(game::names::kFifaAudioObject)->activeSelf());
  RunFor(0.2);
  EXPECT_EQ(Events("LevelWin").size(), 1u);
}

struct ReportCase {
  int home, away;
  bool ended;
  const char* result;  ///< as the report writes it
};

class CoreResultReportTest : public CoreResultTest, public testing::WithParamInterface<ReportCase> {};

TEST_P(CoreResultReportTest, OnlyAWinIsReportedAsAWin) {
  const ReportCase c = GetParam();
  Load();
  Step();
  match.core->score_local = c.home;
  match.core->score_visiting = c.away;
  // No step follows these writes, so the report sees exactly the score and end flag of the case.
  match.core->end = c.ended;
  engine::Json report = engine::Json::MakeObject();
  game::FillReport(report);
  // Dump returns JSON text, so the expected strings carry their own quotes, while an unfinished
  // match gives a bare null.
  EXPECT_EQ(report.Get("result")->Dump(), c.result) << c.home << ":" << c.away;
  EXPECT_EQ(report.Get("score")->Dump(), engine::Json(engine::Json::Array{c.home, c.away}).Dump());
}

// The 1:1 and 0:0 cases fix that a draw is reported as a loss; 3:0 before the end shows that a
// lead alone is no result.
INSTANTIATE_TEST_SUITE_P(Scores, CoreResultReportTest,
                         testing::Values(ReportCase{2, 1, true, "\"win\""}, ReportCase{1, 1, true, "\"lose\""},
                                         ReportCase{0, 0, true, "\"lose\""}, ReportCase{0, 2, true, "\"lose\""},
                                         ReportCase{3, 0, false, "null"}));

}  // namespace
