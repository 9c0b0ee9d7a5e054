#pragma once
// Where the game keeps its own files: the store and the log.
#include <string>

namespace engine {

/// The user's data folder for the game, as SDL gives it: on a desktop "$XDG_DATA_HOME/brenvolt" when
/// that is an absolute path, else "$HOME/.local/share/brenvolt"; on Android the app's internal
/// storage. Created when missing; "./brenvolt", logged, when there is none. No trailing '/'.
std::string DataFolder();

}  // namespace engine
