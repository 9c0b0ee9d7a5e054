/*
 * Turns a stored count of open levels into locks, badges and a glow, and a chosen level into a
 * delayed scene change. OnEnable copies the mode flag and seeds the counts before the first
 * refresh; Start and the later handlers rely on that copy. A choice reaches the next scene through
 * MainMenu::Selected_Level_No, while the live Career_Mode lends its trophy and loading screen.
 */
#include "game/menus/Level_Selection.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/match/CoreGame.h"
#include "game/menus/Career_Mode.h"
#include "game/menus/MainMenu.h"
#include "game/shared/Counts.h"
#include "game/shared/ListEntry.h"
#include "game/shared/Names.h"
#include "game/shared/SceneObjects.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/interactivesound.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Store;

// Levels below this limit can carry the free-unlock badge: career level 10 never does, and
// training stops at its fifth exercise.
constexpr int kCareerBadgeLimit = keys::kCareerLevels;
// The badge test is strict, so the added one is what lets the badge reach the last exercise.
constexpr int kTrainingBadgeLimit = keys::kTrainingExercises + 1;

void Load(const char* scene) { engine::Engine::Get().sceneManager().LoadScene(scene); }

}  // namespace

void Level_Selection::Awake() {
  // Select_Level passes three of these names to Invoke as strings, so a renaming has to be made in
  // both places.
  DefineOperation("Unlock_The_Levels", [this] { Unlock_The_Levels(); });
  DefineOperation("TrainingUnlockLevel", [this] { TrainingUnlockLevel(); });
  DefineOperation("Loading_Screen_On", [this] { Loading_Screen_On(); });
  DefineOperation("Change_Scene_to_Change_Team", [this] { Change_Scene_to_Change_Team(); });
  DefineOperation("Change_Scene_to_Training_Mode", [this] { Change_Scene_to_Training_Mode(); });
}

void Level_Selection::OnEnable() {
  training_ = MainMenu::is_Training_Mode;
  if (training_) SetActiveIfSet(Trophies_Panel, false);
  for (const char* key : {keys::Unlocked_Levels_Of_Panel1, keys::Unlocked_Levels_Of_Training_Mode}) {
    if (!Store::HasKey(key)) Store::SetInt(key, keys::kFirstUnlockedLevel);
  }
  Unlock_The_Levels();
}

void Level_Selection::Start() {
  MakeLive(this);
  if (training_) return;
  if (Count(false) >= kScrollFromCount && Content_To_Move && Current_Level_Postion) {
    Content_To_Move->anchoredPosition = Current_Level_Postion->anchoredPosition;
  }
  if (Level_no_to_Enable_Trophy > keys::kCareerLevels && Career_Mode::Instance) {
    SetActiveIfSet(Career_Mode::Instance->Trophy_BG_Img, true);
    SetActiveIfSet(EntryAt(Career_Mode::Instance->Trophy, 1), true);
  }
}

void Level_Selection::Unlock_The_Levels() {
  const int count = Count(training_);
  const int badgeLimit = training_ ? kTrainingBadgeLimit : kCareerBadgeLimit;
  // Exercises open only once their scene exists.
  const bool playable = !training_ || engine::SceneManager::IsRegistered(names::kTrainingScene);
  for (int i = 0; i < static_cast<int>(Level_Buttons.size()); ++i) {
    const bool open = i <= count;
    // A missing training scene disables the buttons alone; locks and badges still follow the
    // count.
    if (engine::Button* button = Level_Buttons[static_cast<size_t>(i)]) button->interactable = open && playable;
    SetActiveIfSet(EntryAt(Unlocked_Levels_Imgs, i), !open);
    if (!open) continue;
    SetActiveIfSet(EntryAt(Free_Level_Unlock, i), false);
    // Each open level clears the badge that the step before it set, so one is left: with a career
    // count of 3, badges 1 to 3 go off again and 4 stays on. At 9, level 10 gets none.
    if (i + 1 < badgeLimit) SetActiveIfSet(EntryAt(Free_Level_Unlock, i + 1), true);
  }
  GlowOnly(count);
}

// One level glows at a time: the current one, or the one just chosen.
void Level_Selection::GlowOnly(int level_no) {
  highlighted_ = level_no;
  for (GameObject* glow : Glow_Imgs) SetActiveIfSet(glow, false);
  SetActiveIfSet(EntryAt(Glow_Imgs, level_no), true);
}

void Level_Selection::Select_Level(int level_no) {
  interactivesound::ClickIfPresent();
  MainMenu::Selected_Level_No = level_no;
  GlowOnly(level_no);
  // Both delays start at the choice: the loading screen comes at 1 s and the scene at 4 s, so it
  // is seen for about 3 s.
  Invoke("Loading_Screen_On", kLoadingScreenDelay);
  Invoke(training_ ? "Change_Scene_to_Training_Mode" : "Change_Scene_to_Change_Team", kSceneDelay);
}

void Level_Selection::TrainingUnlockLevel() {
  // The count has to rise first, since the refresh reads it; the glow then moves to the new count,
  // even if another level was chosen.
  progress::UnlockStep(training_);
  Unlock_The_Levels();
}

void Level_Selection::Loading_Screen_On() {
  if (Career_Mode::Instance) SetActiveIfSet(Career_Mode::Instance->Loading_Screen, true);
}

void Level_Selection::Change_Scene_to_Change_Team() { Load(names::kSelectTeamsScene); }
void Level_Selection::Change_Scene_to_Training_Mode() { Load(names::kTrainingScene); }

}  // namespace game
