#pragma once
// The source through which on-screen sticks and buttons feed named axes and buttons.
#include <string_view>

#include "engine/input/QueuedControls.h"

namespace engine {

class VirtualControls : public InputSource {
 public:
  /// Sets a named axis (clamped to -1..1, NaN taken as 0); it stays until changed.
  void SetAxis(std::string_view name, float value) { controls_.SetAxis(name, value); }
  /// Holds or lets go a named button; it stays until changed. A hold and let-go before the next
  /// sampling still give a press in one frame and a release in the next.
  void SetButton(std::string_view name, bool held) { controls_.SetButton(name, held); }
  /// Lets go of everything (the controls that held them are gone); releases show in the next frames.
  void ReleaseAll() { controls_.ReleaseAll(); }
  /// Reports the axes and held buttons.
  void Sample(InputFrame& frame) override {
    controls_.Apply();
    controls_.AddTo(frame);
  }

 private:
  QueuedControls controls_;
};

}  // namespace engine
