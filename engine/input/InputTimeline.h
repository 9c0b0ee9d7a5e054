#pragma once
// Scripted input timelines: one event a line, `<seconds> <what> <value>`, seconds being
// unscaled seconds since start.
//
//   0.5   axis:Horizontal 0.7       an axis value, kept until the next one for that axis
//   1.0   button:Fire2 down         a button pressed (down) or released (up)
//   1.2   key:Z up                  a key pressed or released (names as KeyCodeName gives them)
//   3.0   click:Play Button         clicks the UI object of that name (the rest of the line)
//   4.0   app:background            the app goes to the background (app:foreground: comes back)
//   # a comment; blank lines are ignored too
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"

namespace engine {

struct InputEvent {
  enum class Kind { Axis, Button, Key, Click, App };
  /// Unscaled seconds since start, finite and not negative.
  double time = 0;
  Kind kind = Kind::Axis;
  /// Axis or button name, or the clicked object's name.
  std::string name;
  KeyCode key = KeyCode::None;
  /// Axis value, clamped to -1..1.
  float value = 0;
  /// Button or key pressed (true) or released; for App, going to the background (true) or coming back.
  bool down = false;
  /// 1-based line of the timeline text it came from.
  int line = 0;
};

struct InputTimelineError {
  /// 1-based line number.
  int line = 0;
  std::string message;
};

struct InputTimeline {
  /// Sorted by time; events of the same time keep their order in the text.
  std::vector<InputEvent> events;
  /// Every line that was skipped, in text order.
  std::vector<InputTimelineError> errors;
};

/// Parses a timeline; bad lines are skipped, reported in errors and logged as warnings naming
/// origin (a file name) and the line number (the first 100; the rest counted in one line). Never
/// fails as a whole.
InputTimeline ParseInputTimeline(std::string_view text, std::string_view origin = "input timeline");

}  // namespace engine
