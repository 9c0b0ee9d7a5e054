#pragma once
// Gamepads through SDL's game-controller layer: left stick to the stick axes, A "Fire1",
// B "Fire2", Start "Pause" (the mapping is listed in Input.h). Every pad counts; pads come and
// go with SDL's device events.
#include <vector>

#include "engine/input/QueuedControls.h"

union SDL_Event;
struct _SDL_GameController;

namespace engine {

class GamepadInput : public InputSource {
 public:
  /// Stick deflections below this fraction of full travel count as centred.
  static constexpr float kDeadZone = 0.2f;

  GamepadInput() = default;
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;
  /// Closes the pads it opened (only while SDL's game-controller layer is still up).
  ~GamepadInput() override;

  /// Opens added pads, forgets removed ones, and takes button and stick events of any pad.
  void HandleSdlEvent(const SDL_Event& event);
  /// Reports every pad's held buttons and stick.
  void Sample(InputFrame& frame) override;
  /// Pads that have sent events or been opened.
  size_t PadCount() const { return pads_.size(); }

 private:
  struct Pad {
    int instanceId = -1;
    _SDL_GameController* handle = nullptr;
    QueuedControls buttons;
    float stickX = 0, stickY = 0;  // raw, -1..1, y down as SDL reports it
  };
  Pad& PadFor(int instanceId);
  void Open(int deviceIndex);
  void Remove(int instanceId);
  static void AddStick(const Pad& pad, InputFrame& frame);

  std::vector<Pad> pads_;
};

}  // namespace engine
