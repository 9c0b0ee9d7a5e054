#pragma once
// A textured, tinted quad: in its object's xy plane (read from a camera looking along the
// object's +z), or turned to face the camera.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  /// The picture; its name identifies the sprite (team shields are matched by it). Null draws nothing.
  std::shared_ptr<Texture> sprite;
  /// Multiplies the picture's colour and opacity.
  Color color = Color::White();
  /// Width and height in world units, before the object's scale.
  Vector2 size{1, 1};
  /// Turns the quad to face the camera each frame instead of following the object's rotation.
  bool faceCamera = false;

  /// Starts with its own "Unlit/Transparent" material.
  SpriteRenderer();

  bool PrepareDraw(const Camera& camera, DrawCall& out) override;
};

}  // namespace engine
