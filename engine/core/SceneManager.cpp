/*
 * Swaps the active scene for one filled by a registered builder. LoadScene only notes a name;
 * ApplyPending later hands it to LoadSceneNow, which moves survivors across, builds and wakes the
 * new scene, then calls onLoaded_.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, SceneManager::Builder>& Builders() {
  // A function-local static is made on first use, so builders can be registered from other files'
  // static initialisers in any order.
  static std::map<std::string, SceneManager::Builder> builders;
  return builders;
}
}  // namespace

SceneManager::SceneManager() : active_(std::make_unique<Scene>("")) {}
SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool SceneManager::IsRegistered(const std::string& name) { return Builders().contains(name); }

std::vector<std::string> SceneManager::RegisteredNames() {
  std::vector<std::string> names;
  for (const auto& [name, builder] : Builders()) names.push_back(name);
  return names;
}

void SceneManager::LoadScene(const std::string& name) {
  if (!IsRegistered(name)) {
    Log::Error("LoadScene: no scene named \"", name, "\"");
    // Returning before the assignment leaves an earlier valid request in place.
    return;
  }
  pending_ = name;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  auto it = Builders().find(name);
  if (it == Builders().end()) {
    Log::Error("LoadScene: no scene named \"", name, "\"");
    return false;
  }
  pending_.clear();
  auto survivors = active_->TakeSurvivors();
  active_.reset();  // the old scene's OnDestroy runs before the new scene's Awake
  active_ = std::make_unique<Scene>(name);
  active_->Adopt(std::move(survivors));
  active_->BeginBuild();
  it->second(*active_);
  active_->EndBuild();
  ++loads_;
  Log::Info("Scene loaded: ", name);
  if (onLoaded_) onLoaded_(*active_);
  return true;
}

bool SceneManager::ApplyPending() {
  if (pending_.empty()) return false;
  // Copied because LoadSceneNow takes a reference and clears pending_ before it uses the name
  // again.
  const std::string name = pending_;
  return LoadSceneNow(name);
}

}  // namespace engine
