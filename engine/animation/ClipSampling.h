#pragma once
// Keyframe sampling for the animation code's own inner loop.
#include "engine/animation/Animation.h"

namespace engine {

/// As BoneTrack::SampleRotation, without the final normalisation (the blend normalises once).
bool SampleRotationUnnormalized(const BoneTrack& track, float t, Quaternion& out);

}  // namespace engine
