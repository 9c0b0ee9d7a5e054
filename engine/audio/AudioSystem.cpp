#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include "engine/audio/AudioScene.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem(AudioOutput wanted) {
  if (wanted == AudioOutput::Silent) return;
  if (mixer::OpenPlayback()) {
    output_ = AudioOutput::Device;
    return;
  }
  Log::Warning("audio: no sound device (", SDL_GetError(), "), playing silently");
}

AudioSystem::~AudioSystem() {
  if (output_ == AudioOutput::Device) mixer::Close();
}

void AudioSystem::SceneLoaded(Scene& scene) { scene.Extension<AudioScene>(); }

}  // namespace engine
