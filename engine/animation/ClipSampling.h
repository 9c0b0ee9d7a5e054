#pragma once
// Keyframe sampling, in line: the animation code's inner loop runs it for every posed bone of every
// playing clip every frame.
#include <algorithm>
#include <vector>

#include "engine/animation/Animation.h"

namespace engine {
namespace clip_sampling_detail {

// The key pair around t and the blend between them; t outside the keys holds the end key.
struct KeySpan {
  size_t a = 0, b = 0;
  float blend = 0;
};

inline KeySpan FindSpan(const std::vector<float>& times, float t) {
  const size_t n = times.size();
  if (n == 1 || !(t > times.front())) return {0, 0, 0};
  if (t >= times.back()) return {n - 1, n - 1, 0};
  const size_t b = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), t) - times.begin());
  const size_t a = b - 1;
  const float span = times[b] - times[a];
  return {a, b, span > 0 ? (t - times[a]) / span : 0};
}

}  // namespace clip_sampling_detail

/// As BoneTrack::SamplePosition.
inline bool SamplePositionOf(const BoneTrack& track, float t, Vector3& out) {
  if (track.positionTimes.empty() || track.positions.size() != track.positionTimes.size()) return false;
  const clip_sampling_detail::KeySpan s = clip_sampling_detail::FindSpan(track.positionTimes, t);
  out = Lerp(track.positions[s.a], track.positions[s.b], s.blend);
  return true;
}

/// As BoneTrack::SampleRotation, without the final normalisation (the blend normalises once).
/// Forced in line: left to itself the compiler calls it, for every posed track every frame.
[[gnu::always_inline]] inline bool SampleRotationUnnormalized(const BoneTrack& track, float t, Quaternion& out) {
  if (track.rotationTimes.empty() || track.rotations.size() != track.rotationTimes.size()) return false;
  const clip_sampling_detail::KeySpan s = clip_sampling_detail::FindSpan(track.rotationTimes, t);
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

}  // namespace engine
