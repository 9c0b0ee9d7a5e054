#include "game/Game.h"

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

void EnableAutoplay() {}

}  // namespace game
