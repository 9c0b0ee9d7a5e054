#include "engine/audio/AudioSystem.h"

#include <SDL.h>

#include "engine/audio/AudioScene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/LibraryLogs.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem(AudioOutput wanted) {
  if (wanted == AudioOutput::Silent) return;
  librarylogs::RouteAlsa();
  const bool opened = mixer::OpenPlayback();
  // The sound library's own burst of lines about the attempt: without a card the line below says
  // it all; with one, whatever it said is worth a line.
  const std::string said = librarylogs::TakeAlsaMessages();
  if (opened) {
    output_ = AudioOutput::Device;
    if (!said.empty()) Log::Info("audio: the sound library said: ", said);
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
