#include "engine/core/FrameInterpolation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {

FrameInterpolation::Pose FrameInterpolation::PoseOf(const Transform& t) {
  return {t.localPosition(), t.localRotation(), t.localScale()};
}

// Scale is not blended: it switches things on and off (a screen kept at zero scale until wanted).
FrameInterpolation::Pose FrameInterpolation::Between(const Pose& a, const Pose& b, float share) {
  return {Lerp(a.position, b.position, share), glm::slerp(a.rotation, b.rotation, share), b.scale};
}

void FrameInterpolation::Put(Transform& t, const Pose& pose) { t.SetDrawPose(pose.position, pose.rotation, pose.scale); }

// Bodies are top-level objects (their world pose is their local one), so only those are watched.
void FrameInterpolation::BeforePhysics(const Scene& scene) {
  versionsBeforePhysics_.clear();
  for (const GameObject* object : scene.objects()) {
    const Transform& t = object->transform();
    if (!t.parent()) versionsBeforePhysics_.emplace(&t, t.version());
  }
}

// A body the step left where it was stands still between its last two poses; one it moved
// starts its glide from where it stood.
void FrameInterpolation::AfterPhysics(const Scene& scene) {
  std::unordered_map<const Transform*, Body> bodies;
  for (const GameObject* object : scene.objects()) {
    const Transform& t = object->transform();
    const auto before = versionsBeforePhysics_.find(&t);
    const auto known = bodies_.find(&t);
    const bool moved = before != versionsBeforePhysics_.end() && before->second != t.version();
    if (moved) {
      const Pose now = PoseOf(t);
      bodies.emplace(&t, Body{known != bodies_.end() ? known->second.last : now, now, t.version()});
    } else if (known != bodies_.end()) {
      bodies.emplace(&t, Body{known->second.last, known->second.last, known->second.version});
    }
  }
  bodies_ = std::move(bodies);
}

void FrameInterpolation::Capture(const Scene& scene, float physicsShare) {
  std::unordered_map<const Transform*, Pose> drawn;
  entries_.clear();
  for (GameObject* object : scene.objects()) {
    Transform& t = object->transform();
    const Pose actual = PoseOf(t);
    Pose to = actual;
    // A body written by code since its physics step (put at a player's feet) is drawn where it is.
    const auto body = bodies_.find(&t);
    if (body != bodies_.end() && body->second.version == t.version()) {
      to = Between(body->second.previous, body->second.last, physicsShare);
    }
    const auto last = drawnAtLastStep_.find(&t);
    const Pose from = last != drawnAtLastStep_.end() ? last->second : to;
    drawn.emplace(&t, to);
    if (from == actual && to == actual) continue;  // still: nothing to draw differently
    entries_.push_back({&t, from, to, actual});
  }
  drawnAtLastStep_ = std::move(drawn);
}

void FrameInterpolation::Apply(float alpha) {
  for (const Entry& e : entries_) Put(*e.transform, Between(e.from, e.to, alpha));
  applied_ = true;
}

void FrameInterpolation::Restore() {
  if (!applied_) return;
  for (const Entry& e : entries_) Put(*e.transform, e.actual);
  applied_ = false;
}

void FrameInterpolation::Clear() {
  entries_.clear();
  drawnAtLastStep_.clear();
  versionsBeforePhysics_.clear();
  bodies_.clear();
  applied_ = false;
}

}  // namespace engine
