#pragma once
// Names the scorer on the home goal's banner: the last home field player who had the ball before
// it went in, with his shirt number. A goal whose last carrier was an opponent names nobody.
#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class Ball;
class CoreGame;
class Player;

class GoalScorerHUD : public engine::Component {
 public:
  Ball* ball = nullptr;
  CoreGame* coreGame = nullptr;
  /// The banner's line under "GOAL!".
  engine::Text* scorerText = nullptr;

  void Start() override;
  void Update() override;

  /// The line for a scorer: "NAME  #10".
  static std::string LineFor(const Player& scorer);

 private:
  const Player* lastHomeCarrier_ = nullptr;
  int homeGoals_ = 0;
};

}  // namespace game
