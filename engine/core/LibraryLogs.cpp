#include "engine/core/LibraryLogs.h"

#include <SDL.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include "engine/core/Log.h"

namespace engine::librarylogs {
namespace {

// Messages can come from the libraries' own threads; the log is written on the main thread only.
struct Messages {
  std::mutex mutex;
  std::thread::id mainThread;
  std::vector<std::pair<Log::Level, std::string>> waiting;  // from other threads
  std::string firstAlsa;
  int moreAlsa = 0;
};

Messages& State() {
  static Messages messages;
  return messages;
}

// Bounds what another thread can pile up before the main thread takes it.
constexpr size_t kMaxWaiting = 256;

Log::Level LevelOf(SDL_LogPriority priority) {
  if (priority >= SDL_LOG_PRIORITY_ERROR) return Log::Level::Error;
  return priority == SDL_LOG_PRIORITY_WARN ? Log::Level::Warning : Log::Level::Info;
}

void OnSdlMessage(void* /*user*/, int /*category*/, SDL_LogPriority priority, const char* message) {
  Messages& m = State();
  const std::string line = std::string("SDL: ") + (message ? message : "");
  if (std::this_thread::get_id() == m.mainThread) {
    Log::Write(LevelOf(priority), line);
    return;
  }
  std::lock_guard lock(m.mutex);
  if (m.waiting.size() < kMaxWaiting) m.waiting.emplace_back(LevelOf(priority), line);
}

}  // namespace

#if defined(__linux__) && !defined(__ANDROID__)
namespace {

// ALSA's handler type and setter, taken from the library SDL loads for sound, if it is there.
using AlsaHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
using AlsaSetHandler = int (*)(AlsaHandler handler);

void OnAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* format,
                   ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Messages& m = State();
  std::lock_guard lock(m.mutex);
  if (m.firstAlsa.empty()) {
    m.firstAlsa = text;
  } else {
    ++m.moreAlsa;
  }
}

}  // namespace

void RouteAlsa() {
  // Loaded once and kept: SDL opens the same library later and finds the handler in place.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  auto setHandler = reinterpret_cast<AlsaSetHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(&OnAlsaMessage);
}
#else
void RouteAlsa() {}
#endif

void Route() {
  State().mainThread = std::this_thread::get_id();
  // SDL keeps most of its categories to critical messages alone; its warnings are worth reading.
  SDL_LogSetAllPriority(SDL_LOG_PRIORITY_WARN);
  SDL_LogSetOutputFunction(&OnSdlMessage, nullptr);
}

void Flush() {
  Messages& m = State();
  std::vector<std::pair<Log::Level, std::string>> waiting;
  {
    std::lock_guard lock(m.mutex);
    waiting.swap(m.waiting);
  }
  for (const auto& [level, line] : waiting) Log::Write(level, line);
}

StderrCapture::StderrCapture(std::string who) : who_(std::move(who)) {
  std::fflush(stderr);
  held_ = std::tmpfile();
  console_ = held_ ? ::dup(STDERR_FILENO) : -1;
  if (console_ < 0 || ::dup2(::fileno(held_), STDERR_FILENO) < 0) {
    if (console_ >= 0) ::close(console_);
    console_ = -1;
    return;  // nothing held back: the lines go to standard error as before
  }
  Log::SetConsole(console_);
}

StderrCapture::~StderrCapture() {
  if (console_ >= 0) {
    std::fflush(stderr);
    ::dup2(console_, STDERR_FILENO);
    Log::SetConsole(STDERR_FILENO);
    ::close(console_);
    std::rewind(held_);
    char line[1024];
    while (std::fgets(line, sizeof line, held_)) {
      std::string text(line);
      while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
      if (!text.empty()) Log::Info(who_, ": ", text);
    }
  }
  if (held_) std::fclose(held_);
}

std::string TakeAlsaMessages() {
  Messages& m = State();
  std::lock_guard lock(m.mutex);
  if (m.firstAlsa.empty()) return "";
  std::string taken = m.firstAlsa;
  if (m.moreAlsa > 0) taken += " (and " + std::to_string(m.moreAlsa) + " more)";
  m.firstAlsa.clear();
  m.moreAlsa = 0;
  return taken;
}

}  // namespace engine::librarylogs
