/*
 * Replays a time-ordered list of input events against the engine clock. Sample feeds due events to
 * Apply, which sets controls, calls the click handler or notifies the engine of a pause, and next_
 * marks the first event not yet played. Then the controls' queue is applied and reported, key-made
 * axes included.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/KeyboardInput.h"

namespace engine {
namespace {
// Frame clocks add up float steps; an event at k frame times is due on frame k.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

ScriptedInput::ScriptedInput(std::vector<InputEvent> events, ClickHandler onClick)
    : events_(std::move(events)), onClick_(std::move(onClick)) {
  // Sample stops at the first event not yet due, so in an unsorted list a late event would hold
  // back earlier ones.
  std::stable_sort(events_.begin(), events_.end(), [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
}

void ScriptedInput::Sample(InputFrame& frame) {
  // With the clock at 0.0999999, an event at 0.1 is already due. A press and release due together
  // still show in two frames; of two levels for one axis, the last wins.
  while (next_ < events_.size() && events_[next_].time <= Time::unscaledTime + kTimeTolerance) {
    Apply(events_[next_++]);
  }
  controls_.Apply();
  controls_.AddTo(frame);
  KeyboardInput::AddKeyControls(controls_, frame);
}

void ScriptedInput::Apply(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Axis:
      controls_.SetAxis(event.name, event.value);
      return;
    case InputEvent::Kind::Button:
      controls_.SetButton(event.name, event.down);
      return;
    case InputEvent::Kind::Key:
      controls_.SetKey(event.key, event.down);
      return;
    case InputEvent::Kind::Click:
      if (!onClick_) {
        Log::Warning("input timeline line ", event.line, ": nothing takes clicks; \"", event.name, "\" not clicked");
        return;
      }
      onClick_(event.name);
      return;
    case InputEvent::Kind::App:
      // The same way as the system's own background and foreground events.
      if (Engine* engine = Engine::Current()) engine->NotifyApplicationPause(event.down);
      return;
  }
}

}  // namespace engine
