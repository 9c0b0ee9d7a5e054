/*
 * Turns timeline text into a time-sorted list of input events and a list of the lines it could not
 * use. ParseInputTimeline cuts the text at newlines and hands lines that are neither blank nor
 * comments to ParseLine, which reads the time and kind and leaves the value to ParseAxis or
 * ParseUpDown. A LineResult carries the outcome back, so a bad line costs just itself. Parsing
 * works on views into the caller's text; names are copied into strings, so the result does not
 * depend on that text afterwards.
 */
#include "engine/input/InputTimeline.h"

#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/TextParsing.h"

namespace engine {
namespace {

// Lines are cut at \n alone, so \r is listed here to strip the end of a Windows line.
constexpr std::string_view kSpaces = " \t\r\f\v";
constexpr size_t kQuotedTextLimit = 60;
// Bad lines past this many are counted in one line at the end, not each logged: a file of
// millions of bad lines must not flood the log.
constexpr size_t kLoggedBadLines = 100;

std::string_view Trim(std::string_view s) { return engine::Trim(s, kSpaces); }

/// Splits off the first whitespace-separated word; rest keeps what follows it.
std::string_view NextWord(std::string_view& rest) {
  rest = Trim(rest);
  // When no space follows, find_first_of gives npos and min turns it into the full length: the
  // last word is taken whole and rest becomes empty.
  const size_t end = std::min(rest.find_first_of(kSpaces), rest.size());
  const std::string_view word = rest.substr(0, end);
  rest = Trim(rest.substr(end));
  return word;
}

/// Either an event or the reason the line is bad.
struct LineResult {
  std::optional<InputEvent> event;
  std::string error;
};

LineResult Bad(std::string message) { return {std::nullopt, std::move(message)}; }

LineResult ParseUpDown(InputEvent event, std::string_view rest) {
  const std::string_view word = NextWord(rest);
  if (word.empty()) return Bad("missing value: expected down or up");
  if (!rest.empty()) return Bad("unexpected text after the value");
  if (word != "down" && word != "up") return Bad("value must be down or up, not \"" + std::string(word) + "\"");
  event.down = word == "down";
  return {std::move(event), {}};
}

LineResult ParseAxis(InputEvent event, std::string_view rest) {
  const std::string_view word = NextWord(rest);
  if (word.empty()) return Bad("missing value: expected an axis value");
  if (!rest.empty()) return Bad("unexpected text after the value");
  const std::optional<double> value = ParseFiniteNumber<double>(word);
  if (!value) return Bad("bad axis value \"" + std::string(word) + "\"");
  // Out-of-range values are clamped, not refused: 2 becomes 1. Clamping before the cast keeps a
  // huge double such as 1e300 from overflowing float.
  event.value = static_cast<float>(std::clamp(*value, -1.0, 1.0));
  return {std::move(event), {}};
}

LineResult ParseLine(std::string_view line) {
  std::string_view rest = line;
  const std::string_view timeWord = NextWord(rest);
  const std::optional<double> time = ParseFiniteNumber<double>(timeWord);
  if (!time) return Bad("bad time \"" + std::string(timeWord) + "\"");
  if (*time < 0) return Bad("negative time");

  // The first colon ends the kind, so click:Menu:Play names the object Menu:Play. The kind is not
  // trimmed: a space before the colon makes it unknown.
  const size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return Bad("expected axis:, button:, key:, click: or app: after the time");
  const std::string_view kind = rest.substr(0, colon);
  rest = rest.substr(colon + 1);

  InputEvent event;
  event.time = *time;
  if (kind == "app") {
    event.kind = InputEvent::Kind::App;
    const std::string_view what = Trim(rest);
    if (what != "background" && what != "foreground") return Bad("expected app:background or app:foreground");
    event.down = what == "background";
    return {std::move(event), {}};
  }
  if (kind == "click") {
    event.kind = InputEvent::Kind::Click;
    event.name = std::string(Trim(rest));
    if (event.name.empty()) return Bad("missing object name after click:");
    return {std::move(event), {}};
  }
  // NextWord would skip this space: in "axis: 0.7" it would take 0.7 for the name and complain of
  // a missing value instead.
  if (!rest.empty() && kSpaces.find(rest.front()) != std::string_view::npos) {
    return Bad("missing name after " + std::string(kind) + ":");
  }
  const std::string_view name = NextWord(rest);
  if (name.empty()) return Bad("missing name after " + std::string(kind) + ":");
  if (kind == "axis") {
    event.kind = InputEvent::Kind::Axis;
    event.name = std::string(name);
    return ParseAxis(std::move(event), rest);
  }
  if (kind == "button") {
    event.kind = InputEvent::Kind::Button;
    event.name = std::string(name);
    return ParseUpDown(std::move(event), rest);
  }
  if (kind == "key") {
    event.kind = InputEvent::Kind::Key;
    event.key = KeyCodeFromName(name);
    if (event.key == KeyCode::None) return Bad("unknown key name \"" + std::string(name) + "\"");
    return ParseUpDown(std::move(event), rest);
  }
  return Bad("unknown kind \"" + std::string(kind) + "\"");
}

std::string Quoted(std::string_view text) {
  if (text.size() <= kQuotedTextLimit) return "\"" + std::string(text) + "\"";
  return "\"" + std::string(text.substr(0, kQuotedTextLimit)) + "...\"";
}

}  // namespace

InputTimeline ParseInputTimeline(std::string_view text, std::string_view origin) {
  InputTimeline timeline;
  int lineNumber = 0;
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = Trim(text.substr(0, end));
    // A last line without a newline has end == size, and substr throws when started past the size,
    // so the start is capped and the loop ends on an empty view.
    text = text.substr(std::min(end + 1, text.size()));
    ++lineNumber;
    if (line.empty() || line.front() == '#') continue;

    LineResult result = ParseLine(line);
    if (result.event) {
      result.event->line = lineNumber;
      timeline.events.push_back(std::move(*result.event));
      continue;
    }
    // Tested before the push, so sizes 0 to 99 log a line; with 250 bad lines the summary below
    // counts 150. Logging must precede the move of result.error.
    if (timeline.errors.size() < kLoggedBadLines) {
      Log::Warning(origin, " line ", lineNumber, ": ", result.error, "; skipped ", Quoted(line));
    }
    timeline.errors.push_back({lineNumber, std::move(result.error)});
  }
  if (timeline.errors.size() > kLoggedBadLines) {
    Log::Warning(origin, ": ", timeline.errors.size() - kLoggedBadLines, " more bad lines skipped");
  }
  // Stability matters for a press and release at the same time: swapped, the control would stay
  // held.
  std::stable_sort(timeline.events.begin(), timeline.events.end(),
                   [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
  return timeline;
}

}  // namespace engine
