/*
 * Connects the menu's buttons to panels, web pages, scenes and the exit. OnEnable seeds the stored
 * values and tints the mode buttons, and EnterMode makes the same training test again when one is
 * pressed. The mode is written to a static field before LoadScene starts its delayed routine, so
 * the next scene finds it ready. Training and career share one scene, told apart by
 * is_Training_Mode.
 */
#include "game/menus/MainMenu.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/SceneFlow.h"
#include "game/services/ShareApp.h"
#include "game/services/events_manager.h"
#include "game/shared/Counts.h"
#include "game/shared/MenuInterstitial.h"
#include "game/shared/Names.h"
#include "game/shared/SceneObjects.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/interactivesound.h"
#include "platform/BuildSettings.h"
#include "platform/browser/Browser.h"

namespace game {
namespace {

// Writes 0 only for an absent key, so a balance or finished training from an earlier run is kept.
void SeedWhenMissing(const char* key) {
  if (!engine::Store::HasKey(key)) engine::Store::SetInt(key, 0);
}

void Tint(engine::GameObject* button, engine::Color color) {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->color = color;
}

void ClickThenShow(engine::GameObject* panel, bool shown) {
  interactivesound::ClickIfPresent();
  SetActiveIfSet(panel, shown);
}

void HideThenClick(engine::GameObject* panel) {
  SetActiveIfSet(panel, false);
  interactivesound::ClickIfPresent();
}

void ClickThenOpen(const char* url) {
  interactivesound::ClickIfPresent();
  platform::OpenUrl(url);
}

}  // namespace

void MainMenu::Awake() {
  const std::pair<const char*, void (MainMenu::*)()> handlers[] = {
      {"Quick_Match_Button_Pressed", &MainMenu::Quick_Match_Button_Pressed},
      {"Career_Mode_Button_Pressed", &MainMenu::Career_Mode_Button_Pressed},
      {"Training_Mode_Button_Pressed", &MainMenu::Training_Mode_Button_Pressed},
      {"Close_Warning_Panel", &MainMenu::Close_Warning_Panel},
      {"Close_Warning", &MainMenu::Close_Warning},
      {"Back", &MainMenu::Back},
      {"ON_Setting_Panel", &MainMenu::ON_Setting_Panel},
      {"OFF_Setting_Panel", &MainMenu::OFF_Setting_Panel},
      {"ON_Quit_Panel", &MainMenu::ON_Quit_Panel},
      {"OFF_Quit_Panel", &MainMenu::OFF_Quit_Panel},
      {"Quit_Game", &MainMenu::Quit_Game},
      {"Do_Not_Quit_Game", &MainMenu::Do_Not_Quit_Game},
      {"Rate_Us_Button_Pressed", &MainMenu::Rate_Us_Button_Pressed},
      {"Privacy_Button_Pressed", &MainMenu::Privacy_Button_Pressed},
      {"More_Games_Button_Pressed", &MainMenu::More_Games_Button_Pressed},
      {"Share_Button_Pressed", &MainMenu::Share_Button_Pressed},
  };
  // The handler pointer is copied into the lambda because the table is local to Awake and gone by
  // the time a button is pressed.
  for (const auto& [name, handler] : handlers) DefineOperation(name, [this, handler = handler] { (this->*handler)(); });
}

void MainMenu::OnEnable() {
  MakeLive(this);
  SeedWhenMissing(keys::Total_Coins);
  SeedWhenMissing(keys::IsTrainingModeCompleted);
  if (coinsText) coinsText->text = std::to_string(ReadCount(keys::Total_Coins));
  // The colour is only a hint: a dimmed button still takes presses, and EnterMode then answers
  // with the warning.
  const engine::Color modeColor = TrainingFinished() ? engine::Color::White() : kDimmedModeButton;
  Tint(Career_Mode_Button, modeColor);
  Tint(Quick_Match_Button, modeColor);
}

void MainMenu::Start() {
  Require("MainMenu", {{"Setting_Panel", Setting_Panel}, {"Quit_Panel", Quit_Panel}, {"Warning_Panel", Warning_Panel}});
}

bool MainMenu::TrainingFinished() { return engine::Store::GetInt(keys::IsTrainingModeCompleted) == 1; }

// Both mode buttons: open the mode once training is finished, else warn. The event is sent
// either way, after the choice.
void MainMenu::EnterMode(const char* scene, bool storesFriendly) {
  // Cleared before the training test, so a flag left from an earlier training choice cannot make
  // the warning panel's way to the career scene open the exercises.
  is_Training_Mode = false;
  interactivesound::ClickIfPresent();
  if (!TrainingFinished()) {
    SetActiveIfSet(Warning_Panel, true);
    return;
  }
  {
    // Groups the two writes; the braces end the transaction before the load is started.
    engine::Store::Transaction entry;
    if (storesFriendly) engine::Store::SetString(keys::KindCompetition, keys::kFriendly);
    engine::Store::SetInt(keys::warningpanel, 1);
  }
  // This returns at once, so the interstitial is asked for before the delay has run out.
  LoadScene(scene);
  MenuInterstitial::ShowIfPresent();
}

void MainMenu::Quick_Match_Button_Pressed() {
  // Set before the training test, so it holds even when the warning appears.
  Selected_Level_No = PlayerChoice::kQuickMatch;
  EnterMode(names::kSelectTeamsScene, true);
  if (events_manager::Instance) events_manager::Instance->play_quick_btn_event();
}

void MainMenu::Career_Mode_Button_Pressed() {
  EnterMode(names::kCareerModeScene, false);
  if (events_manager::Instance) events_manager::Instance->play_career_btn_event();
}

void MainMenu::Training_Mode_Button_Pressed() {
  // No training test here, since this is the way to finish it. The flag makes Level_Selection show
  // the exercises in the scene shared with career.
  is_Training_Mode = true;
  interactivesound::ClickIfPresent();
  LoadScene(names::kCareerModeScene);
  MenuInterstitial::ShowIfPresent();
  if (events_manager::Instance) events_manager::Instance->play_training_btn_event();
}

void MainMenu::Close_Warning_Panel() { LoadScene(names::kCareerModeScene); }
void MainMenu::Close_Warning() {
  // Stored again because the career button, which leaves the number alone, may have raised the
  // warning.
  Selected_Level_No = PlayerChoice::kQuickMatch;
  LoadScene(names::kSelectTeamsScene);
}
void MainMenu::Back() { SetActiveIfSet(Warning_Panel, false); }

// The show handlers click first; the hide handlers hide first and click after.
void MainMenu::ON_Setting_Panel() { ClickThenShow(Setting_Panel, true); }
void MainMenu::OFF_Setting_Panel() { HideThenClick(Setting_Panel); }
void MainMenu::ON_Quit_Panel() { ClickThenShow(Quit_Panel, true); }
void MainMenu::OFF_Quit_Panel() { HideThenClick(Quit_Panel); }
// Unlike the OFF handlers, this one clicks before it hides.
void MainMenu::Do_Not_Quit_Game() { ClickThenShow(Quit_Panel, false); }

void MainMenu::Quit_Game() {
  interactivesound::ClickIfPresent();
  engine::Engine::Get().Quit();
}

void MainMenu::Rate_Us_Button_Pressed() { ClickThenOpen(platform::kGameStoreUrl); }
void MainMenu::Privacy_Button_Pressed() { ClickThenOpen(platform::kPrivacyPolicyUrl); }
void MainMenu::More_Games_Button_Pressed() { ClickThenOpen(platform::kMakerStoreUrl); }
void MainMenu::Share_Button_Pressed() {
  // Without a ShareApp in the scene the button does nothing.
  if (ShareApp* share = scene().FindObjectOfType<ShareApp>()) share->shareText();
}

void MainMenu::LoadScene(const char* name) { StartRoutine(flow::LoadSceneAfter(name, kLoadDelay)); }

}  // namespace game
