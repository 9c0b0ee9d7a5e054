// Keyboard, gamepad and pointer sources fed with synthesised SDL events; SDL itself is never initialised.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/engine/InputTestSupport.h"

using engine::Input;
using engine::KeyCode;
using engine::Pointer;
using input_test::InputEngine;

namespace {

// Clears the whole event union first, so fields not set here read as zero rather than stack
// garbage. The other event builders do the same.
SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
  SDL_Event e;
  SDL_zero(e);
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.scancode = code;
  return e;
}

// The pad is named by its id in the event alone; no device is opened.
SDL_Event PadButton(int pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e;
  SDL_zero(e);
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

// SDL gives stick axes as signed 16-bit values from -32768 to 32767, with y growing downwards.
SDL_Event PadAxis(int pad, SDL_GameControllerAxis axis, Sint16 value) {
  SDL_Event e;
  SDL_zero(e);
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = value;
  return e;
}

// Finger coordinates are fractions of the window, from 0 to 1 with y downwards. The touch id of 1
// keeps these apart from touches SDL makes out of mouse events.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e;
  SDL_zero(e);
  e.type = type;
  e.tfinger.touchId = 1;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Mouse positions are in pixels from the top left, unlike the finger fractions. The id in which
// tells a real mouse (0 here) from one SDL imitates from touches.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e;
  SDL_zero(e);
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.which = which;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

// Keys pressed together before one frame, and the axes, key presses and pause state that frame
// must report. The list of held keys may not be empty, as the first one labels the case.
struct KeyCase {
  std::vector<SDL_Scancode> held;
  float horizontal, vertical;
  std::vector<KeyCode> keys;
  bool pause;
};

TEST(InputKeyboard, KeysMakeAxesKeysAndPause) {
  // Two keys for one direction still give 1, not 2, and opposite keys cancel to 0. W with D gives
  // a full 1 on both axes, so keys are not held to the unit circle as the stick is.
  const KeyCase cases[] = {
      {{SDL_SCANCODE_RIGHT}, 1, 0, {KeyCode::RightArrow}, false},
      {{SDL_SCANCODE_A}, -1, 0, {KeyCode::A}, false},
      {{SDL_SCANCODE_W, SDL_SCANCODE_D}, 1, 1, {KeyCode::W, KeyCode::D}, false},
      {{SDL_SCANCODE_DOWN, SDL_SCANCODE_S}, 0, -1, {KeyCode::DownArrow, KeyCode::S}, false},
      {{SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, 0, 0, {KeyCode::LeftArrow, KeyCode::RightArrow}, false},
      {{SDL_SCANCODE_Z, SDL_SCANCODE_X}, 0, 0, {KeyCode::Z, KeyCode::X}, false},
      {{SDL_SCANCODE_ESCAPE}, 0, 0, {KeyCode::Escape}, true},
      {{SDL_SCANCODE_P}, 0, 0, {KeyCode::P}, true},
      {{SDL_SCANCODE_F11}, 0, 0, {KeyCode::F11}, false},
  };
  for (const KeyCase& c : cases) {
    // A new rig for each case, so no key held in one case carries over into the next.
    InputEngine rig;
    for (SDL_Scancode code : c.held) rig.input.HandleSdlEvent(KeyEvent(code, true));
    rig.engine.Step();
    SCOPED_TRACE(SDL_GetScancodeName(c.held[0]));
    EXPECT_EQ(Input::GetAxis("Horizontal"), c.horizontal);
    EXPECT_EQ(Input::GetAxis("Vertical"), c.vertical);
    for (KeyCode key : c.keys) EXPECT_TRUE(Input::GetKeyDown(key)) << engine::KeyCodeName(key);
    EXPECT_EQ(Input::GetButtonDown("Pause"), c.pause);
    EXPECT_FALSE(Input::GetButton("Fire1")) << "keys Z and X are keys only";

    for (SDL_Scancode code : c.held) rig.input.HandleSdlEvent(KeyEvent(code, false));
    rig.engine.Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    for (KeyCode key : c.keys) EXPECT_TRUE(Input::GetKeyUp(key)) << engine::KeyCodeName(key);
  }
}

TEST(InputKeyboard, PauseStaysHeldWhileEitherPauseKeyIs) {
  InputEngine rig;
  rig.input.HandleSdlEvent(KeyEvent(SDL_SCANCODE_ESCAPE, true));
  rig.input.HandleSdlEvent(KeyEvent(SDL_SCANCODE_P, true));
  rig.engine.Step();
  // P is still down, so the button must neither drop nor report a release.
  rig.input.HandleSdlEvent(KeyEvent(SDL_SCANCODE_ESCAPE, false));
  rig.engine.Step();
  EXPECT_TRUE(Input::GetButton("Pause"));
  EXPECT_FALSE(Input::GetButtonUp("Pause"));
}

TEST(InputKeyboard, QuickTapAndAutoRepeat) {
  InputEngine rig;
  // Down and up both arrive before the frame. The press has to show in the first step and the
  // release in the second, or a quick tap would be lost.
  rig.input.HandleSdlEvent(KeyEvent(SDL_SCANCODE_RIGHT, true));
  rig.input.HandleSdlEvent(KeyEvent(SDL_SCANCODE_RIGHT, false));
  // No first press comes before this repeat, so any sign of Z being held would come from the
  // repeat itself.
  rig.input.HandleSdlEvent(KeyEvent(SDL_SCANCODE_Z, true, /*repeat=*/true));
  rig.engine.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightArrow));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 1) << "a tap still steers for one frame";
  EXPECT_FALSE(Input::GetKey(KeyCode::Z)) << "auto-repeats are not presses";
  rig.engine.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::RightArrow));
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

TEST(InputGamepad, ButtonsMapToNamedButtons) {
  InputEngine rig;
  rig.input.HandleSdlEvent(PadButton(0, SDL_CONTROLLER_BUTTON_A, true));
  rig.input.HandleSdlEvent(PadButton(0, SDL_CONTROLLER_BUTTON_B, true));
  // A second pad id. Both pads are counted from their button events alone, with no device-added
  // event sent.
  rig.input.HandleSdlEvent(PadButton(1, SDL_CONTROLLER_BUTTON_START, true));
  rig.input.HandleSdlEvent(PadButton(1, SDL_CONTROLLER_BUTTON_Y, true));
  rig.engine.Step();
  EXPECT_TRUE(Input::GetButtonDown("Fire1"));
  EXPECT_TRUE(Input::GetButtonDown("Fire2"));
  EXPECT_TRUE(Input::GetButtonDown("Pause"));
  EXPECT_EQ(rig.input.gamepads().PadCount(), 2u);

  // Both pads hold A; letting go on one keeps it held; unplugging the other releases it.
  rig.input.HandleSdlEvent(PadButton(1, SDL_CONTROLLER_BUTTON_A, true));
  // Pad 1 took hold of A before this release, so Fire1 stays held without a gap.
  rig.input.HandleSdlEvent(PadButton(0, SDL_CONTROLLER_BUTTON_A, false));
  rig.engine.Step();
  EXPECT_TRUE(Input::GetButton("Fire1"));
  SDL_Event removed;
  SDL_zero(removed);
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  // For a removal, which carries the same id as the button events. Pad 1 held A and Start, so
  // Fire1 and Pause are released, while pad 0's B keeps Fire2 held.
  removed.cdevice.which = 1;
  rig.input.HandleSdlEvent(removed);
  rig.engine.Step();
  EXPECT_TRUE(Input::GetButtonUp("Fire1"));
  EXPECT_TRUE(Input::GetButtonUp("Pause"));
  EXPECT_TRUE(Input::GetButton("Fire2"));
}

TEST(InputGamepad, LeftStickWithDeadZone) {
  struct Case {
    Sint16 x, y;
    float horizontal, vertical;
  };
  // The dead zone goes by the stick's distance from the centre, not by each axis. 4000 is about
  // 0.122 on each axis and 0.173 combined, under the 0.2 where output begins. In the corner the
  // length of about 1.414 is cut to 1, leaving 0.7071 on each axis.
  const Case cases[] = {
      {4000, -4000, 0, 0},          // inside the dead zone (radius 0.17)
      {32767, 0, 1, 0},             // full right
      {0, -32768, 0, 1},            // full up (SDL's y grows downwards)
      {0, 32767, 0, -1},            // full down
      {16384, 0, 0.375f, 0},        // half way: (0.5 - 0.2) / 0.8
      {32767, 32767, 0.7071f, -0.7071f},  // a corner stays on the unit circle
  };
  for (const Case& c : cases) {
    InputEngine rig;
    rig.input.HandleSdlEvent(PadAxis(2, SDL_CONTROLLER_AXIS_LEFTX, c.x));
    rig.input.HandleSdlEvent(PadAxis(2, SDL_CONTROLLER_AXIS_LEFTY, c.y));
    // The right stick is pushed fully over in each case, so any leak into Horizontal would spoil
    // the expected values.
    rig.input.HandleSdlEvent(PadAxis(2, SDL_CONTROLLER_AXIS_RIGHTX, 32767));
    rig.engine.Step();
    // 16384 / 32767 is slightly more than a half, so the result is compared with a tolerance.
    EXPECT_NEAR(Input::GetAxis("Horizontal"), c.horizontal, 1e-3) << c.x << "," << c.y;
    EXPECT_NEAR(Input::GetAxis("Vertical"), c.vertical, 1e-3) << c.x << "," << c.y;
  }
}

void ExpectAt(const Pointer* pointer, float x, float y) {
  // A null pointer fails the test and leaves this helper before it is read; the calling test
  // carries on.
  ASSERT_NE(pointer, nullptr);
  EXPECT_NEAR(pointer->position.x, x, 1e-3);
  EXPECT_NEAR(pointer->position.y, y, 1e-3);
}

// Returns the address of an entry in the current list, or null if the id is not listed. The tests
// look it up afresh after each step instead of keeping it.
const Pointer* FindPointer(long long id) {
  for (const Pointer& p : Input::GetPointers()) {
    if (p.id == id) return &p;
  }
  return nullptr;
}

TEST(InputPointers, FingersInPixelsFromBottomLeft) {
  InputEngine rig;
  rig.input.SetScreenSize(1000, 500);
  // On a 1000 by 500 screen this lands at x 0.25 * 1000 = 250 and y (1 - 0.2) * 500 = 400, as y is
  // flipped to count from the bottom.
  rig.input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 4, 0.25f, 0.2f));
  rig.input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 9, 0.9f, 0.9f));
  rig.engine.Step();
  ASSERT_EQ(Input::GetPointers().size(), 2u);
  EXPECT_EQ(Input::GetPointers()[0].id, 4);
  ExpectAt(&Input::GetPointers()[0], 250, 400);
  EXPECT_TRUE(Input::GetPointers()[1].pressedThisFrame);

  rig.input.HandleSdlEvent(Finger(SDL_FINGERMOTION, 4, 0.5f, 0.5f));
  // The finger went down at 0.9 across and lifts at 0.8, so the 800 expected below shows that the
  // release event's own position is taken.
  rig.input.HandleSdlEvent(Finger(SDL_FINGERUP, 9, 0.8f, 0.9f));
  rig.engine.Step();
  ExpectAt(FindPointer(4), 500, 250);
  // The press position stays where the finger landed, though the pointer has moved to y 250.
  EXPECT_NEAR(FindPointer(4)->pressPosition.y, 400, 1e-3);
  EXPECT_FALSE(FindPointer(4)->pressedThisFrame);
  ASSERT_NE(FindPointer(9), nullptr) << "a lifted finger is listed in the frame it is lifted";
  EXPECT_TRUE(FindPointer(9)->releasedThisFrame);
  ExpectAt(FindPointer(9), 800, 50);

  rig.engine.Step();
  EXPECT_EQ(FindPointer(9), nullptr);
  EXPECT_EQ(Input::GetPointers().size(), 1u);
}

TEST(InputPointers, TapShorterThanAFrame) {
  InputEngine rig;
  rig.input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  // Lifted before any frame saw it. The press is shown first, the release waits for the second
  // step, and the pointer is gone in the third.
  rig.input.HandleSdlEvent(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f));
  rig.engine.Step();
  ASSERT_NE(FindPointer(1), nullptr);
  EXPECT_TRUE(FindPointer(1)->pressedThisFrame);
  EXPECT_FALSE(FindPointer(1)->releasedThisFrame);
  rig.engine.Step();
  ASSERT_NE(FindPointer(1), nullptr);
  EXPECT_TRUE(FindPointer(1)->releasedThisFrame);
  rig.engine.Step();
  EXPECT_TRUE(Input::GetPointers().empty());
}

TEST(InputPointers, MouseIsPointerMinusOneAndMirroredEventsAreIgnored) {
  InputEngine rig;
  rig.input.SetScreenSize(800, 600);
  // The right button makes no pointer, even from a real mouse.
  rig.input.HandleSdlEvent(MouseButton(true, 10, 20, SDL_BUTTON_RIGHT));
  // SDL can imitate a mouse from touches and touches from a mouse. Both copies are dropped,
  // otherwise one press would show up as two pointers.
  rig.input.HandleSdlEvent(MouseButton(true, 30, 40, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
  SDL_Event mirroredTouch = Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
  mirroredTouch.tfinger.touchId = SDL_MOUSE_TOUCHID;
  rig.input.HandleSdlEvent(mirroredTouch);
  rig.engine.Step();
  EXPECT_TRUE(Input::GetPointers().empty());

  rig.input.HandleSdlEvent(MouseButton(true, 10, 20));
  rig.engine.Step();
  ASSERT_EQ(Input::GetPointers().size(), 1u);
  EXPECT_EQ(Input::GetPointers()[0].id, Pointer::kMouseId);
  // The mouse's y is flipped as well: 600 - 20 = 580.
  ExpectAt(&Input::GetPointers()[0], 10, 580);
}

}  // namespace
