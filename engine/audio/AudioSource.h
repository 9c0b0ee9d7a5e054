#pragma once
// Plays clips from an object: one main clip (Play, Stop, isPlaying) and any number of
// overlapping one-shots. The same state is kept with or without a sound card: a voice without
// a mixer channel counts its clip's length down in game time.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  /// The main clip, started by Play.
  std::shared_ptr<AudioClip> clip;
  /// 0..1; read every frame, so a change reaches sounds already playing.
  float volume = 1;
  /// The main clip starts again at its end until stopped.
  bool loop = false;
  /// Play the main clip whenever the source is enabled.
  bool playOnAwake = true;

  /// Starts the main clip from its beginning (restarting it if it plays). No clip: nothing.
  void Play();
  /// Plays a clip once over whatever the source plays, at volume × volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
  /// Silences the source: the main clip and every one-shot.
  void Stop();
  /// True while the main clip plays.
  bool isPlaying() const { return main_.has_value(); }
  /// How many one-shots still sound.
  int playingOneShots() const { return static_cast<int>(oneShots_.size()); }
  /// True while any voice plays: the main clip or a one-shot.
  bool sounding() const { return main_ || !oneShots_.empty(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  ~AudioSource() override;

  /// Moves every voice on by dt seconds of game time; called once a frame by the scene's audio.
  void Advance(float dt);

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1;
    bool loop = false;
    double remaining = 0;
    int channel = -1;
    uint64_t id = 0;
  };

  Voice StartVoice(std::shared_ptr<AudioClip> sound, float volumeScale, bool looping);
  /// False once the voice has ended.
  bool AdvanceVoice(Voice& voice, float dt);
  void Halt(Voice& voice);

  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
