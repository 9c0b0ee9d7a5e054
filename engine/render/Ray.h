#pragma once
// A half-line in world space.
#include "engine/core/Math.h"

namespace engine {

struct Ray {
  Vector3 origin{0};
  /// Unit length.
  Vector3 direction{0, 0, 1};

  /// The point at the given distance along the ray, in world units.
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
