#pragma once
// The touch-input layer: named axes, named buttons and keys, sampled once a frame from sources
// (on-screen controls, keyboard, gamepad, scripted timelines).
//
// Default mapping
// ---------------
// Keyboard (keys by their position on a US layout):
//   Left / Right arrows, A / D    axis "Horizontal" -1 / +1 (both held: 0)
//   Down / Up arrows, S / W       axis "Vertical"   -1 / +1 (both held: 0)
//   Z                             key Z (the pass input)
//   X                             key X (the shoot input)
//   Escape, P                     button "Pause", and keys Escape / P
//   F11                           key F11 (the window toggles full screen)
//   Space, Return                 keys Space / Return
//   Backspace, the AC Back key    key Back (Android's back button arrives as the AC Back key)
// Gamepad (any number of pads):
//   left stick                    axes "Horizontal" (right +) and "Vertical" (up +), radial dead zone 0.2
//   A                             button "Fire1"
//   B                             button "Fire2"
//   Start                         button "Pause"
// Touch and mouse: pointers (Input::GetPointers) read by the on-screen stick and buttons, which
// feed named axes and buttons through Input::SetVirtualAxis / SetVirtualButton.
//
// Sources are summed: an axis is the sum of every source's value clamped to -1..1; a button or
// key is held while any source holds it. A press and release that both happen between two
// samples still show as pressed in one frame and released in the next.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode { None, A, D, P, S, W, X, Z, Escape, Space, Return, UpArrow, DownArrow, LeftArrow, RightArrow, F11, Back };

/// The key's name as timelines write it ("Z", "Escape", "UpArrow"); "None" for KeyCode::None.
std::string_view KeyCodeName(KeyCode key);
/// The key a name stands for, ignoring case; KeyCode::None for an unknown name (and for "None").
KeyCode KeyCodeFromName(std::string_view name);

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

/// A finger on the touch screen, or the mouse while its left button is down.
struct Pointer {
  /// The mouse is kMouseId; fingers carry the id the touch device gave them.
  static constexpr long long kMouseId = -1;
  long long id = kMouseId;
  /// Screen position in pixels, origin bottom-left (the camera's screen space).
  Vector2 position{0, 0};
  /// Where it went down, in the same pixels.
  Vector2 pressPosition{0, 0};
  /// Went down in this frame.
  bool pressedThisFrame = false;
  /// Was lifted in this frame; it leaves the list in the next.
  bool releasedThisFrame = false;
};

/// Reads the live InputSystem; every query answers zero or false while none exists.
class Input {
 public:
  /// Axis value this frame, -1..1; 0 for an axis nobody feeds.
  static float GetAxis(std::string_view name);
  /// Button held this frame.
  static bool GetButton(std::string_view name);
  /// Button pressed in this frame (held now, not in the previous frame).
  static bool GetButtonDown(std::string_view name);
  /// Button released in this frame (held in the previous frame, not now).
  static bool GetButtonUp(std::string_view name);
  /// Key held this frame.
  static bool GetKey(KeyCode key);
  /// Key pressed in this frame.
  static bool GetKeyDown(KeyCode key);
  /// Key released in this frame.
  static bool GetKeyUp(KeyCode key);
  /// Active pointers this frame, in the order they went down; valid until the next frame's sampling.
  static const std::vector<Pointer>& GetPointers();
  /// Sets an on-screen control's axis (clamped to -1..1); it stays until changed. Seen from the next sampling.
  static void SetVirtualAxis(std::string_view name, float value);
  /// Holds or lets go an on-screen control's button; it stays until changed. Seen from the next sampling.
  static void SetVirtualButton(std::string_view name, bool held);
};

}  // namespace engine
