// Clip data: sorted events, keyframe sampling and the per-clip play state.
#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/animation/ClipSampling.h"

namespace engine {
namespace {

// The key pair around t and the blend between them; t outside the keys holds the end key.
struct KeySpan {
  size_t a = 0, b = 0;
  float blend = 0;
};

KeySpan FindSpan(const std::vector<float>& times, float t) {
  const size_t n = times.size();
  if (n == 1 || !(t > times.front())) return {0, 0, 0};
  if (t >= times.back()) return {n - 1, n - 1, 0};
  const size_t b = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
  const size_t a = b - 1;
  const float span = times[b] - times[a];
  return {a, b, span > 0 ? (t - times[a]) / span : 0};
}

}  // namespace

bool BoneTrack::SamplePosition(float t, Vector3& out) const {
  if (positionTimes.empty() || positions.size() != positionTimes.size()) return false;
  const KeySpan s = FindSpan(positionTimes, t);
  out = Lerp(positions[s.a], positions[s.b], s.blend);
  return true;
}

bool BoneTrack::SampleRotation(float t, Quaternion& out) const {
  if (!SampleRotationUnnormalized(*this, t, out)) return false;
  out = glm::normalize(out);
  return true;
}

bool SampleRotationUnnormalized(const BoneTrack& track, float t, Quaternion& out) {
  if (track.rotationTimes.empty() || track.rotations.size() != track.rotationTimes.size()) return false;
  const KeySpan s = FindSpan(track.rotationTimes, t);
  const Quaternion& a = track.rotations[s.a];
  if (s.blend == 0) {
    out = a;
    return true;
  }
  const Quaternion& b = track.rotations[s.b];
  // Keys are close together, so a normalised lerp is as good as a slerp and much cheaper.
  const float along = glm::dot(a, b) < 0 ? -s.blend : s.blend;
  out = a * (1 - s.blend) + b * along;
  return true;
}

void AnimationClip::AddEvent(AnimationEvent event) {
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(at, std::move(event));
}

float AnimationState::length() const { return clip ? clip->length : 0; }

float AnimationState::normalizedTime() const {
  const float len = length();
  return len > 0 ? time / len : 0;
}

void AnimationState::SetNormalizedTime(float t) { time = t * length(); }

}  // namespace engine
