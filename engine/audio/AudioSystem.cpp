#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include "engine/audio/AudioScene.h"
#include "engine/audio/AudioSource.h"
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

void AudioSystem::ApplicationPaused(bool paused) {
  paused_ = paused;
  mixer::SetPaused(paused);
}

void AudioSystem::SceneLoaded(Scene& scene) {
  // Sources carried over from the last scene keep sounding in this one.
  auto& audio = scene.Extension<AudioScene>();
  for (AudioSource* source : scene.FindObjectsOfType<AudioSource>(true)) {
    if (source->sounding()) audio.Add(*source);
  }
}

}  // namespace engine
