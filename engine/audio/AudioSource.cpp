/*
 * Plays clips as voices, each with its clip, a mixer channel or -1, and the seconds left. Play and
 * PlayOneShot start voices and report them to the scene's AudioScene, whose Animate calls Advance
 * to drop ended ones. Disabling, destroying and the destructor all go through Stop.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioScene.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

void AudioSource::Awake() { scene().Extension<AudioScene>(); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

AudioSource::~AudioSource() { Stop(); }

void AudioSource::Play() {
  if (!clip) return;
  // Otherwise the old channel would play on with no voice left to stop it.
  if (main_) Halt(*main_);
  main_ = StartVoice(clip, 1, loop);
  scene().Extension<AudioScene>().Started(*this, *clip);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
  if (!oneShot) return;
  scene().Extension<AudioScene>().Started(*this, *oneShot);
  oneShots_.push_back(StartVoice(std::move(oneShot), volumeScale, false));
}

void AudioSource::Stop() {
  if (main_) Halt(*main_);
  main_.reset();
  for (Voice& v : oneShots_) Halt(v);
  oneShots_.clear();
  if (auto* audio = scene().FindExtension<AudioScene>()) audio->Remove(*this);
}

AudioSource::Voice AudioSource::StartVoice(std::shared_ptr<AudioClip> sound, float volumeScale, bool looping) {
  Voice v;
  v.id = mixer::NewVoice();
  v.volumeScale = volumeScale;
  v.loop = looping;
  v.remaining = sound->length();
  // With no chunk or no free channel, channel stays -1 and the voice is timed by remaining.
  if (Mix_Chunk* chunk = sound->chunk()) v.channel = mixer::Play(*chunk, looping, volume * volumeScale, v.id);
  v.clip = std::move(sound);
  return v;
}

void AudioSource::Halt(Voice& voice) { mixer::Halt(voice.channel, voice.id); }

bool AudioSource::AdvanceVoice(Voice& voice, float dt) {
  if (voice.channel >= 0) {
    mixer::SetVolume(voice.channel, voice.id, volume * voice.volumeScale);
    return mixer::IsPlaying(voice.channel, voice.id);
  }
  // Without a channel, a 0.5 s clip at dt 0.2 ends on the third call.
  if (voice.loop) return true;
  voice.remaining -= dt;
  return voice.remaining > 0;
}

void AudioSource::Advance(float dt) {
  if (main_ && !AdvanceVoice(*main_, dt)) main_.reset();
  std::erase_if(oneShots_, [&](Voice& v) { return !AdvanceVoice(v, dt); });
}

}  // namespace engine
