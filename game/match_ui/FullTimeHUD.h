#pragma once
// The final whistle's banner: "FULL TIME" over both teams and the score, from the frame the match
// ends until a result panel comes into view, so the player reads how it ended before what it means.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class CoreGame;

class FullTimeHUD : public engine::Component {
 public:
  CoreGame* coreGame = nullptr;
  /// The banner, switched off until the whistle.
  engine::GameObject* banner = nullptr;
  engine::Text* scoreText = nullptr;

  void Start() override;
  /// After the controller's update, so the banner shows in the very frame the match ends.
  void LateUpdate() override;

  /// The score as the banner and the result panels write it: "2 - 1".
  static std::string ScoreLine(int home, int away);

 private:
  bool done_ = false;
};

}  // namespace game
