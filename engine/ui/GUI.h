#pragma once
// The immediate-mode GUI, called from components' OnGUI. Rectangles are screen pixels with the
// origin at the TOP-left and y growing downwards (unlike RectTransform and pointers, which start
// at the bottom-left). Each call draws on top of the previous ones of its layer: by default over the
// retained UI; marks that follow the 3D picture go to UiLayer::World, under every panel and control.
#include <string_view>

#include "engine/ui/GUIStyle.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTexture.h"

namespace engine {

class GUI {
 public:
  /// Tint multiplied into every later draw (textures, text, boxes); stays until changed.
  static inline Color color = Color::White();

  /// Sets the tint for its lifetime and puts back the one before: for a drawer whose colours are
  /// its own whatever an earlier drawer left (the tint outlives a frame and a scene).
  class Tint {
   public:
    explicit Tint(Color c) : previous_(color) { color = c; }
    ~Tint() { color = previous_; }
    Tint(const Tint&) = delete;
    Tint& operator=(const Tint&) = delete;

   private:
    Color previous_;
  };

  /// Draws the whole texture stretched over the rectangle.
  static void DrawTexture(const Rect& rect, const UiTexture& texture, UiLayer layer = UiLayer::Overlay);
  /// Draws text in the rectangle, placed by the style's alignment.
  static void Label(const Rect& rect, std::string_view text, const GUIStyle& style = {},
                    UiLayer layer = UiLayer::Overlay);
  /// Draws a rounded box in the style's background, with optional text centred in it.
  static void Box(const Rect& rect, std::string_view text = {}, const GUIStyle& style = {},
                  UiLayer layer = UiLayer::Overlay);
};

}  // namespace engine
