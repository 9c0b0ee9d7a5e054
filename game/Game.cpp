#include "game/Game.h"

#include <memory>

#include "engine/input/InputSystem.h"
#include "game/match_ui/AutoplayBot.h"
#include "game/scenes/FootballMatchScene.h"
#include "game/scenes/PreviewScene.h"

namespace game {

void RegisterScenes() {
  RegisterPreviewScene();
  RegisterFootballMatchScene();
}

std::string FirstScene() { return "Demo"; }

bool HasEnded() { return false; }

void FillReport(engine::Json& report) {
  report.Set("clock", nullptr);
  report.Set("score", nullptr);
  report.Set("result", nullptr);
  report.Set("goals", engine::Json::MakeArray());
}

void EnableAutoplay() {
  if (engine::InputSystem* input = engine::InputSystem::Current()) input->AddSource(std::make_shared<AutoplayBot>());
}

}  // namespace game
