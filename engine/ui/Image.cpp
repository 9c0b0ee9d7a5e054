#include "engine/ui/Image.h"

namespace engine {

void Image::Paint(UiPainter& painter, const Rect& rect) {
  const float radius = cornerRadius * painter.unitScale();
  // A texture may be transparent in places, so only a plain fill covers its shadow.
  if (shadow) painter.Shadow(rect, radius, 1, texture ? Color(0, 0, 0, 0) : color);
  if (texture) {
    painter.Texture(rect, *texture, color, radius);
  } else {
    painter.Fill(rect, color, radius);
  }
  if (outlineWidth > 0) painter.Outline(rect, outlineColor, radius, outlineWidth * painter.unitScale());
}

}  // namespace engine
