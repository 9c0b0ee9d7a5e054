/*
 * Gives the app plain functions over the game's scenes, stored choices, bots and match state. The
 * state comes from static instances that may be null, so FillReport and its helpers test each one
 * before reading it. FillReport starts from CoreGame, asks Result for the outcome, then adds goals
 * and statistics from the recorder and headings from the camera. EnableAutoplay works the other
 * way, feeding bots into the current input system as extra sources.
 */
#include "game/Game.h"

#include <memory>

#include "engine/input/InputSystem.h"
#include "game/match/CoreGame.h"
#include "game/match/MatchRecorder.h"
#include "game/match_ui/MenuBot.h"
#include "game/match_ui/MyCamera.h"
#include "game/match_ui/PauseScript.h"
#include "game/match_ui/ScorerTimeHUD.h"
#include "game/menus/Settings.h"
#include "game/scenes/AdsKit.h"
#include "game/scenes/CareerModeScene.h"
#include "game/scenes/FootballMatchScene.h"
#include "game/scenes/KitShowroom.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/PreviewScene.h"
#include "game/scenes/SelectTeamsScene.h"
#include "game/scenes/SplashScene.h"
#include "game/scenes/TrainingScene.h"
#include "game/services/DisableLogs.h"
#include "game/shared/Names.h"
#include "game/shared/PlayerChoice.h"
#include "game/training/TrainingBot.h"
#include "game/training/Training_Mode_Controller.h"

namespace game {

// One line per scene builder of game/scenes; a screen's builder registers its scene by its name.
void RegisterScenes() {
  RegisterPreviewScene();
  RegisterFootballMatchScene();
  RegisterSplashScene();
  RegisterMainMenuScene();
  RegisterCareerModeScene();
  AddKitShowroomToMainMenu();
  AddAdsToMainMenu();
  RegisterSelectTeamsScene();
  RegisterTrainingScene();
}

void OpenLevel(int level, const std::string& scene) {
  PlayerChoice::Selected_Level_No = level;
  // Other scenes leave the flag as it was; the level number is stored whichever scene is named.
  if (scene == names::kTrainingScene) PlayerChoice::is_Training_Mode = true;
}

void ApplySettings() { Settings::ApplyStoredQuality(); }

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
  // The away share is whatever the home side leaves, so the two add up to 1 before rounding: 0.62
  // at home gives 0.38 away.
  stats.Set("away", SideToJson(recorder.away(), 1 - recorder.HomePossession()));
  return stats;
}

// An exercise ends won or failed behind its panel; a match ends at the final whistle.
engine::Json Result(const CoreGame& core) {
  // A training controller takes precedence: while one exists the score is not consulted, and an
  // unfinished exercise yields an empty value.
  if (const Training_Mode_Controller* training = Training_Mode_Controller::instance) {
    if (!training->HasEnded()) return {};
    return engine::Json(training->IsWon() ? "win" : "lose");
  }
  if (!core.end) return {};
  // Only a strictly higher local score is a win, so 2-1 gives "win" while 1-1 gives "lose".
  return engine::Json(core.score_local > core.score_visiting ? "win" : "lose");
}

}  // namespace

bool HasEnded() { return CoreGame::ResultSettled(); }

void FillReport(engine::Json& report) {
  const CoreGame* core = CoreGame::Instance;
  // With no match core the basic keys are still written, with nulls, an empty goal list and paused
  // false, so a reader finds them in either case. The stats and camera keys are left out.
  if (!core) {
    report.Set("clock", nullptr).Set("score", nullptr).Set("result", nullptr).Set("goals", engine::Json::MakeArray());
    report.Set("paused", false);
    return;
  }
  report.Set("clock", core->scorerTime ? engine::Json(core->scorerTime->ClockText()) : engine::Json());
  report.Set("score", engine::Json::Array{core->score_local, core->score_visiting});
  report.Set("result", Result(*core));
  engine::Json goals = engine::Json::MakeArray();
  // Without a recorder the list stays empty but is still reported, unlike the stats further down,
  // whose key is then absent.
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
  // The camera is looked up on the core's own game object; if that has no MyCamera, the report
  // gets no camera key.
  if (const MyCamera* camera = core->gameObject().GetComponent<MyCamera>()) {
    engine::Json headings = engine::Json::MakeObject();
    headings.Set("heading_min", engine::Rounded(camera->headingMin(), 2));
    headings.Set("heading_max", engine::Rounded(camera->headingMax(), 2));
    report.Set("camera", std::move(headings));
  }
}

bool EnableAutoplay(const std::string& route, bool novice) {
  MenuBot::Route parsed;
  // The route is parsed before any source is added, so an unknown one returns false with the input
  // system untouched.
  if (!MenuBot::ParseRoute(route, parsed)) return false;
  engine::InputSystem* input = engine::InputSystem::Current();
  // The result speaks for the route alone: a valid one gives true even when there is no input
  // system to receive the bots.
  if (!input) return true;
  input->AddSource(std::make_shared<MenuBot>(parsed, novice ? kNoviceSkill : BotSkill{}));
  // The exercises are played by their own bot: it reads which controls each one switches on.
  input->AddSource(std::make_shared<TrainingBot>());
  return true;
}

void SetLogsOff(bool off) { DisableLogs::disableSetting = off; }

}  // namespace game
