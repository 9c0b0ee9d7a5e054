/*
 * Turns each immediate-mode call into commands on the frame's draw list. The shared tint is
 * multiplied in as the call is made, so changing it later leaves commands already added as they
 * are.
 */
#include "engine/ui/GUI.h"

#include <string>

namespace engine {
namespace {

Color Tinted(Color c) { return {c.r * GUI::color.r, c.g * GUI::color.g, c.b * GUI::color.b, c.a * GUI::color.a}; }

}  // namespace

void GUI::DrawTexture(const Rect& rect, const UiTexture& texture, UiLayer layer) {
  UiDrawList::AddTexture(layer, rect, texture.glTextureId(), texture.bottomRowFirst(), color);
}

void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle& style, UiLayer layer) {
  UiDrawList::AddText(layer, rect, std::string(text), style, Tinted(style.textColor));
}

void GUI::Box(const Rect& rect, std::string_view text, const GUIStyle& style, UiLayer layer) {
  UiDrawList::AddFill(layer, rect, Tinted(style.background), style.cornerRadius);
  if (text.empty()) return;
  // The centring goes on a copy because the caller's style is const; its text colour stays
  // untinted here, since Label applies the tint.
  GUIStyle centred = style;
  centred.alignment = TextAnchor::MiddleCenter;
  Label(rect, text, centred, layer);
}

}  // namespace engine
