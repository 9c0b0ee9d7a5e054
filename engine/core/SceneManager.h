#pragma once
// Scenes by name: builders registered at start-up, one active scene, loads at the end of a frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
 public:
  /// Creates a scene's objects and sets their data. Runs between Scene::BeginBuild and EndBuild.
  using Builder = std::function<void(Scene&)>;

  SceneManager();
  ~SceneManager();

  /// Registers (or replaces) the builder of a named scene, for every engine made afterwards.
  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  static std::vector<std::string> RegisteredNames();

  /// The scene being played (an empty one named "" before the first load).
  Scene& active() { return *active_; }
  /// Asks for a scene to replace the active one at the end of this frame. Unknown names are logged
  /// and ignored. The last request of a frame wins.
  void LoadScene(const std::string& name);
  /// Replaces the active scene at once (start-up and tests). Returns false for an unknown name.
  bool LoadSceneNow(const std::string& name);
  /// The name asked for by LoadScene this frame, empty when none.
  const std::string& pending() const { return pending_; }
  /// Performs a pending load; called by the engine at the end of the frame.
  bool ApplyPending();
  /// Called after every load with the new scene.
  void SetOnLoaded(std::function<void(Scene&)> callback) { onLoaded_ = std::move(callback); }
  /// Number of scene loads since start.
  int loads() const { return loads_; }

 private:
  std::unique_ptr<Scene> active_;
  std::string pending_;
  std::function<void(Scene&)> onLoaded_;
  int loads_ = 0;
};

}  // namespace engine
