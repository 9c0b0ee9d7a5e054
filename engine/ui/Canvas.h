#pragma once
// The root of a retained UI tree. Its children are laid out in canvas units of a reference
// resolution (1280×720) scaled to the screen: the scale blends matching the width and matching
// the height in log space (match 0 = width, 1 = height, 0.5 = halfway), so a wider phone keeps
// the height-driven size while corner-anchored elements stay in their corners.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
 public:
  Vector2 referenceResolution{1280, 720};
  /// 0 follows the width, 1 the height.
  float matchWidthOrHeight = 0.5f;
  /// Canvases are drawn in rising order (ties in creation order); higher ones catch pointers first.
  int sortingOrder = 0;

  /// Pixels per canvas unit on a screen of that size.
  float ScaleFor(Vector2 screenSize) const;
  /// Rises with every canvas made: orders canvases of equal sortingOrder by creation.
  uint64_t creationOrder() const { return creationOrder_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline uint64_t made_ = 0;
  uint64_t creationOrder_ = made_++;
  // The last scale worked out and what it was worked out from: the layout asks every frame.
  struct Scaled {
    Vector2 screen{0, 0};
    Vector2 reference{0, 0};
    float match = 0;
    float scale = 1;
  };
  mutable Scaled scaled_;
};

}  // namespace engine
