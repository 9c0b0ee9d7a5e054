#pragma once
// A line or paragraph of text set in its rectangle (wrapped at its width).
#include <string>

#include "engine/ui/GUIStyle.h"
#include "engine/ui/UiElement.h"

namespace engine {

class Text : public UiElement {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  /// Canvas units.
  float fontSize = 28;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  Color color = Color::White();
  bool bold = false;
  /// A soft shadow behind the glyphs, offset down by shadowOffset canvas units.
  bool shadow = false;
  Color shadowColor = Color(0, 0, 0, 0.45f);
  float shadowOffset = 2;

  void Paint(UiPainter& painter, const Rect& rect) override;
};

}  // namespace engine
