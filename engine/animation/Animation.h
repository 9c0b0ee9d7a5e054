#pragma once
// Skeletal animation: clips of keyframed bone poses, played, cross-faded and sampled once a frame,
// with events at clip times that call named operations on the object's components.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class WrapMode { Once, Loop, ClampForever, PingPong };

/// An event at a clip time; calls the named operation on every component of the animated object.
struct AnimationEvent {
  float time = 0;
  std::string function;
};

/// Keyframes of one bone (by name). Missing channels keep the bone's rest pose.
struct BoneTrack {
  std::string bone;
  std::vector<float> positionTimes;
  std::vector<Vector3> positions;
  std::vector<float> rotationTimes;
  std::vector<Quaternion> rotations;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<BoneTrack> tracks;
  std::vector<AnimationEvent> events;
  /// Adds an event (kept sorted by time).
  void AddEvent(AnimationEvent event);
};

/// The play state of one clip on one Animation component.
struct AnimationState {
  std::shared_ptr<AnimationClip> clip;
  float time = 0;
  float speed = 1;
  float weight = 0;
  bool enabled = false;
  WrapMode wrapMode = WrapMode::Once;
  /// Time into the clip divided by its length.
  float normalizedTime() const;
  void SetNormalizedTime(float t);
  float length() const;
};

class Animation : public Component {
 public:
  ~Animation() override;

  /// Adds (or replaces) a clip under its name. Clips are shared: events added to a clip reach
  /// every Animation that holds it.
  void AddClip(std::shared_ptr<AnimationClip> clip);
  AnimationClip* GetClip(const std::string& name) const;
  AnimationState* operator[](const std::string& name);
  /// The clip played when the object starts, if any.
  std::string defaultClip;
  bool playAutomatically = true;

  /// Plays a clip at once from its start, stopping the others. False for an unknown clip.
  bool Play(const std::string& name);
  /// Plays the default clip.
  bool Play();
  /// Fades the clip in and the others out over fadeLength seconds.
  void CrossFade(const std::string& name, float fadeLength = 0.3f);
  void Stop();
  void Stop(const std::string& name);
  /// True while the named clip is playing (a clip that plays once stops at its end).
  bool IsPlaying(const std::string& name) const;
  /// True while any clip plays.
  bool isPlaying() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
