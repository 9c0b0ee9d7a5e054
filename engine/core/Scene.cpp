/*
 * Carries components from registration through waking, starting and per-frame hooks to deferred
 * destruction. GameObjects own their components, while components_ keeps plain pointers in
 * registration order and drives the waking, the starts and the hook lists. Register wakes a
 * component unless a build is running, RunStarts then marks it started, and the hook phases call
 * only components that are both live and started. Destroy merely queues; FlushDestroyed runs the
 * final callbacks and frees memory. Changes in membership set hooksDirty_, and a moved
 * liveChanges_ makes the cached running positions stale.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  tearingDown_ = true;
  // All the final callbacks run before objects_ is cleared, so OnDisable and OnDestroy can still
  // reach other objects of the scene. OnDestroy is kept for components that were awoken.
  for (Component* c : components_) {
    if (!c || c->destroyed_) continue;
    if (c->live_) {
      c->live_ = false;
      c->StopAllRoutines();
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    c->owner_->ForgetLookups();
  }
  objects_.clear();
  // Extensions outlive the objects: colliders and animations leave their worlds on destruction.
  extensionOrder_.clear();
  extensions_.clear();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  if (parent) o.transform().SetParent(parent, false);
  return o;
}

void Scene::Register(Component& component) {
  components_.push_back(&component);
  hooksDirty_ = true;
  if (building_) return;  // EndBuild wakes everything in creation order
  if (component.owner_->activeInHierarchy()) Wake(component);
}

// Leaves a null in the slot instead of erasing it, so loops that walk components_ by index keep
// their place when a callback leads here. Code reading components_ must therefore check for null
// until the list is compacted.
void Scene::Unregister(Component& component) {
  std::replace(components_.begin(), components_.end(), &component, static_cast<Component*>(nullptr));
  hooksDirty_ = true;
}

void Scene::Wake(Component& component) {
  if (component.awoken_ || component.destroyed_) return;
  // Set before the call, so that an Awake which leads back here for the same component does not
  // run twice.
  component.awoken_ = true;
  component.Awake();
  component.RefreshLive();
}

void Scene::AwakePending(GameObject& object) {
  if (building_) return;
  for (size_t i = 0; i < object.components_.size(); ++i) Wake(*object.components_[i]);
}

void Scene::EndBuild() {
  building_ = false;
  // The size is read again on each pass because an Awake may add components. With building_
  // already false those wake as they register, and when the loop reaches them Wake returns at
  // once.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->owner_->activeInHierarchy()) Wake(*c);
  }
}

void Scene::QueueDestroy(GameObject& object) {
  if (object.destroyQueued_) return;
  // The mark takes effect immediately: the Find functions skip the object from here on, though its
  // callbacks wait for the flush. It also keeps the object from entering the queue twice.
  object.destroyQueued_ = true;
  destroyQueue_.push_back(&object);
  for (Transform* child : object.transform().children()) QueueDestroy(child->gameObject());
}

void Scene::Destroy(GameObject& object) { QueueDestroy(object); }

void Scene::Destroy(Component& component) { componentDestroyQueue_.push_back(&component); }

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->destroyQueued_ && o->activeInHierarchy() && o->name() == name) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
  for (const auto& o : objects_) {
    if (!o->destroyQueued_ && o->name() == name) return o.get();
  }
  return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (!o->destroyQueued_ && o->activeInHierarchy() && o->tag() == tag) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (const auto& o : objects_) {
    if (!o->destroyQueued_ && o->activeInHierarchy() && o->tag() == tag) found.push_back(o.get());
  }
  return found;
}

std::vector<GameObject*> Scene::objects() const {
  std::vector<GameObject*> all;
  all.reserve(objects_.size());
  for (const auto& o : objects_) all.push_back(o.get());
  return all;
}

// Two levels of cache: hookLists_ holds the components per hook, and runningLists_ holds the
// positions in that list which are live and started. With three listed components and the second
// one off, the running list is 0, 2. When neither hooksDirty_ nor liveChanges_ has moved, this
// costs two comparisons.
void Scene::RefreshHookLists() {
  if (hooksDirty_) RebuildHookLists();
  if (runningListsAt_ == liveChanges_) return;
  runningListsAt_ = liveChanges_;
  for (size_t hook = 0; hook < hookLists_.size(); ++hook) {
    const std::vector<Component*>& list = hookLists_[hook];
    std::vector<uint32_t>& running = runningLists_[hook];
    running.clear();
    for (size_t i = 0; i < list.size(); ++i) {
      const Component* c = list[i];
      if (c->live_ && c->started_ && !c->destroyed_) running.push_back(static_cast<uint32_t>(i));
    }
  }
}

void Scene::RebuildHookLists() {
  hooksDirty_ = false;
  ++liveChanges_;  // the places in the lists move
  for (size_t hook = 0; hook < hookLists_.size(); ++hook) {
    const uint8_t bit = Component::HookBit(static_cast<Component::Hook>(hook));
    std::vector<Component*>& list = hookLists_[hook];
    list.clear();
    for (Component* c : components_) {
      if (c && !(c->unusedHooks_ & bit)) list.push_back(c);
    }
  }
  tickers_.clear();
  for (Component* c : components_) {
    if (c && c->ticks_) tickers_.push_back(c);
  }
}

void Scene::RunStarts() {
  if (!startsPending_) return;
  // Cleared first: a component that becomes live during these starts sets it again.
  startsPending_ = false;
  // The count is fixed before the loop, so components registered by a Start are left for a later
  // call.
  const size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c || !c->live_ || c->started_ || c->destroyed_) continue;
    c->started_ = true;
    // Starting a component changes who belongs in the running lists, so the next hook phase must
    // rebuild them.
    ++liveChanges_;
    c->Start();
  }
}

void Scene::RunFixedUpdate() {
  ForEachWithHook(Component::Hook::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
}

void Scene::RunExtensionsPhysics(float dt) {
  // Walked by index with the size read anew, since a step may create an extension and make the
  // vector reallocate; the newcomer is stepped in this same pass.
  for (size_t i = 0; i < extensionOrder_.size(); ++i) extensionOrder_[i]->PhysicsStep(dt);
}

void Scene::RunUpdate() {
  ForEachWithHook(Component::Hook::Update, [](Component& c) { c.Update(); });
}

void Scene::RunRoutines(float gameDelta, float realDelta, long long frame) {
  if (hooksDirty_) RebuildHookLists();
  // A component that joins the list while this runs has only calls and routines made this frame,
  // which wait for the next one anyway.
  const size_t n = tickers_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = tickers_[i];
    if (!c->destroyed_ && (!c->delayed_.empty() || !c->routines_.empty())) c->Tick(gameDelta, realDelta, frame);
  }
}

void Scene::RunExtensionsAnimate(float dt) {
  for (size_t i = 0; i < extensionOrder_.size(); ++i) extensionOrder_[i]->Animate(dt);
}

void Scene::RunLateUpdate() {
  ForEachWithHook(Component::Hook::LateUpdate, [](Component& c) { c.LateUpdate(); });
}

void Scene::RunOnGUI() {
  ForEachWithHook(Component::Hook::OnGUI, [](Component& c) { c.OnGUI(); });
}

void Scene::NotifyApplicationPause(bool paused) {
  ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

// Follows the order of the scene's destructor: routines stop, then OnDisable, then OnDestroy.
// Delayed calls are cleared last, which also drops those made by the callbacks. The memory is
// still held afterwards; the caller frees it.
void Scene::DestroyNow(Component& c) {
  if (c.destroyed_) return;
  if (c.live_) {
    c.live_ = false;
    c.StopAllRoutines();
    c.OnDisable();
  }
  if (c.awoken_) c.OnDestroy();
  c.destroyed_ = true;
  c.owner_->ForgetLookups();
  c.delayed_.clear();
  Unregister(c);
}

void Scene::FlushDestroyed() {
  // Called every frame: with nothing queued, the hook lists stay as they are.
  if (componentDestroyQueue_.empty() && destroyQueue_.empty()) return;
  // OnDestroy may destroy more; keep going until nothing is queued.
  while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
    // The batch is moved to a local so that callbacks can queue more without disturbing this loop;
    // what they add is handled by the next round of the outer while.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (Component* c : components) {
      if (c->destroyed_) continue;
      DestroyNow(*c);
      auto& list = c->owner_->components_;
      std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    auto doomed = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (GameObject* o : doomed) {
      for (auto& c : o->components_) DestroyNow(*c);
      o->destroyed_ = true;
    }
    // Children were queued after their parents; free them first.
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
      GameObject* o = *it;
      std::erase_if(objects_, [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
    }
  }
  // The nulls left by Unregister go only now, after the last callback. The hook lists still hold
  // pointers to freed components, so they must be rebuilt before anyone walks them.
  std::erase(components_, nullptr);
  hooksDirty_ = true;
  GameObject::HierarchyChanged();  // an object with no component of its own left a parent too
}

std::vector<std::unique_ptr<GameObject>> Scene::TakeSurvivors() {
  std::vector<std::unique_ptr<GameObject>> survivors;
  for (auto& o : objects_) {
    // The mark on the root decides for the whole tree, so a child is kept or left together with
    // its parent. Objects already queued for destruction stay behind and end with the old scene.
    if (o->destroyQueued_ || !o->transform().root().gameObject().dontDestroyOnLoad()) continue;
    for (auto& c : o->components_) Unregister(*c);
    survivors.push_back(std::move(o));
  }
  std::erase(objects_, nullptr);
  std::erase(components_, nullptr);
  return survivors;
}

void Scene::Adopt(std::vector<std::unique_ptr<GameObject>> survivors) {
  for (auto& o : survivors) {
    o->scene_ = this;
    // Added directly and not through Register, so nothing is woken here. EndBuild later passes
    // over those already awoken, while survivors that never woke get their Awake then if active.
    for (auto& c : o->components_) components_.push_back(c.get());
    hooksDirty_ = true;
    objects_.push_back(std::move(o));
  }
}

}  // namespace engine
