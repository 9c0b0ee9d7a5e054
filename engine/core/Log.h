#pragma once
// Plain-text log to standard error and to a log file; one switch silences the whole run.
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

class Log {
 public:
  enum class Level { Info, Warning, Error };

  /// Writes one line (a prefix for warnings and errors) to stderr and the log file, unless switched off.
  static void Write(Level level, std::string_view line);
  /// Opens (appending) the log file; an empty path closes it.
  static void SetFile(const std::string& path);
  /// The global off switch: false silences every later line, on stderr and in the file.
  static void SetEnabled(bool enabled);
  static bool Enabled();
  /// Keeps the last lines written in memory, for tests (0 turns it off and clears).
  static void SetCapture(size_t lines);
  static std::string Captured();

  template <class... Args> static void Info(Args&&... args) { Write(Level::Info, Join(args...)); }
  template <class... Args> static void Warning(Args&&... args) { Write(Level::Warning, Join(args...)); }
  template <class... Args> static void Error(Args&&... args) { Write(Level::Error, Join(args...)); }

 private:
  template <class... Args> static std::string Join(Args&&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }
};

}  // namespace engine
