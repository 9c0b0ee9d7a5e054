#pragma once
// The direction of attack, painted on the grass at the centre spot: an arrow toward the goal the
// home side attacks, shown for the first seconds of the match and after every kick-off, so a
// player new to the game knows which goal is theirs before they touch the ball. A caption says
// who puts the ball in play and which side is the player's.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class CoreGame;

class AttackArrow : public engine::Component {
 public:
  /// Game seconds the arrow stays after the match starts or play kicks off again.
  static constexpr float kShowSeconds = 3.5f;

  CoreGame* coreGame = nullptr;
  /// The arrow's picture, switched on and off (a child of this object).
  engine::GameObject* arrow = nullptr;
  /// The caption's strip on the HUD, shown with the arrow, and its text (optional).
  engine::GameObject* caption = nullptr;
  engine::Text* captionText = nullptr;

  void Start() override;
  void Update() override;

  /// "KICK OFF: USA ATTACK THIS WAY" at the start; after a goal the side that conceded restarts
  /// from its keeper's hands: "GERMANY RESTART: USA ATTACK THIS WAY".
  static std::string CaptionFor(const std::string& homeTeam, const std::string& restartingTeam);

 private:
  void Show(bool show);
  std::string RestartingTeam() const;

  double showUntil_ = 0;
  bool wasKickOff_ = false;
};

}  // namespace game
