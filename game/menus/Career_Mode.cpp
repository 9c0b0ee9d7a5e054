/*
 * Runs the mode and level selection screen: shows the career or training level list, locks modes
 * by their stored state and leads on to the next scene. Enabling the screen sets it up from the
 * main menu's training flag and the store. Leaving takes two steps: a button shows the loading
 * screen, then schedules a scene change by operation name, so the names given to Invoke must match
 * those registered in Awake.
 */
#include "game/menus/Career_Mode.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "game/match/CoreGame.h"
#include "game/menus/Level_Selection.h"
#include "game/menus/MainMenu.h"
#include "game/shared/ListEntry.h"
#include "game/shared/Names.h"
#include "game/shared/SceneObjects.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/interactivesound.h"

namespace game {
void Career_Mode::Awake() {
  DefineOperation("Open_Setting_Panel", [this] { Open_Setting_Panel(); });
  DefineOperation("Close_Setting_Panel", [this] { Close_Setting_Panel(); });
  DefineOperation("Back_Button_Pressed", [this] { Back_Button_Pressed(); });
  DefineOperation("Next_Button_Pressed", [this] { Next_Button_Pressed(); });
  DefineOperation("Change_Scene_to_MainMenu", [this] { Change_Scene_to_MainMenu(); });
  DefineOperation("Change_Scene_to_SelectTeams", [this] { Change_Scene_to_SelectTeams(); });
  DefineOperation("Change_Scene_to_Training_Mode", [this] { Change_Scene_to_Training_Mode(); });
}

void Career_Mode::OnEnable() {
  MakeLive(this);
  // All level panels go off first, so one left on earlier cannot stay up beside the chosen one.
  for (engine::GameObject* panel : Level_Panels) SetActiveIfSet(panel, false);
  SetActiveIfSet(EntryAt(Level_Panels, MainMenu::is_Training_Mode ? kTrainingPanel : kCareerPanel), true);
  // Mode 1 is unlocked on each enable, before the loop below reads the store; another mode is
  // usable only if its stored value is exactly 1.
  engine::Store::SetInt(keys::Composed(keys::ModePrefix, 1), 1);
  for (size_t i = 0; i < Mode_Buttons.size(); ++i) {
    const bool usable = engine::Store::GetInt(keys::Composed(keys::ModePrefix, static_cast<int>(i))) == 1;
    if (Mode_Buttons[i]) Mode_Buttons[i]->interactable = usable;
    SetActiveIfSet(EntryAt(Modes_Locked_Imgs, static_cast<int>(i)), !usable);
  }
}

void Career_Mode::Mode_Button_Pressed(int mode_no) {
  // Buttons, panels and bottom lines share one index: with three buttons, entries 0 to 2 go off.
  // The loop covers mode_no too, so its entries must be switched on afterwards.
  for (size_t i = 0; i < Mode_Buttons.size(); ++i) {
    SetActiveIfSet(EntryAt(Level_Panels, static_cast<int>(i)), false);
    SetActiveIfSet(EntryAt(Bottom_Lines, static_cast<int>(i)), false);
  }
  SetActiveIfSet(EntryAt(Level_Panels, mode_no), true);
  SetActiveIfSet(EntryAt(Bottom_Lines, mode_no), true);
}

void Career_Mode::Open_Setting_Panel() {
  interactivesound::ClickIfPresent();
  SetActiveIfSet(Setting_Panel, true);
}

void Career_Mode::Close_Setting_Panel() {
  interactivesound::ClickIfPresent();
  SetActiveIfSet(Setting_Panel, false);
}

void Career_Mode::Back_Button_Pressed() {
  interactivesound::ClickIfPresent();
  SetActiveIfSet(Loading_Screen, true);
  Invoke("Change_Scene_to_MainMenu", kLeaveDelay);
}

// Next plays the level the shown list highlights, as a tap on it would.
void Career_Mode::Next_Button_Pressed() {
  interactivesound::ClickIfPresent();
  SetActiveIfSet(Loading_Screen, true);
  const bool training = MainMenu::is_Training_Mode;
  engine::GameObject* panel = EntryAt(Level_Panels, training ? kTrainingPanel : kCareerPanel);
  if (const Level_Selection* list = panel ? panel->GetComponent<Level_Selection>() : nullptr) {
    // Stored before the scene change is scheduled; if the panel is unset or carries no list, the
    // earlier selection stays.
    MainMenu::Selected_Level_No = list->Highlighted();
  }
  Invoke(training ? "Change_Scene_to_Training_Mode" : "Change_Scene_to_SelectTeams", kLeaveDelay);
}

void Career_Mode::Change_Scene_to_MainMenu() { engine::Engine::Get().sceneManager().LoadScene(names::kMainMenuScene); }

void Career_Mode::Change_Scene_to_SelectTeams() {
  engine::Engine::Get().sceneManager().LoadScene(names::kSelectTeamsScene);
}

void Career_Mode::Change_Scene_to_Training_Mode() {
  engine::Engine::Get().sceneManager().LoadScene(names::kTrainingScene);
}

}  // namespace game
