#pragma once
// Small helpers shared by the readers of the game's text formats (clips, input timelines, team
// files).
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

namespace engine {

/// The text without any of the blank characters at either end; a view into the same text.
inline std::string_view Trim(std::string_view text, std::string_view blanks) {
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

/// The whole text read as a finite number; none when anything else is in it. from_chars also
/// reads "nan" and "inf", which no file of ours means.
template <class T>
std::optional<T> ParseFiniteNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace engine
