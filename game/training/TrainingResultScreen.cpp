/*
 * Handles the buttons of the training result. Awake registers the methods under names, and the
 * delayed Invoke calls use those same names, so a renamed operation must be changed in both
 * places. Each button handler plays the click, restores the game speed through LeaveAtFullSpeed
 * and schedules a scene load. Next also moves the selected level on, or leads to the main menu
 * when no exercise is left.
 */
#include "game/training/TrainingResultScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Selectable.h"
#include "game/match/CoreGame.h"
#include "game/services/events_manager.h"
#include "game/shared/Counts.h"
#include "game/shared/Names.h"
#include "game/shared/PlayerChoice.h"
#include "game/shared/Progress.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/interactivesound.h"
#include "game/training/Training_Mode_Controller.h"

namespace game {

void TrainingResultScreen::Awake() {
  DefineOperation("Next_Button_Pressed", [this] { Next_Button_Pressed(); });
  DefineOperation("Restart_Button_Pressed", [this] { Restart_Button_Pressed(); });
  DefineOperation("Home_Button_Pressed", [this] { Home_Button_Pressed(); });
  DefineOperation("Enable_Loading_Screen", [this] { Enable_Loading_Screen(); });
  DefineOperation("Training_Mode_Scene", [this] { Training_Mode_Scene(); });
  DefineOperation("Restart_Training_Scene", [this] { Restart_Training_Scene(); });
  DefineOperation("Change_Scene_To_Main_Menu", [this] { Change_Scene_To_Main_Menu(); });
}

void TrainingResultScreen::Start() {
  if (events_manager::Instance) events_manager::Instance->level_up_event(progress::Count(true));
}

// Zero stands for no next exercise: the last one and numbers out of range give 0, while 1 gives 2.
int TrainingResultScreen::NextExercise() {
  const int played = PlayerChoice::Selected_Level_No;
  return played >= 1 && played < Training_Mode_Controller::kExercises ? played + 1 : 0;
}

void TrainingResultScreen::Next_Button_Pressed() {
  interactivesound::ClickIfPresent();
  // Blocks a second press during the delay before the scene loads, which would move the level on
  // twice, from 1 to 3 instead of 2.
  for (engine::GameObject* button : Level_Win_Buttons) {
    if (auto* control = button ? button->GetComponent<engine::Selectable>() : nullptr) control->interactable = false;
  }
  if (CoreGame* core = CoreGame::Instance) SetActiveIfSet(core->Cash_Icon, true);
  // Kept in a local because NextExercise reads the very number that is overwritten two lines down;
  // asking again after that would give the exercise after next.
  const int next = NextExercise();
  IsAll_Levels_Comleted = next == 0;
  if (next != 0) PlayerChoice::Selected_Level_No = next;
  Invoke("Enable_Loading_Screen", kLoadingAfterNext);
  LeaveAtFullSpeed();
  Invoke(IsAll_Levels_Comleted ? "Change_Scene_To_Main_Menu" : "Training_Mode_Scene", kSceneAfterNext);
}

void TrainingResultScreen::Restart_Button_Pressed() {
  interactivesound::ClickIfPresent();
  LeaveAtFullSpeed();
  Invoke("Restart_Training_Scene", kSceneAfterRestart);
}

void TrainingResultScreen::Home_Button_Pressed() {
  interactivesound::ClickIfPresent();
  // The loading screen is shown by its scale, not by switching it on. Home shows it at once,
  // whereas Next leaves it to the delayed Enable_Loading_Screen.
  if (Loading_Screen) Loading_Screen->transform().SetLocalScale(engine::Vector3(1));
  LeaveAtFullSpeed();
  Invoke("Change_Scene_To_Main_Menu", kSceneAfterHome);
}

void TrainingResultScreen::LeaveAtFullSpeed() {
  // The controller's win sequence may still be on its way to the win step, which would slow the
  // game down again while the next scene is waited for (the passing exercise's never gets there
  // before Next).
  if (CoreGame* core = CoreGame::Instance) core->StopAllRoutines();
  // The time scale is global rather than part of a scene, so it is put back before leaving. The
  // routines are stopped first so that none of them can lower it again afterwards.
  engine::Time::timeScale = 1;
}

void TrainingResultScreen::Enable_Loading_Screen() {
  // Takes away the cash icon that Next switched on, so it does not stay up with the loading
  // screen.
  if (CoreGame* core = CoreGame::Instance) SetActiveIfSet(core->Cash_Icon, false);
  if (Loading_Screen) Loading_Screen->transform().SetLocalScale(engine::Vector3(1));
}

void TrainingResultScreen::Training_Mode_Scene() { engine::Engine::Get().sceneManager().LoadScene(names::kTrainingScene); }

// Loads the same scene as Training_Mode_Scene. What differs is Selected_Level_No: Next has already
// moved it on, while Restart leaves it alone and so replays the same exercise.
void TrainingResultScreen::Restart_Training_Scene() {
  engine::Engine::Get().sceneManager().LoadScene(names::kTrainingScene);
}

void TrainingResultScreen::Change_Scene_To_Main_Menu() {
  engine::Engine::Get().sceneManager().LoadScene(names::kMainMenuScene);
}

}  // namespace game
