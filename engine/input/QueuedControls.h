#pragma once
// What one source holds: axis levels, set at once, and buttons and keys, changed through a queue
// so that a press and a release arriving between two samples are each seen in a frame of their own.
#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

class QueuedControls {
 public:
  /// Sets an axis now (clamped to -1..1, NaN taken as 0); it stays until changed.
  void SetAxis(std::string_view name, float value);
  /// Queues a button press (held) or release; applied by the next Apply(). An empty name is ignored.
  void SetButton(std::string_view name, bool held);
  /// Queues a key press (held) or release; applied by the next Apply(). KeyCode::None is ignored.
  void SetKey(KeyCode key, bool held);
  /// Sets every axis to 0 now and queues a release of every button and key held or about to be.
  void ReleaseAll();
  /// Applies queued changes in order, stopping before the first one that would undo a change
  /// already applied in this call; the rest wait for the next call (the next frame).
  void Apply();

  /// Held after the last Apply().
  bool ButtonHeld(std::string_view name) const;
  bool KeyHeld(KeyCode key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }
  /// Adds every axis and every held button and key to the frame.
  void AddTo(InputFrame& frame) const;

 private:
  struct Change {
    std::string button;  // empty for a key
    KeyCode key = KeyCode::None;
    bool held = false;
  };
  bool IsHeld(const Change& change) const;
  void Set(const Change& change);

  std::vector<std::pair<std::string, float>> axes_;
  std::deque<Change> queue_;
  std::vector<std::string> buttons_;
  std::vector<KeyCode> keys_;
};

}  // namespace engine
