// Clip data: sorted events, a track's sampling (ClipSampling.h does the work) and the per-clip play state.
#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/ClipSampling.h"

namespace engine {

// Keys are held at both ends: a time before the first key gives the first position, one after the
// last gives the last.
bool BoneTrack::SamplePosition(float t, Vector3& out) const { return SamplePositionOf(*this, t, out); }

bool BoneTrack::SampleRotation(float t, Quaternion& out) const {
  if (!SampleRotationUnnormalized(*this, t, out)) return false;
  // A blend of two different rotations comes out shorter than unit length, so it is rescaled here.
  out = glm::normalize(out);
  return true;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  // upper_bound lands behind equal times: with events at 0.2 and 0.5, a new 0.5 goes last.
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(at, std::move(event));
}

float AnimationState::length() const { return clip ? clip->length : 0; }

float AnimationState::normalizedTime() const {
  const float len = length();
  // A missing clip counts as length 0, which gives 0 here instead of a division by zero.
  return len > 0 ? time / len : 0;
}

void AnimationState::SetNormalizedTime(float t) { time = t * length(); }

}  // namespace engine
