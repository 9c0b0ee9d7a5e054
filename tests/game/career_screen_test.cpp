// The career screen: the level lists' locks, free-unlock badge, glow, scroll and trophy from the
// stored counts; choosing a level; the free unlock; leaving by back and next.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/game/MenuFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/Career_Mode.h"
#include "game/menus/Level_Selection.h"
#include "game/shared/Names.h"
#include "game/shared/StoreKeys.h"

namespace {

using game::Level_Selection;

// Fixture for the career scene. A test writes the stored counts and the static choices first, then
// calls Start, because the lists are checked as the scene's first frame leaves them; the helpers
// then find objects by name.
class CareerScreenTest : public game_test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // The counter is static and outlives a test: a value of 11 left by one test could show the
    // trophy in the next.
    Level_Selection::Level_no_to_Enable_Trophy = 0;
  }
  /// Loads the scene and runs its first frame.
  void Start(const std::string& name) {
    Load(name);
    Step();
  }
  /// The list's objects of one level, by the names the screen gives them.
  bool Open(int level) { return Object("Career_Levels_Panel.Select_Level " + std::to_string(level)).GetComponent<engine::Button>()->interactable; }
  bool Shown(const std::string& what, int level) {
    return Object("Career_Levels_Panel." + what + " " + std::to_string(level)).activeSelf();
  }
  // Collects the matching levels in ascending order, so comparing with an expected list also fails
  // on a mark that should not be there.
  std::vector<int> LevelsWith(const std::string& what, int last = 10) {
    std::vector<int> levels;
    for (int level = 1; level <= last; ++level) {
      if (Shown(what, level)) levels.push_back(level);
    }
    return levels;
  }
  float ScrollOffset() { return Object("CareerContent").GetComponent<engine::RectTransform>()->anchoredPosition.y; }
  float LaterHalfOffset() { return Object("Current_Level_Postion").GetComponent<engine::RectTransform>()->anchoredPosition.y; }
};

// One stored career count, with the exact badge levels, the scroll position and the trophy state
// the list must show for it.
struct ListCase {
  int count;
  int trophyCounter;  // Level_no_to_Enable_Trophy as the last unlock step of the run left it
  std::vector<int> badges;
  bool scrolled;
  bool trophy;
};

class CareerListTest : public CareerScreenTest, public testing::WithParamInterface<ListCase> {};

// For a count of 6, levels 1 to 6 must be clickable without a lock, 7 to 10 locked, the badge on 7
// and the glow on 6 alone.
TEST_P(CareerListTest, OpensLevelsUpToTheCountBadgesTheNextAndGlowsTheCurrent) {
  const ListCase c = GetParam();
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, c.count);
  // Set after SetUp has zeroed it and before the scene loads, so the screen sees this row's value.
  Level_Selection::Level_no_to_Enable_Trophy = c.trophyCounter;
  Start(game::names::kCareerModeScene);
  for (int level = 1; level <= 10; ++level) {
    EXPECT_EQ(Open(level), level <= c.count) << "level " << level;
    EXPECT_EQ(Shown("Locked", level), level > c.count) << "level " << level;
  }
  EXPECT_EQ(LevelsWith("FreeUnlock"), c.badges);
  EXPECT_EQ(LevelsWith("Glow"), std::vector<int>{c.count});
  EXPECT_FLOAT_EQ(ScrollOffset(), c.scrolled ? LaterHalfOffset() : 0);
  // Were the marker at 0, the scrolled and unscrolled rows would expect the same offset and the
  // check above could not tell them apart.
  EXPECT_GT(LaterHalfOffset(), 0);
  EXPECT_EQ(Object("Trophy 1").activeSelf(), c.trophy);
  EXPECT_EQ(Object("Trophy_BG_Img").activeSelf(), c.trophy);
  EXPECT_TRUE(Object("Career_Levels_Panel").activeSelf());
  EXPECT_FALSE(Object("Training_Levels_Panel").activeSelf());
}

// Counts 9 and 10 expect no badge: the tenth level is never offered as a free unlock. The last two
// rows share the count 10 and differ in the counter, so 11 rather than a full list is what brings
// out the trophy.
INSTANTIATE_TEST_SUITE_P(Counts, CareerListTest,
                         testing::Values(ListCase{1, 0, {2}, false, false}, ListCase{6, 6, {7}, true, false},
                                         ListCase{9, 9, {}, true, false}, ListCase{10, 10, {}, true, false},
                                         ListCase{10, 11, {}, true, true}));

// The test writes no key itself before loading. Counts of 1 mean that level 1 is open and level 2
// is still locked.
TEST_F(CareerScreenTest, FreshStoreSeedsBothCountsAtOneAndTheFirstTabOnly) {
  Start(game::names::kCareerModeScene);
  EXPECT_EQ(engine::Store::GetInt(game::keys::Unlocked_Levels_Of_Panel1), 1);
  EXPECT_EQ(engine::Store::GetInt(game::keys::Unlocked_Levels_Of_Training_Mode), 1);
  EXPECT_EQ(engine::Store::GetInt(game::keys::Composed(game::keys::ModePrefix, 1)), 1);
  EXPECT_TRUE(Object("Mode_Button_Pressed 1").GetComponent<engine::Button>()->interactable);
  EXPECT_FALSE(Object("ModeLock 1").activeSelf());
  EXPECT_TRUE(Open(1));
  EXPECT_FALSE(Open(2));
}

TEST_F(CareerScreenTest, TrainingListShowsFiveExercisesWithTheBadgeUpToTheFifth) {
  game::PlayerChoice::is_Training_Mode = true;
  // The scene is loaded once per count. With 4 exercises open the badge is on the fifth; with 5
  // open there is nothing left to offer.
  for (const auto& [count, badges] : std::vector<std::pair<int, std::vector<int>>>{{4, {5}}, {5, {}}}) {
    engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Training_Mode, count);
    Start(game::names::kCareerModeScene);
    EXPECT_FALSE(Object("Career_Levels_Panel").activeSelf());
    EXPECT_FALSE(Object("ModeTabs").activeSelf());
    std::vector<int> withBadge;
    for (int exercise = 1; exercise <= 5; ++exercise) {
      auto* button = Object("Training_Levels_Panel.Select_Level " + std::to_string(exercise)).GetComponent<engine::Button>();
      // Exercises open only once their scene exists.
      const bool playable = engine::SceneManager::IsRegistered(game::names::kTrainingScene);
      // Both conditions enter the expected value, so the check holds whether or not the training
      // scene is registered. With it registered, a count of 4 opens exercises 1 to 4 and leaves 5
      // shut.
      EXPECT_EQ(button->interactable, exercise <= count && playable) << "exercise " << exercise;
      if (Object("Training_Levels_Panel.FreeUnlock " + std::to_string(exercise)).activeInHierarchy()) {
        withBadge.push_back(exercise);
      }
    }
    EXPECT_EQ(withBadge, badges) << "count " << count;
  }
}

// The glow starts on level 4, the stored count, and must move to the tapped level 2.
TEST_F(CareerScreenTest, ChoosingALevelRemembersItMovesTheGlowAndLeavesForTheTeams) {
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, 4);
  Start(game::names::kCareerModeScene);
  ASSERT_TRUE(Click("Career_Levels_Panel.Select_Level 2"));
  EXPECT_EQ(game::PlayerChoice::Selected_Level_No, 2);
  EXPECT_EQ(LevelsWith("Glow"), std::vector<int>{2});
  EXPECT_FALSE(Click("Career_Levels_Panel.Select_Level 5"));  // locked
  // The waits bracket two moments counted from the tap: the loading screen appears between 0.95
  // and 1.05 s, and the teams scene replaces this one between 3.95 and 4.05 s.
  RunFor(0.95);
  EXPECT_FALSE(Object("Loading_Screen").activeSelf());
  RunFor(0.1);
  EXPECT_TRUE(Object("Loading_Screen").activeSelf());
  RunFor(2.9);
  EXPECT_EQ(scene().name(), game::names::kCareerModeScene);
  RunFor(0.1);
  EXPECT_EQ(scene().name(), game::names::kSelectTeamsScene);
}

// The stored count stops at 10 but the trophy counter does not: from 3 they become 4 and 4, from
// 10 they become 10 and 11, the counter value with which the list shows the trophy.
TEST_F(CareerScreenTest, FreeUnlockOpensOneMoreLevelAndHoldsAtTen) {
  for (const auto& [count, after] : std::vector<std::pair<int, int>>{{3, 4}, {10, 10}}) {
    engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Panel1, count);
    Start(game::names::kCareerModeScene);
    // An assertion that ends the test here, since the next line dereferences the pointer.
    ASSERT_NE(Level_Selection::Instance, nullptr);
    Level_Selection::Instance->TrainingUnlockLevel();
    EXPECT_EQ(engine::Store::GetInt(game::keys::Unlocked_Levels_Of_Panel1), after);
    EXPECT_EQ(Level_Selection::Level_no_to_Enable_Trophy, count + 1);
    // The scene is not loaded again, so the unlock itself must have refreshed the buttons and the
    // glow.
    EXPECT_TRUE(Open(after));
    EXPECT_EQ(LevelsWith("Glow"), std::vector<int>{after});
  }
}

// A stored count of 0 or below (a hand-edited store) would lock every level: it reads as 1, and
// the next unlock raises it to 2.
TEST_F(CareerScreenTest, AStoredCountOfZeroOrBelowOpensTheFirstLevel) {
  for (const bool training : {false, true}) {
    // INT_MIN is the edge where subtracting 1 from the stored count would overflow.
    for (const int stored : {0, -3, INT_MIN}) {
      SCOPED_TRACE(testing::Message() << (training ? "training " : "career ") << stored);
      game::PlayerChoice::is_Training_Mode = training;
      const char* key = training ? game::keys::Unlocked_Levels_Of_Training_Mode : game::keys::Unlocked_Levels_Of_Panel1;
      engine::Store::SetInt(key, stored);
      Start(game::names::kCareerModeScene);
      const std::string panel = training ? "Training_Levels_Panel." : "Career_Levels_Panel.";
      // The fixture's Open looks only in the career panel, so this version takes the panel of the
      // mode under test.
      const auto open = [&](int level) {
        return Object(panel + "Select_Level " + std::to_string(level)).GetComponent<engine::Button>()->interactable;
      };
      // Career levels need no further condition; an exercise also needs its scene registered.
      const bool playable = !training || engine::SceneManager::IsRegistered(game::names::kTrainingScene);
      EXPECT_EQ(open(1), playable);
      EXPECT_FALSE(open(2));
      Level_Selection::Instance->TrainingUnlockLevel();
      // The unlock counts from the corrected 1, not from the stored number: -3 must become 2, not
      // -2.
      EXPECT_EQ(engine::Store::GetInt(key), 2);
      EXPECT_EQ(open(2), playable);
    }
  }
}

// Going from 4 to 5 also sets the completion flag. The career count must stay at 1, which shows
// that a training unlock raises its own list only.
TEST_F(CareerScreenTest, TrainingFreeUnlockOfTheLastExerciseFinishesTraining) {
  game::PlayerChoice::is_Training_Mode = true;
  engine::Store::SetInt(game::keys::Unlocked_Levels_Of_Training_Mode, 4);
  Start(game::names::kCareerModeScene);
  Level_Selection::Instance->TrainingUnlockLevel();
  EXPECT_EQ(engine::Store::GetInt(game::keys::Unlocked_Levels_Of_Training_Mode), 5);
  EXPECT_EQ(engine::Store::GetInt(game::keys::IsTrainingModeCompleted), 1);
  EXPECT_EQ(engine::Store::GetInt(game::keys::Unlocked_Levels_Of_Panel1), 1);
}

// Next plays the level that glows, as a tap on it would: a training list never opens a match.
TEST_F(CareerScreenTest, NextOpensTheHighlightedLevelOrExercise) {
  // The stored count doubles as the expected level, because the glow starts on the highest open
  // one.
  struct Case {
    bool training;
    int count;
    const char* scene;
  };
  for (const Case& c : {Case{false, 4, game::names::kSelectTeamsScene}, Case{true, 5, game::names::kTrainingScene},
                        Case{true, 2, game::names::kTrainingScene}}) {
    SCOPED_TRACE(c.count);
    game::PlayerChoice::is_Training_Mode = c.training;
    // Cleared so that the number read at the end can only come from this pass, not from the one
    // before.
    game::PlayerChoice::Selected_Level_No = 0;
    engine::Store::SetInt(c.training ? game::keys::Unlocked_Levels_Of_Training_Mode : game::keys::Unlocked_Levels_Of_Panel1,
                          c.count);
    Start(game::names::kCareerModeScene);
    ASSERT_TRUE(Click("Career_Mode.Next_Button_Pressed"));
    // Just past the four seconds between the click and the scene change.
    RunFor(4.05);
    EXPECT_EQ(scene().name(), c.scene);
    EXPECT_EQ(game::PlayerChoice::Selected_Level_No, c.count);
  }
}

// A button's object path and the scene that must be running once its delay is over.
struct LeaveCase {
  const char* button;
  const char* scene;
};

class CareerLeaveTest : public CareerScreenTest, public testing::WithParamInterface<LeaveCase> {};

// Unlike a tap on a level, which shows the loading screen about a second later, these buttons show
// it within the click. The scene must still be the career one at 3.95 s and the new one at 4.05 s.
TEST_P(CareerLeaveTest, ShowsTheLoadingScreenAtOnceAndLoadsFourSecondsLater) {
  Start(game::names::kCareerModeScene);
  ASSERT_TRUE(Click(GetParam().button));
  EXPECT_TRUE(Object("Loading_Screen").activeSelf());
  RunFor(3.95);
  EXPECT_EQ(scene().name(), game::names::kCareerModeScene);
  RunFor(0.1);
  EXPECT_EQ(scene().name(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CareerLeaveTest,
                         testing::Values(LeaveCase{"Career_Mode.Back_Button_Pressed", game::names::kMainMenuScene},
                                         LeaveCase{"Career_Mode.Next_Button_Pressed", game::names::kSelectTeamsScene}));

}  // namespace
