/*
 * Works out a rectangle from its parent's, scaling canvas-unit offsets to pixels but taking
 * anchors as fractions.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

void RectTransform::SetAnchor(Vector2 anchor) {
  anchorMin = anchorMax = pivot = anchor;
}

void RectTransform::Stretch(float margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  anchoredPosition = {0, 0};
  // The anchors already span the whole parent, so a margin of 10 makes a 200-pixel width 180 at
  // scale 1.
  sizeDelta = {-2 * margin, -2 * margin};
}

Rect RectTransform::Resolve(const Rect& parent, float scale) const {
  const Vector2 lo = parent.min() + anchorMin * parent.size();
  const Vector2 hi = parent.min() + anchorMax * parent.size();
  const Vector2 size = (hi - lo) + sizeDelta * scale;
  const Vector2 pivotAt = lo + (hi - lo) * pivot + anchoredPosition * scale;
  const Vector2 corner = pivotAt - size * pivot;
  return {corner.x, corner.y, size.x, size.y};
}

}  // namespace engine
