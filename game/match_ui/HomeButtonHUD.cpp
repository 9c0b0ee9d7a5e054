#include "game/match_ui/HomeButtonHUD.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/core/Names.h"

namespace game {

void HomeButtonHUD::Awake() { DefineOperation("OnClick", [this] { OnClick(); }); }

void HomeButtonHUD::OnClick() {
  engine::Time::timeScale = 1;
  StartRoutine(BackToMenu());
}

engine::Routine HomeButtonHUD::BackToMenu() {
  co_await engine::Wait(1);
  engine::Engine::Get().sceneManager().LoadScene(names::kMainMenuScene);
}

}  // namespace game
