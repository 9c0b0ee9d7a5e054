#pragma once
// The scene-wide interface sound: the click of every menu, pause and result button, a few
// effects, and the win music (the source's own clip). One per scene that plays them.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

class interactivesound : public engine::Component, public engine::LiveInstance<interactivesound> {
 public:
  std::shared_ptr<engine::AudioClip> footsound;
  std::shared_ptr<engine::AudioClip> clicksound;
  std::shared_ptr<engine::AudioClip> punchsound;
  /// Kept for the scene's data; the win music is the audio source's own clip.
  std::shared_ptr<engine::AudioClip> Win_Music;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  /// One-shots over whatever the source plays.
  void Click();
  void footplay();
  void punchplay();
  /// Starts the source's own clip.
  void Play_Win_Music();

  /// The click of a button handler: played when a live instance exists, else nothing.
  static void ClickIfPresent() {
    if (Instance) Instance->Click();
  }

 private:
  void PlayOnce(const std::shared_ptr<engine::AudioClip>& clip);
  engine::AudioSource* adsource_ = nullptr;
};

}  // namespace game
