#pragma once
// The touch-input layer: named axes, named buttons and keys, sampled once a frame from sources
// (on-screen controls, keyboard, gamepad, scripted timelines).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class KeyCode { None, A, D, P, S, W, X, Z, Escape, Space, Return, UpArrow, DownArrow, LeftArrow, RightArrow, F11 };

/// One frame's raw state from one source; the layer combines every source each frame.
struct InputFrame {
  /// Axis values are summed over sources and clamped to -1..1.
  std::vector<std::pair<std::string, float>> axes;
  /// Buttons and keys are held when any source holds them.
  std::vector<std::string> buttons;
  std::vector<KeyCode> keys;
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Adds what this source holds now to the frame.
  virtual void Sample(InputFrame& frame) = 0;
};

class Input {
 public:
  /// Axis value this frame, -1..1; 0 for an axis nobody feeds.
  static float GetAxis(std::string_view name);
  static bool GetButton(std::string_view name);
  static bool GetButtonDown(std::string_view name);
  static bool GetButtonUp(std::string_view name);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
};

}  // namespace engine
