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

 private:
  // The score last shown and its text.
  bool shown_ = false;
  int shownLocal_ = 0;
  int shownVisiting_ = 0;
  std::string shownText_;
};

}  // namespace game
