#include "engine/store/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::filesystem::path BaseFolder() {
  const std::filesystem::path xdg = Env("XDG_DATA_HOME");
  if (xdg.is_absolute()) return xdg;
  const std::string home = Env("HOME");
  if (!home.empty()) return std::filesystem::path(home) / ".local" / "share";
  Log::Warning("Store: neither XDG_DATA_HOME nor HOME is set; using the current folder for data");
  return ".";
}

}  // namespace

std::string DataFolder() {
  const std::filesystem::path folder = BaseFolder() / "brenvolt";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) Log::Warning("Store: cannot create the data folder ", folder.string(), ": ", error.message());
  return folder.string();
}

}  // namespace engine
