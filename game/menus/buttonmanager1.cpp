#include "game/menus/buttonmanager1.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/core/CoreGame.h"
#include "game/core/CareerLevels.h"
#include "game/core/Counts.h"
#include "game/core/Names.h"
#include "game/menus/Level_Selection.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MenuInterstitial.h"
#include "game/menus/StoreKeys.h"
#include "game/menus/interactivesound.h"
#include "game/services/events_manager.h"

namespace game {
namespace {

void Load(const char* scene) { engine::Engine::Get().sceneManager().LoadScene(scene); }

// The coins a win at this career count pays; a count the table does not cover is bad data.
int RewardAt(const std::vector<int>& table, int count) {
  if (count >= 0 && count < static_cast<int>(table.size())) return table[static_cast<size_t>(count)];
  engine::Log::Error("Level_Reward_Coins has no entry for career count ", count, " (", keys::Unlocked_Levels_Of_Panel1,
                     "); no level reward paid");
  return 0;
}

}  // namespace

void buttonmanager1::Awake() {
  DefineOperation("Next_Button_Pressed", [this] { Next_Button_Pressed(); });
  DefineOperation("Restart_Button_Pressed", [this] { Restart_Button_Pressed(); });
  DefineOperation("Home_Button_Pressed", [this] { Home_Button_Pressed(); });
  DefineOperation("Set_Inlock_Level_Values", [this] { Set_Inlock_Level_Values(); });
  DefineOperation("Enable_Loading_Screen", [this] { Enable_Loading_Screen(); });
  DefineOperation("Next_Scene", [this] { Next_Scene(); });
  DefineOperation("Restart_Scene", [this] { Restart_Scene(); });
  DefineOperation("Restart_Training_Scene", [this] { Restart_Training_Scene(); });
  DefineOperation("Training_Mode_Scene", [this] { Training_Mode_Scene(); });
  DefineOperation("Change_Scene_To_Main_Menu", [this] { Change_Scene_To_Main_Menu(); });
}

void buttonmanager1::Start() {
  if (!Require("buttonmanager1", {{"the match controller", CoreGame::Instance}, {"Loading_Screen", Loading_Screen}})) {
    return;
  }
  SetButtons(false);
  engine::AudioListener::SetVolume(1);
  if (events_manager::Instance) events_manager::Instance->level_up_event(Level_Selection::Count(MainMenu::is_Training_Mode));
}

// A press during a win's sequence would leave before its bonus is paid.
void buttonmanager1::Update() {
  if (settled_ || !HasEnded()) return;
  settled_ = true;
  SetButtons(true);
}

void buttonmanager1::Next_Button_Pressed() {
  interactivesound::ClickIfPresent();
  SetButtons(false);
  SetActiveIfSet(CoreGame::Instance->Cash_Icon, true);
  Set_Inlock_Level_Values();
  Invoke("Enable_Loading_Screen", kLoadingScreenDelay);
  engine::Time::timeScale = 1;
  Invoke("Next_Scene", kNextSceneDelay);
}

void buttonmanager1::Set_Inlock_Level_Values() {
  if (MainMenu::is_Training_Mode) return;
  CoreGame& core = *CoreGame::Instance;
  const int count = Level_Selection::Count(false);
  // A quick match or a replayed earlier level keeps the win bonus it was paid at the win.
  if (!career::WinAdvances(career::LevelPlayed(), count)) {
    if (core.Level_Reward_Coin_Text) core.Level_Reward_Coin_Text->text.clear();
    return;
  }
  {
    // The reward and the unlock are saved together: a level left paid but locked would pay again.
    engine::Store::Transaction rewardAndUnlock;
    const int total = AddToCount(keys::Total_Coins, RewardAt(core.Level_Reward_Coins, count));
    if (core.Total_Coin_Text) core.Total_Coin_Text->text = std::to_string(total);
    Level_Selection::UnlockStep(false);
  }
  if (core.Level_Reward_Coin_Text) core.Level_Reward_Coin_Text->text.clear();
  // One report per won level, naming the level just won (the count before the unlock).
  if (events_manager::Instance) events_manager::Instance->level_complete_event(count);
}

void buttonmanager1::Restart_Button_Pressed() {
  interactivesound::ClickIfPresent();
  SetButtons(false);
  engine::Time::timeScale = 1;
  Invoke(MainMenu::is_Training_Mode ? "Restart_Training_Scene" : "Restart_Scene", kRestartDelay);
}

void buttonmanager1::Home_Button_Pressed() {
  interactivesound::ClickIfPresent();
  SetButtons(false);
  ShowLoadingScreen();
  engine::Time::timeScale = 1;
  MenuInterstitial::ShowIfPresent();
  Invoke("Change_Scene_To_Main_Menu", kHomeDelay);
}

void buttonmanager1::Enable_Loading_Screen() {
  SetActiveIfSet(CoreGame::Instance->Cash_Icon, false);
  ShowLoadingScreen();
}

void buttonmanager1::Next_Scene() { Load(names::kCareerModeScene); }
void buttonmanager1::Restart_Scene() { Load(names::kFootballMatchScene); }
void buttonmanager1::Restart_Training_Scene() { Load(names::kTrainingScene); }
void buttonmanager1::Training_Mode_Scene() { Load(names::kTrainingScene); }
void buttonmanager1::Change_Scene_To_Main_Menu() { Load(names::kMainMenuScene); }

void buttonmanager1::SetButtons(bool interactable) {
  for (engine::Button* button : Level_Win_Buttons) button->interactable = interactable;
}

// The screen is kept switched off rather than at zero scale, since the UI does not shrink with
// its transform; showing it does both.
void buttonmanager1::ShowLoadingScreen() {
  Loading_Screen->transform().SetLocalScale(engine::Vector3(1));
  Loading_Screen->SetActive(true);
}

}  // namespace game
