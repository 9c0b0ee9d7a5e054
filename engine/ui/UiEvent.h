#pragma once
// What a button click or a slider change calls: operations bound by name on target objects
// (scene data), then plain callbacks.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

class UiEvent {
 public:
  /// Binds a named operation: on Invoke, every component of target that offers it runs it.
  void AddBinding(GameObject& target, std::string operation);
  /// Adds a callback run after the bindings.
  void AddListener(std::function<void()> listener);
  void RemoveAllListeners() { listeners_.clear(); }
  /// Runs the bindings whose target still lives in the scene, then the callbacks. A binding that
  /// finds no operation of its name is logged.
  void Invoke(Scene& scene) const;
  size_t bindingCount() const { return bindings_.size(); }

 private:
  struct Binding {
    GameObject* target;
    std::string operation;
  };
  std::vector<Binding> bindings_;
  std::vector<std::function<void()>> listeners_;
};

}  // namespace engine
