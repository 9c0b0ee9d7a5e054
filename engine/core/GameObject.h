#pragma once
// A named, tagged object in a scene: a Transform and the components attached to it.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  /// The object's own switch.
  bool activeSelf() const { return activeSelf_; }
  /// On when it and every ancestor are on.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Switches the object on or off; its children's activity follows.
  void SetActive(bool active);

  /// Moves whenever any object's activity, any component's liveness, any object's components, or
  /// any transform's parent, sibling order or scale changes: what is worked out from the hierarchy
  /// every frame (the UI's layout) need be worked out again only once this has moved.
  static unsigned long long hierarchyRevision() { return hierarchyRevision_; }
  static void HierarchyChanged() { ++hierarchyRevision_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }
  /// Marked objects (roots only) move to the next scene on a scene load.
  void SetDontDestroyOnLoad(bool keep = true) { dontDestroyOnLoad_ = keep; }
  bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
  /// True from the end of the frame in which it was destroyed.
  bool destroyed() const { return destroyed_; }

  // ---- Components
  /// Adds a component; Awake and OnEnable run now (after the scene's build, while one runs).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  /// The first live component of type T (or derived from it); null when there is none. The
  /// answer is remembered until a component is added to or destroyed on this object.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const auto& [asked, found] : lookups_) {
      if (asked == type) return static_cast<T*>(found);
    }
    T* found = nullptr;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
        found = t;
        break;
      }
    }
    lookups_.emplace_back(type, found);
    return found;
  }
  /// Calls f(T*) for every live component of type T (or derived from it), in the order they were
  /// added. The list is remembered like GetComponent's answer, so f must neither add nor destroy
  /// components on this object.
  template <class T, class F>
  void ForEachComponent(F&& f) const {
    const std::type_info* type = &typeid(T);
    const std::vector<void*>* list = nullptr;
    for (const auto& [asked, found] : listLookups_) {
      if (asked == type) list = &found;
    }
    if (!list) {
      std::vector<void*> found;
      for (T* t : GetComponents<T>()) found.push_back(t);
      list = &listLookups_.emplace_back(type, std::move(found)).second;
    }
    for (void* t : *list) f(static_cast<T*>(t));
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) found.push_back(t);
    }
    return found;
  }
  /// Depth-first over this object and its descendants; inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Asks every component of this object that offers the named operation to run it.
  /// Returns how many ran.
  int SendMessage(std::string_view operation);

 private:
  friend class Transform;
  friend class Scene;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) found.push_back(t);
    for (Transform* child : transform_.children()) child->gameObject().CollectInChildren(found, includeInactive);
  }

  void Attach(std::unique_ptr<Component> component);
  /// Drops the remembered lookups: a component came or went.
  void ForgetLookups() const;
  void OnParentChanged();
  void RefreshActivity();

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dontDestroyOnLoad_ = false;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  // GetComponent's answers by type: objects are asked for the same few kinds every frame, and
  // each fresh answer casts every component.
  mutable std::vector<std::pair<const std::type_info*, void*>> lookups_;
  // ForEachComponent's lists by type, for the kinds a walk asks every object for every frame.
  mutable std::vector<std::pair<const std::type_info*, std::vector<void*>>> listLookups_;
  static inline unsigned long long hierarchyRevision_ = 0;

};

}  // namespace engine
