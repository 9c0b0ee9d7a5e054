#pragma once
// Frame clocks. The engine writes them; everyone reads them. A frame here is a step of frame
// logic, 1/60 s whatever the display does; pictures are drawn at the display's own rate.

namespace engine {

struct Time {
  /// Scaled seconds of this frame (capped at maxDeltaTime before scaling); fixedDeltaTime inside fixed steps.
  static inline float deltaTime = 0;
  /// Seconds of this frame, not scaled: the fixed step of frame logic.
  static inline float unscaledDeltaTime = 0;
  /// Seconds of game time per fixed step.
  static inline float fixedDeltaTime = 0.02f;
  /// The longest frame the game clock takes at once, in seconds.
  static inline float maxDeltaTime = 1.0f / 3.0f;
  /// The pause and freeze switch: 0 paused, 1 normal.
  static inline float timeScale = 1;
  /// Scaled seconds since start.
  static inline double time = 0;
  /// Unscaled seconds since start.
  static inline double unscaledTime = 0;
  /// Frames (steps of frame logic) begun since start.
  static inline long long frameCount = 0;
  /// Pictures begun in this process, never reset: tells one drawn frame from another across runs.
  static inline unsigned long long frameSerial = 0;
  /// True while fixed steps run.
  static inline bool inFixedStep = false;

  /// Back to the start of a run.
  static void Reset();
};

}  // namespace engine
