#pragma once
// A volume follower: keeps the audio source on its object at the stored music or sound volume,
// applied every frame so a slider's change is heard at once.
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
};

}  // namespace game
