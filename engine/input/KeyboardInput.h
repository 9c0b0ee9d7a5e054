#pragma once
// The keyboard source: keys by their position on a US layout, arrows and WASD feeding the stick
// axes, Escape and P the "Pause" button (the mapping is listed in Input.h).
#include "engine/input/QueuedControls.h"

union SDL_Event;

namespace engine {

class KeyboardInput : public InputSource {
 public:
  /// Takes key presses and releases (auto-repeats ignored); other events are ignored.
  void HandleSdlEvent(const SDL_Event& event);
  /// Presses or releases a key as the keyboard would.
  void SetKey(KeyCode key, bool held) { keys_.SetKey(key, held); }
  /// Reports held keys, the axes they make and "Pause".
  void Sample(InputFrame& frame) override;

 private:
  bool Held(KeyCode a, KeyCode b) const { return keys_.KeyHeld(a) || keys_.KeyHeld(b); }
  float AxisOf(KeyCode negativeA, KeyCode negativeB, KeyCode positiveA, KeyCode positiveB) const;

  QueuedControls keys_;
};

}  // namespace engine
