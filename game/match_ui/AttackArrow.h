#pragma once
// The direction of attack, painted on the grass at the centre spot: an arrow toward the goal the
// home side attacks, shown for the first seconds of the match and after every kick-off, so a
// player new to the game knows which goal is theirs before they touch the ball.
#include "engine/core/Component.h"

namespace game {

class CoreGame;

class AttackArrow : public engine::Component {
 public:
  /// Game seconds the arrow stays after the match starts or play kicks off again.
  static constexpr float kShowSeconds = 3.5f;

  CoreGame* coreGame = nullptr;
  /// The arrow's picture, switched on and off (a child of this object).
  engine::GameObject* arrow = nullptr;

  void Start() override;
  void Update() override;

 private:
  double showUntil_ = 0;
  bool wasKickOff_ = false;
};

}  // namespace game
