/*
 * Drives the menus and the match from one Sample per frame. Sample first checks whether a new
 * visit of a scene has begun, then lets player_ add its stick and buttons to the frame, and at
 * most once per look pause clicks one entry of Buttons. Those clicks go straight to the
 * CanvasSystem, not through the frame.
 */
#include "game/match_ui/MenuBot.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasSystem.h"
#include "game/shared/Names.h"

namespace game {
namespace {

// Levels are tried from the highest down, so the bot plays the newest one it has unlocked.
void AddLevels(std::vector<std::string>& buttons, const std::string& panel, int count) {
  // A count of 5 gives "Select_Level 5" first and "Select_Level 1" last; Sample clicks the first
  // that is clickable.
  for (int level = count; level >= 1; --level) buttons.push_back(panel + ".Select_Level " + std::to_string(level));
}

// Screens that follow a match or a mode choice, common to every route.
const std::vector<std::string> kTeamScreen = {"Select_stadium 1", "TeamSelection_Next_Button_Pressed"};
// A quick match leads home for the next one; a career level or exercise on to the next.
const std::vector<std::string> kQuickResult = {"Win_Panel.Home_Button_Pressed", "Level_failed_Screen.Home_Button_Pressed"};
const std::vector<std::string> kNextResult = {"Win_Panel.Next_Button_Pressed", "Level_failed_Screen.Home_Button_Pressed"};

}  // namespace

MenuBot::MenuBot(Route route, BotSkill skill) : route_(route), player_(skill) {}

// An unknown name leaves route untouched.
bool MenuBot::ParseRoute(const std::string& name, Route& route) {
  if (name == "quick") route = Route::quick;
  else if (name == "career") route = Route::career;
  else if (name == "training") route = Route::training;
  else return false;
  return true;
}

std::vector<std::string> MenuBot::Buttons(Route route, const std::string& scene) {
  if (scene == names::kSplashScene) return {"Ok_Button_Pressed"};
  if (scene == names::kMainMenuScene) {
    switch (route) {
      case Route::quick: return {"Close_Warning", "Quick_Match_Button_Pressed"};
      case Route::career: return {"Close_Warning_Panel", "Career_Mode_Button_Pressed"};
      case Route::training: return {"Training_Mode_Button_Pressed"};
    }
  }
  if (scene == names::kCareerModeScene) {
    std::vector<std::string> buttons;
    // Any route but training gets the ten career levels.
    AddLevels(buttons, route == Route::training ? "Training_Levels_Panel" : "Career_Levels_Panel",
              route == Route::training ? 5 : 10);
    return buttons;
  }
  if (scene == names::kSelectTeamsScene) return kTeamScreen;
  if (scene == names::kFootballMatchScene || scene == names::kTrainingScene) {
    return route == Route::quick ? kQuickResult : kNextResult;
  }
  return {};
}

void MenuBot::Sample(engine::InputFrame& frame) {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return;
  const std::string& scene = engine->scene().name();
  // Unscaled, so a time scale of 0 does not stall the clicks.
  const double now = engine::Time::unscaledTime;
  if (scene != scene_ || engine->sceneManager().loads() != loads_) {
    scene_ = scene;
    loads_ = engine->sceneManager().loads();
    pressed_.clear();
    nextLook_ = now + kLookSeconds;
  }
  // Comes before the look pause returns, so the match gets input every frame and only clicks are
  // spaced out.
  player_.Sample(frame);
  if (now < nextLook_) return;
  // Set before the search, so a look that finds nothing clickable also waits 0.8 seconds.
  nextLook_ = now + kLookSeconds;
  auto* ui = engine->GetSystem<engine::CanvasSystem>();
  if (!ui) return;
  for (const std::string& button : Buttons(route_, scene)) {
    // A button that is not clickable yet is not marked, so a later look can still press it.
    if (pressed_.contains(button) || !ui->Clickable(button)) continue;
    engine::Log::Info("bot: clicks ", button);
    pressed_.insert(button);
    ui->ClickByName(button);
    return;
  }
}

}  // namespace game
