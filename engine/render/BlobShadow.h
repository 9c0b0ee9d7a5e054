#pragma once
// A soft dark disc on the ground under its object, fading as the object rises.
#include "engine/render/Renderer.h"

namespace engine {

class BlobShadow : public Renderer {
 public:
  /// Disc radius in world units.
  float radius = 0.5f;
  /// Darkness at the centre while the object is on the ground, 0..1.
  float opacity = 0.55f;
  /// World height of the ground the disc lies on.
  float groundHeight = 0;
  /// Height above the ground at which the shadow has faded out, in world units.
  float fadeHeight = 6;

  /// Starts with its own "Particles/Soft" material.
  BlobShadow();

  /// Darkness now, after fading with the object's height.
  float currentOpacity() const;

  bool PrepareDraw(const Camera& camera, DrawCall& out) override;
};

}  // namespace engine
