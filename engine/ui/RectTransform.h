#pragma once
// Where a UI object sits inside its parent's rectangle, in canvas units (the canvas's reference
// resolution). Anchors and pivot are fractions of the parent (0,0 bottom-left, 1,1 top-right);
// the laid-out rectangle is in screen pixels with the origin at the bottom-left.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  /// The point of the rectangle that anchoredPosition places, as a fraction of its size.
  Vector2 pivot{0.5f, 0.5f};
  /// Offset of the pivot from the anchor point, canvas units (y up).
  Vector2 anchoredPosition{0, 0};
  /// Size added to the anchors' span, canvas units (the size itself when both anchors meet).
  Vector2 sizeDelta{100, 100};

  /// Anchors and pivot at one point of the parent: (1,1) keeps the rectangle at the top-right corner.
  void SetAnchor(Vector2 anchor);
  /// Fills the parent, inset by margin canvas units on every side.
  void Stretch(float margin = 0);

  /// The rectangle in a parent rectangle (pixels) at scale pixels per canvas unit.
  Rect Resolve(const Rect& parent, float scale) const;
  /// Screen pixels, origin bottom-left, as of the last UI layout.
  const Rect& screenRect() const { return screenRect_; }
  void SetScreenRect(const Rect& rect) { screenRect_ = rect; }

 private:
  Rect screenRect_;
};

}  // namespace engine
