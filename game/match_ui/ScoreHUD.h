#pragma once
// The score on a text element: home goals, two spaces, away goals ("2  1").
#include <string>

#include "engine/core/Component.h"

namespace game {

class CoreGame;

class ScoreHUD : public engine::Component {
 public:
  CoreGame* coreGame = nullptr;

  void Start() override;
  void LateUpdate() override;

  /// The score as shown.
  std::string ScoreText() const;
};

}  // namespace game
