#pragma once
// A directional light shining along its object's +z, with the scene's ambient colour.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Light : public Component {
 public:
  Color color = Color::White();
  /// Multiplies color.
  float intensity = 1;
  /// Light that reaches every surface regardless of its direction.
  Color ambientColor{0.38f, 0.40f, 0.45f, 1};

  Light();
  ~Light() override;

  /// The first enabled light on an active object; null when there is none.
  static Light* main();
  /// The world direction the light travels in (unit length).
  Vector3 direction() const;
};

}  // namespace engine
