/*
 * Locks the win and lose panels' buttons at the start, opens them once when CoreGame reports the
 * result settled, and turns a press into a delayed scene change. A handler locks the buttons
 * again, resets the time scale and queues an operation by name through Invoke; that operation
 * loads the scene. Awake registers the names, so it has to run before a handler can queue one.
 * Start checks that the match controller and the loading screen are there, and the handlers then
 * use both without a test.
 */
#include "game/menus/buttonmanager1.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/match/CoreGame.h"
#include "game/menus/MainMenu.h"
#include "game/services/events_manager.h"
#include "game/shared/CoinCountUp.h"
#include "game/shared/Counts.h"
#include "game/shared/MenuInterstitial.h"
#include "game/shared/Names.h"
#include "game/shared/Progress.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/interactivesound.h"
#include "platform/browser/Browser.h"

namespace game {
namespace {

void Load(const char* scene) { engine::Engine::Get().sceneManager().LoadScene(scene); }

}  // namespace

void buttonmanager1::Awake() {
  // The text is the key that Invoke is given later, so renaming an operation means changing it
  // here and in each Invoke that uses it.
  DefineOperation("Next_Button_Pressed", [this] { Next_Button_Pressed(); });
  DefineOperation("Restart_Button_Pressed", [this] { Restart_Button_Pressed(); });
  DefineOperation("Home_Button_Pressed", [this] { Home_Button_Pressed(); });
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
  if (events_manager::Instance) events_manager::Instance->level_up_event(progress::Count(MainMenu::is_Training_Mode));
}

// A press during a win's sequence would leave before its bonus is paid.
void buttonmanager1::Update() {
  // settled_ makes this a one-time opening: without it, a result that stays settled would reopen
  // the buttons on the frame after a press had locked them.
  if (settled_ || !CoreGame::ResultSettled()) return;
  settled_ = true;
  SetButtons(true);
}

void buttonmanager1::Next_Button_Pressed() {
  interactivesound::ClickIfPresent();
  SetButtons(false);
  SetActiveIfSet(CoreGame::Instance->Cash_Icon, true);
  ShowBalance();
  Invoke("Enable_Loading_Screen", kLoadingScreenDelay);
  // timeScale is static, so a slowed value could otherwise carry over into the next scene.
  engine::Time::timeScale = 1;
  // After the last career level there is no next one to choose.
  const bool last = MainMenu::Selected_Level_No >= keys::kCareerLevels;
  // The loading screen comes up at 2 seconds and the scene changes at 3, so the new balance stays
  // in view for the first two.
  Invoke(last ? "Change_Scene_To_Main_Menu" : "Next_Scene", kNextSceneDelay);
}

// The win stored its earnings as it was won; Next shows the balance they made.
void buttonmanager1::ShowBalance() {
  CoreGame& core = *CoreGame::Instance;
  // The count is ended first, so that one still running does not write over the stored total set
  // below.
  if (core.rewardCountUp) core.rewardCountUp->Finish();
  if (core.Total_Coin_Text) core.Total_Coin_Text->text = std::to_string(ReadCount(keys::Total_Coins));
  if (core.Level_Reward_Coin_Text) core.Level_Reward_Coin_Text->text.clear();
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

void buttonmanager1::openurl(const std::string& address) { platform::OpenUrl(address); }

void buttonmanager1::Next_Scene() { Load(names::kCareerModeScene); }
void buttonmanager1::Restart_Scene() { Load(names::kFootballMatchScene); }
void buttonmanager1::Restart_Training_Scene() { Load(names::kTrainingScene); }
void buttonmanager1::Training_Mode_Scene() { Load(names::kTrainingScene); }
void buttonmanager1::Change_Scene_To_Main_Menu() { Load(names::kMainMenuScene); }

void buttonmanager1::SetButtons(bool interactable) {
  // Entries are used without a null test, so the scene must fill each slot of the list.
  for (engine::Button* button : Level_Win_Buttons) button->interactable = interactable;
}

// The screen is kept switched off rather than at zero scale, since the UI does not shrink with
// its transform; showing it does both.
void buttonmanager1::ShowLoadingScreen() {
  Loading_Screen->transform().SetLocalScale(engine::Vector3(1));
  Loading_Screen->SetActive(true);
}

}  // namespace game
