#pragma once
// The listener: the master volume over every sound the game plays.

namespace engine {

class AudioListener {
 public:
  /// Master volume 0..1 (1 at start); multiplies every source, on every channel at once.
  static float volume();
  /// Sets the master volume, clamped to 0..1; applies to sounds already playing.
  static void SetVolume(float volume);
};

}  // namespace engine
