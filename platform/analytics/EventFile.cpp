#include "platform/analytics/EventFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {
namespace {

// The offset just past the last newline of the file (0 when it has none): where whole lines end.
off_t EndOfWholeLines(int fd, off_t size) {
  char block[4096];
  for (off_t end = size; end > 0;) {
    const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof block));
    const ssize_t got = ::pread(fd, block, static_cast<size_t>(end - start), start);
    if (got <= 0) return size;  // unreadable: leave it as it is
    for (ssize_t i = got; i > 0; --i) {
      if (block[i - 1] == '\n') return start + i;
    }
    end = start;
  }
  return 0;
}

}  // namespace

EventFile::EventFile(std::string path) : path_(std::move(path)) { Open(); }

EventFile::~EventFile() {
  if (fd_ >= 0) ::close(fd_);
}

void EventFile::Open() {
  std::error_code error;
  const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent, error);
  fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    engine::Log::Warning("analytics: cannot open ", path_, " (", std::strerror(errno),
                         "); events are not kept on disk");
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
    engine::Log::Warning("analytics: ", path_, " is not a plain file; events are not kept on disk");
    ::close(fd_);
    fd_ = -1;
    return;
  }
  // Reading needs a descriptor of its own: this one only appends.
  const int reader = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  const off_t whole = reader >= 0 ? EndOfWholeLines(reader, info.st_size) : info.st_size;
  if (reader >= 0) ::close(reader);
  if (whole < info.st_size && ::ftruncate(fd_, whole) == 0) {
    engine::Log::Warning("analytics: cut a torn last line off ", path_);
    info.st_size = whole;
  }
  bytes_ = static_cast<uint64_t>(info.st_size);
}

void EventFile::Rotate() {
  ::close(fd_);
  fd_ = -1;
  std::error_code error;
  std::filesystem::rename(path_, path_ + ".1", error);
  if (error) std::filesystem::remove(path_, error);
  Open();
}

bool EventFile::Append(std::string line) {
  std::replace(line.begin(), line.end(), '\n', ' ');
  line += '\n';
  if (fd_ >= 0 && bytes_ > 0 && bytes_ + line.size() > kMaxBytes) Rotate();
  if (fd_ < 0) return false;
  // One write: a line is whole or absent unless the process is killed in the middle of it (a
  // fatal signal can stop a write between two pages), and that torn end is cut at the next open.
  const ssize_t wrote = ::write(fd_, line.data(), line.size());
  if (wrote == static_cast<ssize_t>(line.size())) {
    bytes_ += line.size();
    failureLogged_ = false;
    return true;
  }
  const int reason = wrote < 0 ? errno : ENOSPC;
  if (wrote > 0 && ::ftruncate(fd_, static_cast<off_t>(bytes_)) != 0) {
    engine::Log::Warning("analytics: cannot take a part line back out of ", path_);
  }
  if (!failureLogged_) {
    engine::Log::Warning("analytics: cannot write to ", path_, " (", std::strerror(reason),
                         "); the event is not kept on disk");
    failureLogged_ = true;
  }
  return false;
}

}  // namespace platform
