#pragma once
// The touch-input layer's engine system: samples every source once a frame, combines them and
// keeps the previous frame to answer pressed- and released-this-frame. Input:: reads it.
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/GamepadInput.h"
#include "engine/input/Input.h"
#include "engine/input/KeyboardInput.h"
#include "engine/input/PointerInput.h"
#include "engine/input/VirtualControls.h"

union SDL_Event;

namespace engine {

class InputSystem : public EngineSystem {
 public:
  /// Becomes the live input system, with the keyboard, gamepad and virtual-control sources added.
  InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;
  /// Stops being the live system; Input:: then answers zero and false.
  ~InputSystem() override;

  /// The live system, or null.
  static InputSystem* Current() { return live_; }

  /// Adds a source; it is sampled from the next frame on, after those added before it.
  void AddSource(std::shared_ptr<InputSource> source);
  /// Removes a source; whatever it held is released in the next frame.
  void RemoveSource(const InputSource& source);
  /// Routes a window event to the keyboard, gamepad and pointer sources.
  void HandleSdlEvent(const SDL_Event& event);
  /// Sets the window size pointers are measured in (see PointerInput::SetScreenSize).
  void SetScreenSize(int width, int height) { pointers_.SetScreenSize(width, height); }
  /// Sets an on-screen control's axis (clamped to -1..1) until changed; seen from the next sampling.
  void SetVirtualAxis(std::string_view name, float value) { virtual_->SetAxis(name, value); }
  /// Holds or lets go an on-screen control's button until changed; seen from the next sampling.
  void SetVirtualButton(std::string_view name, bool held) { virtual_->SetButton(name, held); }
  /// Samples pointers and every source and makes this frame's state.
  void SampleInput() override;
  /// Lets go of the virtual controls: the on-screen controls holding them went with the old scene.
  void SceneLoaded(Scene& scene) override;

  /// This frame's state; see Input:: for the meaning of each. While captured, nothing is held.
  float GetAxis(std::string_view name) const;
  bool GetButton(std::string_view name) const { return !captured_ && current_.Holds(name); }
  bool GetButtonDown(std::string_view name) const { return GetButton(name) && !previous_.Holds(name); }
  bool GetButtonUp(std::string_view name) const { return !captured_ && !current_.Holds(name) && previous_.Holds(name); }
  bool GetKey(KeyCode key) const { return !captured_ && current_.Holds(key); }
  bool GetKeyDown(KeyCode key) const { return GetKey(key) && !previous_.Holds(key); }
  bool GetKeyUp(KeyCode key) const { return !captured_ && !current_.Holds(key) && previous_.Holds(key); }
  /// Active pointers; none while captured. Valid until the next SampleInput().
  const std::vector<Pointer>& pointers() const { return captured_ ? noPointers_ : pointers_.pointers(); }

  /// Something drawn over the whole screen (an advert) takes every touch and key: while set, the
  /// game and the retained UI see no input at all. Its owner reads rawPointers().
  void SetCaptured(bool captured) { captured_ = captured; }
  bool captured() const { return captured_; }
  /// The pointers whether captured or not.
  const std::vector<Pointer>& rawPointers() const { return pointers_.pointers(); }

  /// The built-in sources, for feeding them directly (tests, on-screen controls).
  KeyboardInput& keyboard() { return *keyboard_; }
  GamepadInput& gamepads() { return *gamepads_; }
  VirtualControls& virtualControls() { return *virtual_; }
  PointerInput& pointerInput() { return pointers_; }

 private:
  static inline InputSystem* live_ = nullptr;
  // A frame holds a handful of axes, buttons and keys: flat lists, searched in turn, kept from
  // frame to frame so that sampling allocates nothing.
  struct State {
    std::vector<std::pair<std::string, float>> axes;  // each name once, the sum of every source's value
    std::vector<std::string> buttons;
    std::vector<KeyCode> keys;
    bool Holds(std::string_view button) const { return std::find(buttons.begin(), buttons.end(), button) != buttons.end(); }
    bool Holds(KeyCode key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }
    void Make(const InputFrame& frame);
  };

  std::shared_ptr<KeyboardInput> keyboard_ = std::make_shared<KeyboardInput>();
  std::shared_ptr<GamepadInput> gamepads_ = std::make_shared<GamepadInput>();
  std::shared_ptr<VirtualControls> virtual_ = std::make_shared<VirtualControls>();
  std::vector<std::shared_ptr<InputSource>> sources_;
  std::vector<std::shared_ptr<InputSource>> sampling_;  // sources_ as the sampling began
  PointerInput pointers_;
  InputFrame frame_;
  State current_, previous_;
  bool captured_ = false;
  std::vector<Pointer> noPointers_;
};

}  // namespace engine
