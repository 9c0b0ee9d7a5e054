#include "engine/ui/UiPainter.h"

#include <cmath>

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

// The layers grow by `step` pixels each, down and to the sides. Every layer covers the part of
// the rectangle inset by its radius (and, at the top, by the layers' drop): that part is drawn
// once, as dark as all the layers over each other, and the layers are drawn around it. Under a
// large panel this is a fifth of the fill. None when the layers' corners would be clamped or the
// inset part is empty.
Rect UiPainter::ShadowHole(const Rect& rect, float radius, float step) {
  const float drop = kShadowLayers * step;
  const bool roundedAsAsked = radius >= 2 && radius <= rect.width * 0.5f - 1 &&
                              radius + drop * 0.25f <= rect.height * 0.5f - 1;
  const Rect hole{rect.x + radius, rect.y + radius + step + drop * 0.75f, rect.width - 2 * radius,
                  rect.height - 2 * radius - step - drop * 0.75f};
  return roundedAsAsked && hole.width > 0 && hole.height > 0 ? hole : Rect{};
}

void UiPainter::Shadow(const Rect& rect, float radius, float strength, Color over) {
  const Rect r = Apply(rect);
  const float step = ApplyLength(1.5f * unitScale_), round = ApplyLength(radius);
  const Color shade = Apply(Color(0, 0, 0, 0.07f * strength));
  const Rect hole = ShadowHole(r, round, step);
  for (float i = kShadowLayers; i >= 1; --i) {
    const float grow = i * step;
    const Rect layer{r.x - grow * 0.5f, r.y + step + grow * 0.25f, r.width + grow, r.height + grow * 0.5f};
    UiDrawList::AddFill(kLayer, layer, shade, round + grow * 0.5f, hole);
  }
  // An opaque rectangle painted over it hides the hole's inside.
  if (hole.width <= 0 || Apply(over).a >= 1) return;
  UiDrawList::AddFill(kLayer, hole, Color(0, 0, 0, 1 - std::pow(1 - shade.a, kShadowLayers)));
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
