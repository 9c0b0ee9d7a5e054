/*
 * Runs the frame's pass over the listed components by index while letting them join or leave
 * during it: leavers become null holes, skipped by the loop and swept once it ends.
 */
#include "engine/animation/AnimationWorld.h"

#include <algorithm>

#include "engine/animation/Animation.h"

namespace engine {

void AnimationWorld::Animate(float dt) {
  animating_ = true;
  // By index: an event may enable another Animation, which appends to the list.
  for (size_t i = 0; i < animations_.size(); ++i) {
    if (Animation* a = animations_[i]) a->Animate(dt);
  }
  animating_ = false;
  if (!holes_) return;
  std::erase(animations_, nullptr);
  holes_ = false;
}

void AnimationWorld::Add(Animation& animation) {
  // A component listed twice would be advanced twice a frame.
  if (std::find(animations_.begin(), animations_.end(), &animation) != animations_.end()) return;
  animations_.push_back(&animation);
}

void AnimationWorld::Remove(Animation& animation) {
  auto it = std::find(animations_.begin(), animations_.end(), &animation);
  if (it == animations_.end()) return;
  // Erasing during the pass would shift later components down one index, and the loop would skip
  // one.
  if (!animating_) {
    animations_.erase(it);
    return;
  }
  *it = nullptr;
  holes_ = true;
}

size_t AnimationWorld::count() const {
  return static_cast<size_t>(std::count_if(animations_.begin(), animations_.end(), [](Animation* a) { return a; }));
}

}  // namespace engine
