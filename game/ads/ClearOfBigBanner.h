#pragma once
// Keeps its panel clear of the big banner's background. On a phone the medium rectangle is
// 300 × 250 density-independent pixels: in landscape it reaches most of the way up the screen and
// past the edge of a centred panel, over its buttons. The panel then moves sideways, away from
// the banner, as far as the safe area lets it; it goes back where it was built when the banner
// goes or leaves it room.
#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

namespace game {

class ClearOfBigBanner : public engine::Component {
 public:
  /// Canvas units kept between the panel and the banner's background, and the safe area's edge.
  static constexpr float kGap = 16;

  void Start() override;
  void LateUpdate() override;

 private:
  /// How far the panel moves from where it was built, in pixels (positive to the right).
  float PixelsToMove(const engine::RectTransform& panel, float scale) const;

  float builtX_ = 0;
};

}  // namespace game
