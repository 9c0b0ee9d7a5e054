#pragma once
// The base of every retained UI component: something laid out in its object's RectTransform that
// may paint itself and catch pointers.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiPainter.h"

namespace engine {

class UiElement : public Component {
 public:
  UiElement();
  ~UiElement() override;

  /// Whether the element catches pointers over its rectangle, hiding what lies behind it.
  bool raycastTarget = true;

  /// Paints into its laid-out rectangle (screen pixels, origin top-left).
  virtual void Paint(UiPainter& /*painter*/, const Rect& /*rect*/) {}

  /// False once the element at that address has been destroyed (for pointers held across frames).
  static bool IsLive(const UiElement* element);
};

}  // namespace engine
