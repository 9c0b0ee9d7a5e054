#pragma once
// The scene's audio: moves the voices of every sounding source on once a frame, in game time, and
// keeps a record of the clips started, with or without a sound card, so tests can tell what played.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class AudioClip;
class AudioSource;

/// A clip a source started (its main clip or a one-shot).
struct StartedSound {
  std::string clip;    ///< the clip's file name without folder or extension
  std::string object;  ///< the name of the source's object
  double seconds = 0;  ///< unscaled seconds since the run began
};

class AudioScene : public SceneExtension {
 public:
  using SceneExtension::SceneExtension;
  /// Advances each sounding AudioSource by dt seconds of game time; sources that fall silent leave the list.
  void Animate(float dt) override;
  /// Puts a sounding source on the frame's list (no-op when listed).
  void Add(AudioSource& source);
  /// Records that a source started a clip and puts it on the frame's list (done by AudioSource).
  void Started(AudioSource& source, const AudioClip& clip);
  /// Takes a source off the list (done by AudioSource when it stops or goes).
  void Remove(AudioSource& source);
  /// The clips started in this scene, oldest first; the latest kKeptStarts are kept.
  const std::deque<StartedSound>& started() const { return started_; }

  static constexpr size_t kKeptStarts = 512;

 private:
  std::vector<AudioSource*> sounding_;
  std::deque<StartedSound> started_;
};

}  // namespace engine
