#pragma once
// The opponent reel of the team screen: a column of shields running through its window while
// the opponent is drawn, slowing as the draw nears. The column holds the list twice, so it wraps
// without a jump.
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

class OpponentReel : public engine::Component {
 public:
  /// The column of shields, anchored to the window's top.
  engine::RectTransform* content = nullptr;
  /// Height of one pass through the list, canvas units (half the column).
  float loopHeight = 0;
  /// Canvas units per second at the start, and at the end of spinSeconds.
  float startSpeed = 2400;
  float endSpeed = 500;
  float spinSeconds = 2;

  void Start() override;
  void Update() override;

 private:
  float elapsed_ = 0;
  float offset_ = 0;
};

}  // namespace game
