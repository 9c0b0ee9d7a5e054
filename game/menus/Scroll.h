#pragma once
// Slides a material's main texture sideways at a steady speed (clouds, a banner of the boards).
#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace game {

class Scroll : public engine::Component {
 public:
  engine::Material* _mat = nullptr;
  /// Offset units per second of game time; the texture moves toward -x for a positive speed.
  float speed = 0;

  void Start() override;
  void Update() override;

  float offset() const { return scroll_; }

 private:
  float scroll_ = 0;
};

}  // namespace game
