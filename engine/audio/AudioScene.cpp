#include "engine/audio/AudioScene.h"

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioScene::Animate(float dt) {
  for (AudioSource* source : scene().FindObjectsOfType<AudioSource>()) source->Advance(dt);
}

}  // namespace engine
