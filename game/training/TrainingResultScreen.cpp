#include "game/training/TrainingResultScreen.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Selectable.h"
#include "game/core/CoreGame.h"
#include "game/core/Counts.h"
#include "game/core/Names.h"
#include "game/menus/MainMenu.h"
#include "game/menus/StoreKeys.h"
#include "game/menus/interactivesound.h"
#include "game/services/events_manager.h"

namespace game {

using engine::Store;

void TrainingResultScreen::Awake() {
  DefineOperation("Next_Button_Pressed", [this] { Next_Button_Pressed(); });
  DefineOperation("Restart_Button_Pressed", [this] { Restart_Button_Pressed(); });
  DefineOperation("Home_Button_Pressed", [this] { Home_Button_Pressed(); });
  DefineOperation("Enable_Loading_Screen", [this] { Enable_Loading_Screen(); });
  DefineOperation("Training_Mode_Scene", [this] { Training_Mode_Scene(); });
  DefineOperation("Restart_Training_Scene", [this] { Restart_Training_Scene(); });
  DefineOperation("Change_Scene_To_Main_Menu", [this] { Change_Scene_To_Main_Menu(); });
}

bool TrainingResultScreen::Set_Inlock_Level_Values() {
  MainMenu::Selected_Level_No += 1;
  const int unlocked = ReadLevelCount(keys::Unlocked_Levels_Of_Training_Mode);
  const bool all = unlocked >= keys::kTrainingExercises;
  {
    // The count and the finished-training flag are saved together.
    Store::Transaction unlock;
    if (all) {
      MainMenu::Selected_Level_No -= 1;
      Store::SetInt(keys::Unlocked_Levels_Of_Training_Mode, unlocked);
      Store::SetInt(keys::IsTrainingModeCompleted, 1);
    } else {
      Store::SetInt(keys::Unlocked_Levels_Of_Training_Mode, unlocked + 1);
      if (unlocked + 1 >= keys::kTrainingExercises) Store::SetInt(keys::IsTrainingModeCompleted, 1);
    }
  }
  if (events_manager::Instance) {
    events_manager::Instance->level_complete_event(Store::GetInt(keys::Unlocked_Levels_Of_Training_Mode));
  }
  return all;
}

void TrainingResultScreen::Next_Button_Pressed() {
  interactivesound::ClickIfPresent();
  for (engine::GameObject* button : Level_Win_Buttons) {
    if (auto* control = button ? button->GetComponent<engine::Selectable>() : nullptr) control->interactable = false;
  }
  if (CoreGame* core = CoreGame::Instance) SetActiveIfSet(core->Cash_Icon, true);
  IsAll_Levels_Comleted = Set_Inlock_Level_Values();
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
  if (Loading_Screen) Loading_Screen->transform().SetLocalScale(engine::Vector3(1));
  LeaveAtFullSpeed();
  Invoke("Change_Scene_To_Main_Menu", kSceneAfterHome);
}

void TrainingResultScreen::LeaveAtFullSpeed() {
  // The controller's win sequence may still be on its way to the win step, which would slow the
  // game down again while the next scene is waited for (the passing exercise's never gets there
  // before Next).
  if (CoreGame* core = CoreGame::Instance) core->StopAllRoutines();
  engine::Time::timeScale = 1;
}

void TrainingResultScreen::Enable_Loading_Screen() {
  if (CoreGame* core = CoreGame::Instance) SetActiveIfSet(core->Cash_Icon, false);
  if (Loading_Screen) Loading_Screen->transform().SetLocalScale(engine::Vector3(1));
}

void TrainingResultScreen::Training_Mode_Scene() { engine::Engine::Get().sceneManager().LoadScene(names::kTrainingScene); }

void TrainingResultScreen::Restart_Training_Scene() {
  engine::Engine::Get().sceneManager().LoadScene(names::kTrainingScene);
}

void TrainingResultScreen::Change_Scene_To_Main_Menu() {
  engine::Engine::Get().sceneManager().LoadScene(names::kMainMenuScene);
}

}  // namespace game
