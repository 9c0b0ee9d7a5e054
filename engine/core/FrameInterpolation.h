#pragma once
// What a window draws between two steps of frame logic. The logic steps at 60 a second; a display
// at 90 or 120 Hz draws between them, one at 30 Hz after every second one. Each step's end notes
// every transform's local pose; a picture puts each transform part of the way from its pose at
// the step before last to the last one, then puts it back. Bodies that the physics moves step at
// 0.02 s, not at the frame logic's rate: for them the step notes the pose between their last two
// physics steps, so they glide too instead of standing still one step in six.
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Scene;
class Transform;

class FrameInterpolation {
 public:
  /// Around one physics step: notes which top-level objects it moved, and where to.
  void BeforePhysics(const Scene& scene);
  void AfterPhysics(const Scene& scene);
  /// End of a step of frame logic; physicsShare (0..1) is the share of a physics step built up.
  void Capture(const Scene& scene, float physicsShare);
  /// Puts every transform alpha (0..1) of the way from its pose at the step before last to the last.
  void Apply(float alpha);
  /// Puts every transform back where the last step left it.
  void Restore();
  /// Forgets every pose: the scene they belonged to has gone.
  void Clear();

 private:
  struct Pose {
    Vector3 position{0};
    Quaternion rotation{kIdentity};
    Vector3 scale{1};
    bool operator==(const Pose&) const = default;
  };
  struct Entry {
    Transform* transform;
    Pose from, to, actual;
  };
  struct Body {
    Pose previous, last;
    unsigned long long version;  // the transform's after the physics wrote it
  };
  static Pose PoseOf(const Transform& t);
  static Pose Between(const Pose& a, const Pose& b, float share);
  static void Put(Transform& t, const Pose& pose);

  std::vector<Entry> entries_;  // of the last step, drawn by Apply
  std::unordered_map<const Transform*, Pose> drawnAtLastStep_;
  std::unordered_map<const Transform*, unsigned long long> versionsBeforePhysics_;
  std::unordered_map<const Transform*, Body> bodies_;
  bool applied_ = false;
};

}  // namespace engine
