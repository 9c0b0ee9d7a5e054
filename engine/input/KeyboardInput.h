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
  /// Adds the stick axes and "Pause" that the held keys make; a timeline's keys make them too.
  static void AddKeyControls(const QueuedControls& keys, InputFrame& frame);

 private:
  QueuedControls keys_;
};

}  // namespace engine
