#pragma once
// The libraries' own messages through the engine's log, so they read as the game's lines and the
// log's one switch silences them too: SDL's log, and ALSA's error handler (whose burst of lines
// when no sound card answers the audio system folds into one line of its own).
#include <string>

namespace engine::librarylogs {

/// Takes over SDL's log output and ALSA's error handler; call once, on the main thread, before
/// SDL starts a subsystem.
void Route();
/// Writes what libraries said on other threads since the last call (main thread; now and then).
void Flush();
/// ALSA's messages since the last call, as "<first> (and N more)", "" when none; forgets them.
std::string TakeAlsaMessages();

}  // namespace engine::librarylogs
