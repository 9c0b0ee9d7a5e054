#pragma once
// Where the game keeps its own files: the store and the log.
#include <string>

namespace engine {

/// The user's data folder for the game: "$XDG_DATA_HOME/brenvolt" when that is an absolute path,
/// else "$HOME/.local/share/brenvolt" (the current folder when neither is set). Created when
/// missing; a folder that cannot be made is logged and returned anyway. No trailing '/'.
std::string DataFolder();

}  // namespace engine
