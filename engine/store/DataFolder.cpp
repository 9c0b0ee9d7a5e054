#include "engine/store/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "brenvolt";

// SDL takes XDG_DATA_HOME as it stands, while the XDG rules ignore a value that is not an
// absolute path; without this an empty or relative value would move the player's data.
void IgnoreInvalidXdgDataHome() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (!xdg || std::filesystem::path(xdg).is_absolute()) return;
  unsetenv("XDG_DATA_HOME");
}

}  // namespace

std::string DataFolder() {
  IgnoreInvalidXdgDataHome();
  // No organisation folder: on a desktop the data stays in <data home>/brenvolt, where it always was;
  // on Android SDL answers the app's own internal storage.
  char* path = SDL_GetPrefPath("", kAppFolder);
  if (!path) {
    Log::Warning("Store: no data folder (", SDL_GetError(), "); using the current folder for data");
    const std::string here = std::string("./") + kAppFolder;
    std::error_code error;
    std::filesystem::create_directories(here, error);
    return here;
  }
  std::string folder = path;
  SDL_free(path);
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace engine
