/*
 * Holds the splash scene until consent is stored, then plays a timed bar that counts frames, not
 * loading work. Start and the OK handler meet in WaitThenFill, which runs myCo; that starts Fill,
 * and Fill ends by loading the main menu.
 */
#include "game/menus/Loading.h"

#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/SceneFlow.h"
#include "game/shared/Names.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/interactivesound.h"

namespace game {

void Loading::Awake() {
  MakeLive(this);
  DefineOperation("Ok_Button_Pressed", [this] { Ok_Button_Pressed(); });
  DefineOperation("myCo", [this] { myCo(); });
}

void Loading::Start() {
  // fillBar is left out because ShowFill copes without it; a missing entry here ends Start with no
  // sequence begun.
  if (!Require("Loading", {{"Privacy_Screen", Privacy_Screen}, {"Loading_screen", Loading_screen}, {"txtLoading", txtLoading}})) {
    return;
  }
  if (!engine::Store::HasKey(keys::SetPrivacy)) engine::Store::SetInt(keys::SetPrivacy, 0);
  const bool consented = engine::Store::GetInt(keys::SetPrivacy) == 1;
  Privacy_Screen->SetActive(!consented);
  Loading_screen->SetActive(consented);
  if (consented) StartRoutine(WaitThenFill());
}

void Loading::Ok_Button_Pressed() {
  interactivesound::ClickIfPresent();
  engine::Store::SetInt(keys::SetPrivacy, 1);
  Loading_screen->SetActive(true);
  Privacy_Screen->SetActive(false);
  StartRoutine(WaitThenFill());
}

void Loading::myCo() {
  fillMount = 0;
  ShowFill();
  StartRoutine(Fill());
}

std::string Loading::PercentText(float fill) {
  if (fill > kFullShownAbove) return "100%";
  // The cast below drops the fraction: a fill of 0.426 shows as 42%.
  const float percent = fill * 100.0f;  // single precision, as the bar itself counts
  return std::to_string(static_cast<int>(percent)) + "%";
}

engine::Routine Loading::WaitThenFill() {
  co_await engine::Wait(kWaitBeforeFill);
  myCo();
}

engine::Routine Loading::Fill() {
  // The length depends on the frame rate: about 1.7 s at 60 frames per second.
  for (int i = 0; i < kFillFrames; ++i) {
    fillMount += kFillStep;
    ShowFill();
    co_await engine::NextFrame();
  }
  co_await engine::Wait(kWaitAfterFill);
  flow::LoadScene(names::kMainMenuScene);
}

void Loading::ShowFill() {
  txtLoading->text = fillMount > 0 ? PercentText(fillMount) : "0%";
  // A hundred float additions need not land on exactly 1, so the cap keeps the bar within
  // fillWidth.
  if (fillBar) fillBar->sizeDelta.x = fillWidth * std::min(fillMount, 1.0f);
}

}  // namespace game
