#pragma once
// The scene's list of live Animation components, advanced and sampled once a frame after routines.
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Animation;

class AnimationWorld : public SceneExtension {
 public:
  using SceneExtension::SceneExtension;

  /// Advances every enabled Animation by dt seconds of game time, writes its bones and fires its events.
  void Animate(float dt) override;
  /// Adds a component to the frame's list (done by Animation when it is enabled).
  void Add(Animation& animation);
  /// Takes a component off the list (done by Animation when it is disabled or destroyed).
  void Remove(Animation& animation);
  /// Number of components on the list.
  size_t count() const;

 private:
  std::vector<Animation*> animations_;
  bool animating_ = false;
  bool holes_ = false;  // entries nulled while animating, swept afterwards
};

}  // namespace engine
