/*
 * Sources join the list when they start a clip and leave it when they stop or Animate finds them
 * silent. The list holds plain pointers, so a source must be removed before it dies.
 */
#include "engine/audio/AudioScene.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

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

void AudioScene::Started(AudioSource& source, const AudioClip& clip) {
  Add(source);
  if (started_.size() == kKeptStarts) started_.pop_front();
  // A clip named "sounds/hit.wav" is recorded as "hit".
  started_.push_back(
      {std::filesystem::path(clip.name()).stem().string(), source.gameObject().name(), Time::unscaledTime});
}

void AudioScene::Remove(AudioSource& source) { std::erase(sounding_, &source); }

}  // namespace engine
