#pragma once
// A volume follower: keeps the audio source on its object at the stored music or sound volume,
// applied every frame so a slider's change is heard at once.
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

class AudioPause : public engine::Component {
 public:
  bool is_music = false;
  bool is_sound = false;

  void OnEnable() override;
  void Start() override;
  void Update() override;

 private:
  engine::AudioSource* audio_source_ = nullptr;
  // What the last frame set, and the store's revision it was read at: while neither the store
  // nor the source's volume has moved since, the frame would set the same again.
  float applied_ = 0;
  uint64_t applied_revision_ = 0;
  bool applied_once_ = false;
};

}  // namespace game
