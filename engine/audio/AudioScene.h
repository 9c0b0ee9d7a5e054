#pragma once
// The scene's audio: moves the voices of every sounding source on once a frame, in game time.
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class AudioSource;

class AudioScene : public SceneExtension {
 public:
  using SceneExtension::SceneExtension;
  /// Advances each sounding AudioSource by dt seconds of game time; sources that fall silent leave the list.
  void Animate(float dt) override;
  /// Puts a source that has started a voice on the frame's list (done by AudioSource; no-op when listed).
  void Add(AudioSource& source);
  /// Takes a source off the list (done by AudioSource when it stops or goes).
  void Remove(AudioSource& source);

 private:
  std::vector<AudioSource*> sounding_;
};

}  // namespace engine
