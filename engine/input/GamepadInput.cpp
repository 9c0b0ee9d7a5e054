/*
 * Turns SDL controller events into per-pad state, and that state into one frame's input. Events
 * arrive through HandleSdlEvent and are filed under the pad's joystick instance id; Sample later
 * walks the pads and adds their buttons and rescaled left stick to the frame. A pad's entry may
 * exist without a handle, because PadFor makes one for an id it has not met.
 */
#include "engine/input/GamepadInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

const char* ButtonName(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return "Fire1";
    case SDL_CONTROLLER_BUTTON_B: return "Fire2";
    case SDL_CONTROLLER_BUTTON_START: return "Pause";
    default: return "";
  }
}

// Sint16 reaches -32768, which over 32767 falls just past -1; the clamp catches that one value.
float StickValue(Sint16 raw) { return std::max(-1.0f, static_cast<float>(raw) / 32767.0f); }

}  // namespace

GamepadInput::~GamepadInput() {
  // SDL closes controllers that are still open when this subsystem shuts down, so the handles are
  // dead by then.
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  for (Pad& pad : pads_) {
    if (pad.handle) SDL_GameControllerClose(pad.handle);
  }
}

void GamepadInput::HandleSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // In an added event `which` is a device index; in the other controller events it is an
      // instance id.
      Open(event.cdevice.which);
      return;
    case SDL_CONTROLLERDEVICEREMOVED:
      Remove(event.cdevice.which);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      PadFor(event.cbutton.which).buttons.SetButton(ButtonName(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN);
      return;
    case SDL_CONTROLLERAXISMOTION: {
      Pad& pad = PadFor(event.caxis.which);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) pad.stickX = StickValue(event.caxis.value);
      if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) pad.stickY = StickValue(event.caxis.value);
      return;
    }
    default:
      return;
  }
}

// The reference lasts only until pads_ grows or shrinks, so use it at once.
GamepadInput::Pad& GamepadInput::PadFor(int instanceId) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instanceId == instanceId; });
  if (it != pads_.end()) return *it;
  Pad& pad = pads_.emplace_back();
  pad.instanceId = instanceId;
  return pad;
}

void GamepadInput::Open(int deviceIndex) {
  SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
  if (!handle) {
    Log::Warning("gamepad ", deviceIndex, " could not be opened: ", SDL_GetError());
    return;
  }
  Pad& pad = PadFor(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle)));
  if (pad.handle) {
    SDL_GameControllerClose(handle);  // already open: SDL counts opens, keep one
    return;
  }
  pad.handle = handle;
  Log::Info("gamepad connected: ", SDL_GameControllerName(handle) ? SDL_GameControllerName(handle) : "unnamed");
}

void GamepadInput::Remove(int instanceId) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.instanceId == instanceId; });
  if (it == pads_.end()) return;
  // An entry made by a button or stick event alone has no handle to close.
  if (it->handle) SDL_GameControllerClose(it->handle);
  pads_.erase(it);
  Log::Info("gamepad disconnected");
}

void GamepadInput::AddStick(const Pad& pad, InputFrame& frame) {
  const float length = std::hypot(pad.stickX, pad.stickY);
  // Also keeps a centred stick from dividing by zero below. Past the edge, (0.6, 0) has length 0.6
  // and scale (0.4 / 0.8) / 0.6, giving 0.5; a corner at (1, 1) is cut to length 1, about 0.71 on
  // each axis.
  if (length <= kDeadZone) return;
  // Rescale so the stick starts from 0 at the dead zone's edge and still reaches 1.
  const float scale = std::min(1.0f, (length - kDeadZone) / (1.0f - kDeadZone)) / length;
  frame.axes.emplace_back("Horizontal", pad.stickX * scale);
  frame.axes.emplace_back("Vertical", -pad.stickY * scale);  // SDL's y grows downwards
}

void GamepadInput::Sample(InputFrame& frame) {
  for (Pad& pad : pads_) {
    pad.buttons.Apply();
    pad.buttons.AddTo(frame);
    AddStick(pad, frame);
  }
}

}  // namespace engine
