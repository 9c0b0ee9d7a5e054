#pragma once
// A filled, optionally textured, rounded rectangle with an optional outline and drop shadow.
#include <memory>

#include "engine/ui/UiElement.h"
#include "engine/ui/UiTexture.h"

namespace engine {

class Image : public UiElement {
 public:
  Color color = Color::White();
  /// Drawn stretched over the rectangle and tinted by color; none draws a plain fill.
  std::shared_ptr<UiTexture> texture;
  /// Corner radius, canvas units.
  float cornerRadius = 0;
  /// Outline thickness, canvas units (0: none).
  float outlineWidth = 0;
  Color outlineColor = Color(1, 1, 1, 0.35f);
  /// A soft shadow below the rectangle.
  bool shadow = false;

  void Paint(UiPainter& painter, const Rect& rect) override;
};

}  // namespace engine
