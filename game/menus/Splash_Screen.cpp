/*
 * Chooses between the privacy notice and the loading screen from a stored consent flag, then goes
 * to the main menu. With consent stored, enabling starts the countdown; otherwise the OK handler
 * stores consent and starts it. Both paths use the same delayed operation, called by its name.
 */
#include "game/menus/Splash_Screen.h"

#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "game/menus/SceneFlow.h"
#include "game/shared/Names.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/interactivesound.h"

namespace game {

void Splash_Screen::Awake() {
  DefineOperation("Ok_Button_Pressed", [this] { Ok_Button_Pressed(); });
  DefineOperation("Change_Scene_To_MainMenu", [this] { Change_Scene_To_MainMenu(); });
}

// Runs when enabled, before Start could check references: both screens are tested here.
void Splash_Screen::OnEnable() {
  if (!engine::Store::HasKey(keys::SetPrivacy)) engine::Store::SetInt(keys::SetPrivacy, 0);
  if (!Privacy_Screen || !Loading_screen) return;
  const bool consented = engine::Store::GetInt(keys::SetPrivacy) == 1;
  Privacy_Screen->SetActive(!consented);
  Loading_screen->SetActive(consented);
  if (consented) Invoke("Change_Scene_To_MainMenu", kLoadingSeconds);
}

void Splash_Screen::Ok_Button_Pressed() {
  interactivesound::ClickIfPresent();
  engine::Store::SetInt(keys::SetPrivacy, 1);
  if (Loading_screen) Loading_screen->SetActive(true);
  // A second press of OK during the wait finds the call pending and adds no other, so the menu is
  // asked for once.
  if (!IsInvoking("Change_Scene_To_MainMenu")) Invoke("Change_Scene_To_MainMenu", kLoadingSeconds);
}

void Splash_Screen::Change_Scene_To_MainMenu() { flow::LoadScene(names::kMainMenuScene); }

}  // namespace game
