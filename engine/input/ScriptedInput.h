#pragma once
// A source that plays a timeline of events at unscaled seconds since start (tests, --input).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/InputTimeline.h"
#include "engine/input/QueuedControls.h"

namespace engine {

class ScriptedInput : public InputSource {
 public:
  /// Called with the object's name when a click event is due.
  using ClickHandler = std::function<void(const std::string& objectName)>;

  /// Plays events (sorted here by time, ties kept in order); clicks go to onClick.
  explicit ScriptedInput(std::vector<InputEvent> events, ClickHandler onClick = {});

  /// Replaces the click handler; clicks due while there is none are logged and dropped.
  void SetClickHandler(ClickHandler onClick) { onClick_ = std::move(onClick); }
  /// Applies every event whose time Time::unscaledTime has reached, then reports what is held.
  void Sample(InputFrame& frame) override;
  /// True once every event has been applied.
  bool Finished() const { return next_ == events_.size(); }

 private:
  void Apply(const InputEvent& event);

  std::vector<InputEvent> events_;
  size_t next_ = 0;
  ClickHandler onClick_;
  QueuedControls controls_;
};

}  // namespace engine
