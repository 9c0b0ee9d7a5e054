#pragma once
// Helpers for end-to-end tests that run the game's binary.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace e2e {

/// A fresh folder for one test's files.
inline std::filesystem::path TempFolder(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / ("brenvolt-e2e-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

/// The folder a test keeps its pictures in: a fresh one, or $BRENVOLT_SHOTS when that is set, so
/// that a run can keep them to be looked at.
inline std::filesystem::path ShotsFolder(const std::string& name) {
  if (const char* keep = std::getenv("BRENVOLT_SHOTS")) {
    std::filesystem::create_directories(keep);
    return keep;
  }
  return TempFolder(name);
}

/// Points the game's data folder ($XDG_DATA_HOME/brenvolt: log, analytics file) at folder while it
/// lives, and puts back what the variable was.
class DataHomeIn {
 public:
  explicit DataHomeIn(const std::filesystem::path& folder) {
    if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old;
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
  }
  ~DataHomeIn() {
    if (old_) {
      setenv("XDG_DATA_HOME", old_->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }
  DataHomeIn(const DataHomeIn&) = delete;
  DataHomeIn& operator=(const DataHomeIn&) = delete;

 private:
  std::optional<std::string> old_;
};

/// Runs the game binary with arguments (a shell-quoted string) and returns its exit code.
inline int RunGame(const std::string& args, const std::filesystem::path& logFile) {
  const std::string command = std::string("'") + BRENVOLT_BINARY + "' " + args + " > '" + logFile.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Starts the game binary with arguments (a shell-quoted string), its output to logFile, and
/// returns its process id without waiting.
inline pid_t StartGame(const std::string& args, const std::filesystem::path& logFile) {
  const std::string command =
      std::string("exec '") + BRENVOLT_BINARY + "' " + args + " > '" + logFile.string() + "' 2>&1";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

/// Waits for a process started by StartGame and returns its exit code (-1 when a signal ended it).
inline int WaitForGame(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The report without its "realtime" figures, which differ from run to run.
inline std::string WithoutRealtime(const std::string& report) {
  const size_t at = report.find(", \"realtime\"");
  return at == std::string::npos ? report : report.substr(0, at);
}

}  // namespace e2e
