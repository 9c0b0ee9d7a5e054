#pragma once
// The scene's audio: moves every active source's voices on once a frame, in game time.
#include "engine/core/Scene.h"

namespace engine {

class AudioScene : public SceneExtension {
 public:
  using SceneExtension::SceneExtension;
  /// Advances each active AudioSource by dt seconds of game time.
  void Animate(float dt) override;
};

}  // namespace engine
