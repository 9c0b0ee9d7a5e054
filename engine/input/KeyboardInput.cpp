/*
 * Turns SDL key events into held keys, two stick axes and a Pause button. HandleSdlEvent queues
 * changes in keys_ as they arrive; Sample lets the queue through and reports the result for the
 * frame. AddKeyControls takes its keys as a parameter, so ScriptedInput derives the same axes from
 * its own.
 */
#include "engine/input/KeyboardInput.h"

#include <SDL.h>

namespace engine {
namespace {

KeyCode FromScancode(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_A: return KeyCode::A;
    case SDL_SCANCODE_D: return KeyCode::D;
    case SDL_SCANCODE_P: return KeyCode::P;
    case SDL_SCANCODE_S: return KeyCode::S;
    case SDL_SCANCODE_W: return KeyCode::W;
    case SDL_SCANCODE_X: return KeyCode::X;
    case SDL_SCANCODE_Z: return KeyCode::Z;
    case SDL_SCANCODE_ESCAPE: return KeyCode::Escape;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: return KeyCode::Return;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_F11: return KeyCode::F11;
    case SDL_SCANCODE_BACKSPACE:
    case SDL_SCANCODE_AC_BACK: return KeyCode::Back;
    // Unmapped keys become None, which SetKey drops, so the caller need not check.
    default: return KeyCode::None;
  }
}

bool Held(const QueuedControls& keys, KeyCode a, KeyCode b) { return keys.KeyHeld(a) || keys.KeyHeld(b); }

float AxisOf(const QueuedControls& keys, KeyCode negativeA, KeyCode negativeB, KeyCode positiveA, KeyCode positiveB) {
  // Opposite keys cancel: Left with D gives 1 - 1 = 0. Two keys of one direction count once: Left
  // with A gives -1.
  return (Held(keys, positiveA, positiveB) ? 1.0f : 0.0f) - (Held(keys, negativeA, negativeB) ? 1.0f : 0.0f);
}

}  // namespace

void KeyboardInput::HandleSdlEvent(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return;
  if (event.key.repeat) return;
  keys_.SetKey(FromScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
}

void KeyboardInput::Sample(InputFrame& frame) {
  // Must come first: the two calls below read what is held, and queued changes reach that state
  // only here.
  keys_.Apply();
  keys_.AddTo(frame);
  AddKeyControls(keys_, frame);
}

void KeyboardInput::AddKeyControls(const QueuedControls& keys, InputFrame& frame) {
  frame.axes.emplace_back("Horizontal",
                          AxisOf(keys, KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D));
  frame.axes.emplace_back("Vertical", AxisOf(keys, KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W));
  if (Held(keys, KeyCode::Escape, KeyCode::P)) frame.buttons.emplace_back("Pause");
}

}  // namespace engine
