#include "engine/core/Log.h"

#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>

namespace engine {
namespace {

struct LogState {
  bool enabled = true;
  std::ofstream file;
  size_t captureLimit = 0;
  std::deque<std::string> captured;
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

}  // namespace

void Log::Write(Level level, std::string_view line) {
  LogState& s = State();
  if (!s.enabled) return;
  std::string text = std::string(Prefix(level)) + std::string(line);
  std::cerr << text << '\n';
  if (s.file.is_open()) s.file << text << '\n' << std::flush;
  if (s.captureLimit == 0) return;
  s.captured.push_back(std::move(text));
  if (s.captured.size() > s.captureLimit) s.captured.pop_front();
}

void Log::SetFile(const std::string& path) {
  LogState& s = State();
  if (s.file.is_open()) s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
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
