/*
 * Turns a drag in pixels into a clamped canvas-unit offset, using the rectangles of the last
 * layout.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void ScrollRect::ScrollBy(float dyPixels, float unitScale) {
  const RectTransform* viewport = gameObject().GetComponent<RectTransform>();
  if (!content || !viewport || unitScale <= 0) return;
  const float overflow = (content->screenRect().height - viewport->screenRect().height) / unitScale;
  // Content 900 pixels high in a 600-pixel viewport at scale 2 scrolls up to 150.
  const float limit = std::max(0.0f, overflow);
  content->anchoredPosition.y = Clamp(content->anchoredPosition.y + dyPixels / unitScale, 0, limit);
}

}  // namespace engine
