#include "engine/audio/AudioScene.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"

namespace engine {

void AudioScene::Animate(float dt) {
  // Advancing touches only the mixer, never the list, so one pass can drop the silent sources.
  std::erase_if(sounding_, [dt](AudioSource* source) {
    source->Advance(dt);
    return !source->sounding();
  });
}

void AudioScene::Add(AudioSource& source) {
  if (std::find(sounding_.begin(), sounding_.end(), &source) == sounding_.end()) sounding_.push_back(&source);
}

void AudioScene::Remove(AudioSource& source) { std::erase(sounding_, &source); }

}  // namespace engine
