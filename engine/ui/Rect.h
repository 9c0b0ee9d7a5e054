#pragma once
// An axis-aligned rectangle in pixels. Which corner is the origin depends on its user: the
// immediate-mode GUI and draw lists measure from the top-left (y down), RectTransform and pointers
// from the bottom-left (y up), like the renderer's screen.
#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float left, float bottomOrTop, float w, float h) : x(left), y(bottomOrTop), width(w), height(h) {}
  bool operator==(const Rect&) const = default;

  float xMax() const { return x + width; }
  float yMax() const { return y + height; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// True when the point lies inside (edges included).
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= xMax() && p.y >= y && p.y <= yMax(); }
  /// The overlap of two rectangles (zero-sized when they do not meet).
  static Rect Intersection(const Rect& a, const Rect& b) {
    const float left = std::max(a.x, b.x), bottom = std::max(a.y, b.y);
    const float right = std::min(a.xMax(), b.xMax()), top = std::min(a.yMax(), b.yMax());
    return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
  }
  /// The same rectangle measured from the other vertical edge of a screen screenHeight pixels high.
  Rect FlippedY(float screenHeight) const { return {x, screenHeight - y - height, width, height}; }
};

}  // namespace engine
