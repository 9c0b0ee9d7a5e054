#pragma once
// A viewport that clips its children and scrolls its content vertically when dragged.
// The content should be anchored to the viewport's top (anchors y = 1, pivot y = 1) and be as
// tall as what it holds.
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElement.h"

namespace engine {

class ScrollRect : public UiElement {
 public:
  /// The scrolled child; its anchoredPosition.y is the scroll offset.
  RectTransform* content = nullptr;

  /// Moves the content up by dy pixels (a finger moving up), kept between its top and bottom ends.
  void ScrollBy(float dyPixels, float unitScale);
  /// Canvas units scrolled from the top; 0 at the top.
  float scrollOffset() const { return content ? content->anchoredPosition.y : 0; }
};

}  // namespace engine
