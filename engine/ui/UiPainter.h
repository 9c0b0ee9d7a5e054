#pragma once
// Paints UI elements into the frame's draw list, with the look of the element's state applied:
// a stack of tints (pressed darkens, disabled dims) and of scales about a point (pressed shrinks).
// Rectangles are screen pixels, origin top-left.
#include <string>
#include <vector>

#include "engine/ui/GUIStyle.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiTexture.h"

namespace engine {

class UiPainter {
 public:
  /// unitScale: pixels per canvas unit of the canvas being painted.
  explicit UiPainter(float unitScale) : unitScale_(unitScale) {}

  /// Pixels per canvas unit.
  float unitScale() const { return unitScale_; }

  void Fill(const Rect& rect, Color color, float radius = 0);
  void Outline(const Rect& rect, Color color, float radius, float thickness);
  void Texture(const Rect& rect, const UiTexture& texture, Color tint, float radius = 0);
  void Text(const Rect& rect, const std::string& text, const GUIStyle& style);
  /// A soft drop shadow under a rounded rectangle (a few widening translucent layers); `over` is
  /// the colour the rectangle itself is then painted in, whose opacity hides the shadow's inside.
  void Shadow(const Rect& rect, float radius, float strength = 1, Color over = Color(0, 0, 0, 0));
  void PushClip(const Rect& rect);
  void PopClip();

  /// Multiplies later colours by the tint until the matching PopLook; also scales geometry by
  /// scale about the centre point (top-left pixels).
  void PushLook(Color tint, float scale, Vector2 centre);
  void PopLook();

 private:
  struct Look {
    Color tint = Color::White();
    float scale = 1;
    Vector2 offset{0, 0};  // p' = p * scale + offset
  };
  static Rect ShadowHole(const Rect& rect, float radius, float step);
  Rect Apply(const Rect& r) const;
  Color Apply(Color c) const;
  float ApplyLength(float v) const { return v * current().scale; }
  const Look& current() const;

  float unitScale_;
  std::vector<Look> looks_;
};

}  // namespace engine
