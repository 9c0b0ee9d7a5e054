#pragma once
// The local analytics services' file: one line a record, appended, moved aside to "<file>.1" when
// it reaches its size limit. A line is written with one system call and taken back when it could
// not be written whole, and a torn end left by a machine that stopped mid-write is cut at the
// next open, so the file only ever holds whole lines.
#include <cstdint>
#include <string>

namespace platform {

class EventFile {
 public:
  /// The size at which the file moves aside: a line that would take it past starts a new file.
  static constexpr uint64_t kMaxBytes = 1024 * 1024;

  /// Opens (appending; the folder is made when missing) the file at path. Failures are logged and
  /// leave the file closed: lines are then dropped.
  explicit EventFile(std::string path);
  ~EventFile();
  EventFile(const EventFile&) = delete;
  EventFile& operator=(const EventFile&) = delete;

  /// Appends one line (a newline is added; one inside it is written as a blank). False when it
  /// could not be written whole, in which case nothing of it is in the file.
  bool Append(std::string line);
  /// True while the file takes lines.
  bool IsOpen() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

 private:
  void Open();
  void Rotate();

  std::string path_;
  int fd_ = -1;
  uint64_t bytes_ = 0;
  bool failureLogged_ = false;
};

}  // namespace platform
