/*
 * Plays sounds through the audio source found on its own object. Awake registers the play methods
 * as operations that can be run by name, OnEnable makes this the live instance and looks up the
 * source, and Start checks that it was found. Later calls do nothing when the source or the clip
 * is absent.
 */
#include "game/shared/interactivesound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

void interactivesound::Awake() {
  DefineOperation("Click", [this] { Click(); });
  DefineOperation("footplay", [this] { footplay(); });
  DefineOperation("punchplay", [this] { punchplay(); });
  DefineOperation("Play_Win_Music", [this] { Play_Win_Music(); });
}

void interactivesound::OnEnable() {
  MakeLive(this);
  adsource_ = gameObject().GetComponent<engine::AudioSource>();
}

void interactivesound::Start() { Require("interactivesound", {{"an audio source", adsource_}}); }

void interactivesound::Click() { PlayOnce(clicksound); }
void interactivesound::footplay() { PlayOnce(footsound); }
void interactivesound::punchplay() { PlayOnce(punchsound); }

void interactivesound::Play_Win_Music() {
  if (adsource_) adsource_->Play();
}

void interactivesound::PlayOnce(const std::shared_ptr<engine::AudioClip>& clip) {
  if (adsource_ && clip) adsource_->PlayOneShot(clip);
}

}  // namespace game
