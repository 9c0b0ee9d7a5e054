#pragma once
// The libraries' own messages through the engine's log, so they read as the game's lines and the
// log's one switch silences them too: SDL's log, ALSA's error handler (whose burst of lines when
// no sound card answers the audio system folds into one line of its own), and what a GL driver
// writes to standard error while a window's context is made.
#include <cstdio>
#include <string>

namespace engine::librarylogs {

/// Takes over SDL's log output; call once, on the main thread, before SDL starts a subsystem.
void Route();
/// Takes over ALSA's error handler, loading ALSA where it is installed; call before SDL opens a
/// sound device (a run that opens none never loads ALSA).
void RouteAlsa();
/// Writes what libraries said on other threads since the last call (main thread; now and then).
void Flush();
/// While one lives, what libraries write straight to standard error (a GL driver's lines while a
/// context is made) is held back, then written to the log as lines of `who`; the engine's own
/// lines still reach the console as they come. Main thread; not nested.
class StderrCapture {
 public:
  explicit StderrCapture(std::string who);
  ~StderrCapture();
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

 private:
  std::string who_;
  int console_ = -1;  // standard error as it was
  std::FILE* held_ = nullptr;
};

/// ALSA's messages since the last call, as "<first> (and N more)", "" when none; forgets them.
std::string TakeAlsaMessages();

}  // namespace engine::librarylogs
