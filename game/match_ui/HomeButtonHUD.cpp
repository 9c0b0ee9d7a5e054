#include "game/match_ui/HomeButtonHUD.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/match/CoreGame.h"
#include "game/shared/Names.h"
#include "game/shared/interactivesound.h"

namespace game {

void HomeButtonHUD::Awake() { DefineOperation("OnClick", [this] { OnClick(); }); }

void HomeButtonHUD::OnClick() {
  if (leaving_) return;
  interactivesound::ClickIfPresent();
  if (!engine::SceneManager::IsRegistered(names::kMainMenuScene)) {
    engine::Log::Warning(gameObject().name(), ": there is no \"", names::kMainMenuScene, "\" scene to go back to");
    return;
  }
  leaving_ = true;
  SetActiveIfSet(Loading_Screen, true);
  // The match runs on for the second of the wait; it must not reach its result (and pay for a win)
  // behind the loading screen.
  if (CoreGame::Instance) CoreGame::Instance->SetEnabled(false);
  engine::Time::timeScale = 1;
  StartRoutine(BackToMenu());
}

engine::Routine HomeButtonHUD::BackToMenu() {
  co_await engine::Wait(kDelay);
  engine::Engine::Get().sceneManager().LoadScene(names::kMainMenuScene);
}

}  // namespace game
