/*
 * Keeps an object's activity, components and remembered lookups consistent. Switching the object
 * or changing its parent leads to RefreshActivity, which works down the hierarchy, while Attach
 * wires up a component before handing it to the scene.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Components go first, in reverse order, while the transform still exists.
  while (!components_.empty()) components_.pop_back();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivity();
}

void GameObject::OnParentChanged() { RefreshActivity(); }

void GameObject::RefreshActivity() {
  const Transform* parent = transform_.parent();
  const bool active = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
  if (active != activeInHierarchy_) {
    // Written before the walk over the children, because each child reads its parent's value.
    activeInHierarchy_ = active;
    HierarchyChanged();
    if (active) scene_->AwakePending(*this);
    for (auto& c : components_) c->RefreshLive();
  }
  // Children may be mid-change themselves; a copy keeps the walk safe.
  const std::vector<Transform*> children = transform_.children();
  for (Transform* child : children) child->gameObject().RefreshActivity();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  c.transform_ = &transform_;
  components_.push_back(std::move(component));
  ForgetLookups();
  // Comes last, since Awake may run in here and use the owner, the transform or fresh lookups.
  scene_->Register(c);
}

void GameObject::ForgetLookups() const {
  HierarchyChanged();
  lookups_.clear();
  listLookups_.clear();
}

int GameObject::SendMessage(std::string_view operation) {
  int ran = 0;
  // Goes by index because an operation may add components and reallocate the vector; those added
  // are asked too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.destroyed_ && c.RunOperation(operation)) ++ran;
  }
  return ran;
}

}  // namespace engine
