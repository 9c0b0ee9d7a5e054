#include "game/menus/AudioPause.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "game/shared/Counts.h"
#include "game/shared/StoreKeys.h"

namespace game {
namespace {

// A silenced volume lasts until the next follower of its kind is enabled, which turns it up again.
void RaiseSilenced(const char* key) {
  const float stored = ReadVolume(key);
  engine::Store::SetFloat(key, stored <= 0 ? 1.0f : stored);
}

}  // namespace

void AudioPause::OnEnable() {
  audio_source_ = gameObject().GetComponent<engine::AudioSource>();
  if (is_music) RaiseSilenced(keys::Music);
  if (is_sound) RaiseSilenced(keys::Sound);
}

void AudioPause::Start() { Require("AudioPause", {{"an audio source", audio_source_}}); }

// With both flags the sound volume is the one that stays.
void AudioPause::Update() {
  if (!is_music && !is_sound) return;
  const uint64_t revision = engine::Store::revision();
  if (applied_once_ && revision == applied_revision_ && audio_source_->volume == applied_) return;
  audio_source_->volume = ReadVolume(is_sound ? keys::Sound : keys::Music);
  applied_ = audio_source_->volume;
  applied_revision_ = revision;
  applied_once_ = true;
}

}  // namespace game
