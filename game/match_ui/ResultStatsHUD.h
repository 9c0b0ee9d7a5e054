#pragma once
// The match's figures on a result panel: the final score and each side's shots and share of
// possession, read from the match controller and recorder when the panel shows.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

namespace game {

class CoreGame;
class MatchRecorder;

class ResultStatsHUD : public engine::Component {
 public:
  CoreGame* coreGame = nullptr;
  MatchRecorder* recorder = nullptr;
  engine::Text* score = nullptr;
  /// The panel's heading, which a level score turns into "DRAW".
  engine::Text* title = nullptr;
  engine::Text* homeShots = nullptr;
  engine::Text* awayShots = nullptr;
  engine::Text* homePossession = nullptr;
  engine::Text* awayPossession = nullptr;

  void OnEnable() override;

  /// A share of 0..1 as a whole percentage ("56%").
  static std::string Percent(double share);
};

}  // namespace game
