#include "engine/ui/UiPainter.h"

#include "engine/ui/UiDrawList.h"

namespace engine {
namespace {
const float kShadowLayers = 4;
// What a painter paints is the retained UI.
constexpr UiLayer kLayer = UiLayer::Interface;
}  // namespace

const UiPainter::Look& UiPainter::current() const {
  static const Look identity;
  return looks_.empty() ? identity : looks_.back();
}

Rect UiPainter::Apply(const Rect& r) const {
  const Look& l = current();
  return {r.x * l.scale + l.offset.x, r.y * l.scale + l.offset.y, r.width * l.scale, r.height * l.scale};
}

Color UiPainter::Apply(Color c) const {
  const Color& t = current().tint;
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

void UiPainter::Fill(const Rect& rect, Color color, float radius) {
  UiDrawList::AddFill(kLayer, Apply(rect), Apply(color), ApplyLength(radius));
}

void UiPainter::Outline(const Rect& rect, Color color, float radius, float thickness) {
  UiDrawList::AddOutline(kLayer, Apply(rect), Apply(color), ApplyLength(radius), ApplyLength(thickness));
}

void UiPainter::Texture(const Rect& rect, const UiTexture& texture, Color tint, float radius) {
  UiDrawList::AddTexture(kLayer, Apply(rect), texture.glTextureId(), texture.bottomRowFirst(), Apply(tint),
                         ApplyLength(radius));
}

void UiPainter::Text(const Rect& rect, const std::string& text, const GUIStyle& style) {
  GUIStyle scaled = style;
  scaled.fontSize = ApplyLength(style.fontSize);
  UiDrawList::AddText(kLayer, Apply(rect), text, scaled, Apply(style.textColor));
}

void UiPainter::Shadow(const Rect& rect, float radius, float strength) {
  const float step = 1.5f * unitScale_;
  for (float i = kShadowLayers; i >= 1; --i) {
    const float grow = i * step;
    const Rect layer{rect.x - grow * 0.5f, rect.y + step + grow * 0.25f, rect.width + grow, rect.height + grow * 0.5f};
    Fill(layer, Color(0, 0, 0, 0.07f * strength), radius + grow * 0.5f);
  }
}

void UiPainter::PushClip(const Rect& rect) { UiDrawList::PushClip(kLayer, Apply(rect)); }

void UiPainter::PopClip() { UiDrawList::PopClip(kLayer); }

void UiPainter::PushLook(Color tint, float scale, Vector2 centre) {
  const Look& outer = current();
  Look look;
  look.tint = Apply(tint);
  // Scale about the centre in the outer look's space: p' = outer(centre + (p - centre) * scale).
  look.scale = outer.scale * scale;
  look.offset = outer.offset + centre * outer.scale * (1 - scale);
  looks_.push_back(look);
}

void UiPainter::PopLook() {
  if (!looks_.empty()) looks_.pop_back();
}

}  // namespace engine
