#pragma once
// Plain-text log to standard error and to a log file; one switch silences the whole run. Every line
// is kept readable and bounded: control bytes are escaped, long values cut, a line said again is
// counted rather than repeated, and the file moves aside to "<file>.1" when it reaches its limit.
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class Log {
 public:
  enum class Level { Info, Warning, Error };

  /// The log file's size limit in bytes: a line that would take it past moves it to "<file>.1"
  /// (replacing the one there) and starts it anew.
  static constexpr uint64_t kMaxFileBytes = 4 * 1024 * 1024;
  /// A text value longer than this many bytes is cut in the line that shows it.
  static constexpr size_t kMaxValueBytes = 240;

  /// Writes one line (a prefix for warnings and errors) to stderr and the log file, unless switched
  /// off. A line said before is written again only at its 10th, 100th, 1000th... time, with the count.
  static void Write(Level level, std::string_view line);
  /// Where console lines go: a file descriptor, standard error's (2) by default; it must stay open
  /// until set back.
  static void SetConsole(int fd);
  /// Opens (appending) the log file; an empty path closes it.
  static void SetFile(const std::string& path);
  /// The global off switch: false silences every later line, on stderr and in the file.
  static void SetEnabled(bool enabled);
  static bool Enabled();
  /// Keeps the last lines asked for in memory, repeats included, for tests (0 turns it off and clears).
  static void SetCapture(size_t lines);
  static std::string Captured();

  template <class... Args> static void Info(Args&&... args) { Write(Level::Info, Join(args...)); }
  template <class... Args> static void Warning(Args&&... args) { Write(Level::Warning, Join(args...)); }
  template <class... Args> static void Error(Args&&... args) { Write(Level::Error, Join(args...)); }

 private:
  template <class... Args> static std::string Join(Args&&... args) {
    std::ostringstream out;
    (out << ... << Shown(args));
    return out.str();
  }
  // Text values are cut to kMaxValueBytes; anything else is written as it is.
  template <class T>
  static decltype(auto) Shown(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      if constexpr (std::is_pointer_v<T>) {
        if (value == nullptr) return Cut("(null)");
      }
      return Cut(std::string_view(value));
    } else {
      return (value);
    }
  }
  static std::string Cut(std::string_view value);
};

}  // namespace engine
