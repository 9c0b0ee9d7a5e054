#pragma once
// The bot that goes through the screens as a new player would: it clicks buttons by their object
// names through the same path as a timeline's `click:` (so a hidden, disabled or covered button
// stays unpressed), pausing between clicks like a person reading the screen, and hands the match
// itself to the AutoplayBot. Each route lists, per scene, the buttons to press in order of
// preference; the first that can be pressed is, and none twice on one visit of a scene (a person
// waits for the screen to change rather than pressing again).
//
//   quick:    privacy OK, quick match (the warning panel's quick match while training is
//             unfinished), the team screen's Next, an owned stadium, the match, Home.
//   career:   the same through the career button and the highest unlocked career level, and
//             Next after a win.
//   training: the training button and the exercises in order.
// On its first visit of the main menu, before anything else, it asks once for the free coins'
// rewarded advert, and waits for the advert to be over.
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "game/match_ui/AutoplayBot.h"

namespace game {

class MenuBot : public engine::InputSource {
 public:
  enum class Route { quick, career, training };
  /// Unscaled seconds the bot looks at a new screen before its first click, and between clicks.
  static constexpr double kLookSeconds = 0.8;

  /// The match is played with the skill given.
  explicit MenuBot(Route route, BotSkill skill = {});

  /// The route called name ("quick", "career", "training"); false for any other name.
  static bool ParseRoute(const std::string& name, Route& route);

  void Sample(engine::InputFrame& frame) override;

  /// The button of the main menu's rewarded advert, pressed once a run.
  static constexpr const char* kRewardedButton = "GetFreeCoins";

  /// The buttons the route presses in a scene, most preferred first.
  static std::vector<std::string> Buttons(Route route, const std::string& scene);

 private:
  Route route_;
  AutoplayBot player_;
  std::string scene_;
  int loads_ = -1;                 // scene loads seen: a restart is a new visit of the same scene
  std::set<std::string> pressed_;  // on this visit of the scene
  double nextLook_ = 0;
  bool askedForReward_ = false;  // once a run
};

}  // namespace game
