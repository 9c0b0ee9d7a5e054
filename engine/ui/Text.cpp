/*
 * Paints the string at the painter's scale, its shadow first so the glyphs cover it.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::Paint(UiPainter& painter, const Rect& rect) {
  if (text.empty()) return;
  GUIStyle style{.fontSize = fontSize * painter.unitScale(), .bold = bold, .textColor = color, .alignment = alignment};
  if (shadow) {
    GUIStyle shade = style;
    shade.textColor = shadowColor;
    const float d = shadowOffset * painter.unitScale();
    // At scale 2, an offset of 2 shifts x by 2 pixels and y by 4.
    painter.Text({rect.x + d * 0.5f, rect.y + d, rect.width, rect.height}, text, shade);
  }
  painter.Text(rect, text, style);
}

}  // namespace engine
