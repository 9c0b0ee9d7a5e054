#pragma once
// A contact sound on something the ball can hit (a post, the boards): the ball arriving faster
// than kMinSpeed plays the clip, restarting it if it still rings.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

class MaterialSound : public engine::Component {
 public:
  /// Relative speed (units per second) the ball must exceed for a sound; a touch is silent.
  static constexpr float kMinSpeed = 2;

  std::shared_ptr<engine::AudioClip> clip;
  engine::AudioSource* source = nullptr;

  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
