#include "game/Game.h"

#include <memory>

#include "engine/input/InputSystem.h"
#include "game/core/Ball.h"
#include "game/core/CoreGame.h"
#include "game/core/MatchRecorder.h"
#include "game/core/Names.h"
#include "game/match_ui/MenuBot.h"
#include "game/match_ui/PauseScript.h"
#include "game/match_ui/ScorerTimeHUD.h"
#include "game/scenes/CareerModeScene.h"
#include "game/scenes/FootballMatchScene.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/PreviewScene.h"
#include "game/scenes/SplashScene.h"

namespace game {

// One line per scene builder of game/scenes; a screen's builder registers its scene by its name.
void RegisterScenes() {
  RegisterPreviewScene();
  RegisterFootballMatchScene();
  RegisterSplashScene();
  RegisterMainMenuScene();
  RegisterCareerModeScene();
}

std::string FirstScene() { return names::kSplashScene; }

namespace {

engine::Json SideToJson(const MatchRecorder::SideStats& side, double possession) {
  engine::Json json = engine::Json::MakeObject();
  json.Set("shots", side.shots).Set("saves", side.saves).Set("passes", side.passes);
  json.Set("passes_completed", side.passesCompleted).Set("possession", engine::Rounded(possession, 3));
  return json;
}

engine::Json StatsToJson(const MatchRecorder& recorder) {
  engine::Json stats = engine::Json::MakeObject();
  stats.Set("home", SideToJson(recorder.home(), recorder.HomePossession()));
  stats.Set("away", SideToJson(recorder.away(), 1 - recorder.HomePossession()));
  return stats;
}

}  // namespace

// A win has ended once its win sequence has paid out; a loss as soon as the lose panel shows.
bool HasEnded() {
  const CoreGame* core = CoreGame::Instance;
  if (!core || !core->end) return false;
  const bool won = core->score_local > core->score_visiting;
  return !won || (Ball::Instance && Ball::Instance->gameWin);
}

void FillReport(engine::Json& report) {
  const CoreGame* core = CoreGame::Instance;
  if (!core) {
    report.Set("clock", nullptr).Set("score", nullptr).Set("result", nullptr).Set("goals", engine::Json::MakeArray());
    report.Set("paused", false);
    return;
  }
  report.Set("clock", core->scorerTime ? engine::Json(core->scorerTime->ClockText()) : engine::Json());
  report.Set("score", engine::Json::Array{core->score_local, core->score_visiting});
  report.Set("result", core->end ? engine::Json(core->score_local > core->score_visiting ? "win" : "lose") : engine::Json());
  engine::Json goals = engine::Json::MakeArray();
  if (const MatchRecorder* recorder = MatchRecorder::Instance) {
    for (const auto& goal : recorder->goals()) {
      engine::Json entry = engine::Json::MakeObject();
      entry.Set("side", goal.side).Set("clock", goal.clock);
      goals.Push(std::move(entry));
    }
  }
  report.Set("goals", std::move(goals));
  report.Set("paused", PauseScript::Instance && PauseScript::Instance->paused);
  if (const MatchRecorder* recorder = MatchRecorder::Instance) report.Set("stats", StatsToJson(*recorder));
}

bool EnableAutoplay(const std::string& route) {
  MenuBot::Route parsed;
  if (!MenuBot::ParseRoute(route, parsed)) return false;
  if (engine::InputSystem* input = engine::InputSystem::Current()) input->AddSource(std::make_shared<MenuBot>(parsed));
  return true;
}

}  // namespace game
