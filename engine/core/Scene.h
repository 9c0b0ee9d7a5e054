#pragma once
// A scene owns its objects and runs their components' hooks phase by phase.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene;

/// Per-scene state of an engine subsystem (the physics world, the animation list, ...), made on
/// first use by Scene::Extension and destroyed after the scene's objects.
class SceneExtension {
 public:
  explicit SceneExtension(Scene& scene) : scene_(&scene) {}
  SceneExtension(const SceneExtension&) = delete;
  SceneExtension& operator=(const SceneExtension&) = delete;
  virtual ~SceneExtension() = default;
  Scene& scene() const { return *scene_; }

  /// One fixed step of dt seconds, after every FixedUpdate (physics and its callbacks).
  virtual void PhysicsStep(float /*dt*/) {}
  /// Once a frame after routines: animation sampling and clip events.
  virtual void Animate(float /*dt*/) {}

 private:
  Scene* scene_;
};

class Scene {
 public:
  explicit Scene(std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }

  /// Most frames a second a window draws while this scene plays (a menu asks for fewer to spare
  /// a phone's battery); 0, the default, for as many as the display shows.
  int maxFrameRate() const { return maxFrameRate_; }
  void SetMaxFrameRate(int framesPerSecond) { maxFrameRate_ = framesPerSecond; }

  // ---- Objects
  /// Creates an active object at the origin, optionally under a parent (local pose zero).
  GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
  /// Destroys an object and its descendants at the end of the frame (OnDisable, OnDestroy).
  void Destroy(GameObject& object);
  /// Destroys one component at the end of the frame.
  void Destroy(Component& component);
  /// The first active object of that name, in creation order; null when none.
  GameObject* Find(std::string_view name) const;
  /// The first object of that name, active or not.
  GameObject* FindIncludingInactive(std::string_view name) const;
  /// The first active object with the tag; null when none.
  GameObject* FindWithTag(std::string_view tag) const;
  /// Every active object with the tag, in creation order.
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects_) {
      if (o->destroyQueued_ || (!includeInactive && !o->activeInHierarchy())) continue;
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (const auto& o : objects_) {
      if (o->destroyQueued_ || (!includeInactive && !o->activeInHierarchy())) continue;
      for (T* t : o->GetComponents<T>()) found.push_back(t);
    }
    return found;
  }
  /// Every object, in creation order (destroyed ones leave at the end of their frame).
  std::vector<GameObject*> objects() const;

  // ---- Subsystem state
  template <class T>
  T& Extension() {
    auto it = extensions_.find(typeid(T));
    if (it != extensions_.end()) return static_cast<T&>(*it->second);
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    extensionOrder_.push_back(made.get());
    extensions_.emplace(typeid(T), std::move(made));
    return ref;
  }
  template <class T>
  T* FindExtension() const {
    auto it = extensions_.find(typeid(T));
    return it == extensions_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // ---- Building: while a builder runs, Awake waits until the whole scene exists.
  void BeginBuild() { building_ = true; }
  void EndBuild();
  bool building() const { return building_; }

  // ---- Frame phases, called by the engine
  void RunStarts();
  void RunFixedUpdate();
  void RunExtensionsPhysics(float dt);
  void RunUpdate();
  void RunRoutines(float gameDelta, float realDelta, long long frame);
  void RunExtensionsAnimate(float dt);
  void RunLateUpdate();
  void RunOnGUI();
  void NotifyApplicationPause(bool paused);
  /// Runs OnDisable/OnDestroy and frees what was destroyed this frame.
  void FlushDestroyed();
  /// Hands over the objects marked to survive a scene load (with their descendants).
  std::vector<std::unique_ptr<GameObject>> TakeSurvivors();
  /// Takes in survivors of the previous scene; their components keep their state.
  void Adopt(std::vector<std::unique_ptr<GameObject>> survivors);

 private:
  friend class GameObject;
  friend class Component;
  void Register(Component& component);
  void Unregister(Component& component);
  void AwakePending(GameObject& object);
  void Wake(Component& component);
  void QueueDestroy(GameObject& object);
  void DestroyNow(Component& component);
  // Calls f on every started live component that has the hook, in registration order; those that
  // turn out to have only the base's empty hook leave its list.
  template <class F>
  void ForEachWithHook(Component::Hook hook, F&& f) {
    RefreshHookLists();
    const uint8_t bit = Component::HookBit(hook);
    const std::vector<Component*>& list = hookLists_[static_cast<size_t>(hook)];
    const std::vector<uint32_t>& running = runningLists_[static_cast<size_t>(hook)];
    auto call = [&](Component* c) {
      if (!c->live_ || !c->started_ || c->destroyed_) return;
      f(*c);
      if (c->unusedHooks_ & bit) hooksDirty_ = true;
    };
    const unsigned long long changes = liveChanges_;
    size_t next = 0;  // the place in list after the last one called
    for (size_t k = 0; k < running.size() && liveChanges_ == changes; ++k) {
      next = running[k] + 1;
      call(list[running[k]]);
    }
    if (liveChanges_ == changes) return;
    // One came on during the walk: the rest goes through the whole list, which it may be in.
    for (size_t i = next; i < list.size(); ++i) call(list[i]);
  }
  void RefreshHookLists();
  void RebuildHookLists();

  template <class F>
  void ForEachLive(F&& f) {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = components_[i];
      if (c && c->live_ && c->started_ && !c->destroyed_) f(*c);
    }
  }

  std::string name_;
  int maxFrameRate_ = 0;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::unordered_map<std::type_index, std::unique_ptr<SceneExtension>> extensions_;
  std::vector<SceneExtension*> extensionOrder_;
  // Components that have each per-frame hook, in registration order; rebuilt when one comes or goes.
  std::array<std::vector<Component*>, Component::kHookCount> hookLists_;
  // Of each hook list, the places of the components live and started: most are off (panels not
  // shown, other screens' buttons), so a frame walks these alone. Rebuilt when liveChanges_ moves:
  // a component came on, went off or started.
  std::array<std::vector<uint32_t>, Component::kHookCount> runningLists_;
  unsigned long long liveChanges_ = 0;
  unsigned long long runningListsAt_ = 0;
  // Components that have had a delayed call or a routine, in registration order; rebuilt with them.
  std::vector<Component*> tickers_;
  bool hooksDirty_ = true;
  // Set when a component that has not started becomes live: until then no Start is due.
  bool startsPending_ = true;
  bool building_ = false;
  bool tearingDown_ = false;
};

}  // namespace engine
