#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>
#include <unordered_map>

#include <unistd.h>

namespace engine {
namespace {

// Repeats are counted for this many distinct lines; past that the counts start over, so a run
// that logs ever new lines keeps a bounded table.
constexpr size_t kMaxCountedLines = 4096;
// A whole line is cut at this length, whatever wrote it.
constexpr size_t kMaxLineBytes = 4 * Log::kMaxValueBytes;

struct LogState {
  bool enabled = true;
  std::string path;
  std::ofstream file;
  uint64_t fileBytes = 0;
  std::unordered_map<std::string, uint64_t> said;  // how often each line was asked for
  size_t captureLimit = 0;
  std::deque<std::string> captured;
  int consoleFd = STDERR_FILENO;
};

LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(Log::Level level) {
  switch (level) {
    case Log::Level::Warning: return "warning: ";
    case Log::Level::Error: return "error: ";
    case Log::Level::Info: break;
  }
  return "";
}

bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

// Control bytes as \xNN, so a line from a file or a name can neither break the log into lines nor
// drive a terminal.
std::string Escaped(std::string_view line) {
  std::string shown;
  shown.reserve(line.size());
  for (char c : line) {
    if (!IsControl(c)) {
      shown += c;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
    shown += escaped;
  }
  return shown;
}

// The text up to limit bytes, never ending inside a UTF-8 character, and how much was left off.
std::string CutAt(std::string_view text, size_t limit) {
  if (text.size() <= limit) return std::string(text);
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "... (" + std::to_string(text.size() - end) + " more bytes)";
}

bool IsPowerOfTen(uint64_t n) {
  while (n % 10 == 0) n /= 10;
  return n == 1;
}

// The line as it goes out, or "" when it is a repeat not to be written this time.
std::string Counted(LogState& s, std::string line) {
  if (s.said.size() >= kMaxCountedLines && !s.said.contains(line)) s.said.clear();
  const uint64_t times = ++s.said[line];
  if (times == 1) return line;
  if (!IsPowerOfTen(times)) return "";
  return line + " (said " + std::to_string(times) + " times so far)";
}

void OpenFile(LogState& s, std::ios::openmode mode) {
  s.file.open(s.path, mode);
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(s.path, error);
  s.fileBytes = error ? 0 : size;
}

// std::cerr while the console is standard error (the usual case), else the descriptor given.
void WriteToConsole(const LogState& s, const std::string& line) {
  if (s.consoleFd == STDERR_FILENO) {
    std::cerr << line << '\n';
    return;
  }
  const std::string whole = line + '\n';
  for (size_t done = 0; done < whole.size();) {
    const ssize_t wrote = ::write(s.consoleFd, whole.data() + done, whole.size() - done);
    if (wrote <= 0) return;
    done += static_cast<size_t>(wrote);
  }
}

void WriteToFile(LogState& s, const std::string& line) {
  if (!s.file.is_open()) return;
  if (s.fileBytes + line.size() + 1 > Log::kMaxFileBytes) {
    s.file.close();
    std::error_code error;
    std::filesystem::rename(s.path, s.path + ".1", error);
    OpenFile(s, error ? std::ios::trunc : std::ios::app);
  }
  s.file << line << '\n' << std::flush;
  s.fileBytes += line.size() + 1;
}

}  // namespace

std::string Log::Cut(std::string_view value) { return CutAt(value, kMaxValueBytes); }

void Log::Write(Level level, std::string_view line) {
  LogState& s = State();
  if (!s.enabled) return;
  std::string text = std::string(Prefix(level)) + Escaped(CutAt(line, kMaxLineBytes));
  if (s.captureLimit > 0) {
    s.captured.push_back(text);
    if (s.captured.size() > s.captureLimit) s.captured.pop_front();
  }
  text = Counted(s, std::move(text));
  if (text.empty()) return;
  WriteToConsole(s, text);
  WriteToFile(s, text);
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  if (s.file.is_open()) s.file.close();
  s.path = path;
  if (!path.empty()) OpenFile(s, std::ios::app);
}

void Log::SetConsole(int fd) {
  std::cerr.flush();
  State().consoleFd = fd;
}

void Log::SetEnabled(bool enabled) { State().enabled = enabled; }
bool Log::Enabled() { return State().enabled; }

void Log::SetCapture(size_t lines) {
  State().captureLimit = lines;
  State().captured.clear();
}

std::string Log::Captured() {
  std::string all;
  for (const std::string& line : State().captured) all += line + '\n';
  return all;
}

}  // namespace engine
