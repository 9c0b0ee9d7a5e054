#pragma once
// The listener: the master volume over every sound the game plays.

namespace engine {

class AudioListener {
 public:
  /// Master volume 0..1 (1 at start); multiplies every source, on every channel at once.
  static float volume();
  /// Sets the master volume, clamped to 0..1; applies to sounds already playing.
  static void SetVolume(float volume);
  /// Silences every sound without touching the volume (an advert on screen); off at start.
  static void SetMuted(bool muted);
  static bool muted();
};

}  // namespace engine
