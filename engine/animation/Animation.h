#pragma once
// Skeletal animation: clips of keyframed bone poses, played, cross-faded and sampled once a frame,
// with events at clip times that call named operations on the object's components.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <array>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class AnimationWorld;

enum class WrapMode { Once, Loop, ClampForever, PingPong };

/// An event at a clip time; calls the named operation on every component of the animated object.
struct AnimationEvent {
  float time = 0;
  std::string function;
};

/// Keyframes of one bone (by name). Missing channels keep the bone's rest pose.
/// Key times are seconds, ascending; positions are the bone's local position.
struct BoneTrack {
  std::string bone;
  std::vector<float> positionTimes;
  std::vector<Vector3> positions;
  std::vector<float> rotationTimes;
  std::vector<Quaternion> rotations;

  /// The local position at clip time t (seconds), held at the ends. False when there are no position keys.
  bool SamplePosition(float t, Vector3& out) const;
  /// The local rotation at clip time t (seconds), held at the ends. False when there are no rotation keys.
  bool SampleRotation(float t, Quaternion& out) const;
};

struct AnimationClip {
  std::string name;
  float length = 0;
  WrapMode wrapMode = WrapMode::Once;
  std::vector<BoneTrack> tracks;
  std::vector<AnimationEvent> events;
  /// Adds an event (kept sorted by time; events of equal time keep the order they were added in).
  void AddEvent(AnimationEvent event);
};

/// The play state of one clip on one Animation component.
struct AnimationState {
  std::shared_ptr<AnimationClip> clip;
  /// Seconds into the clip. PingPong clips run up to twice the length, the second half backwards.
  float time = 0;
  /// Playback rate; 1 is the clip's own pace. Rates below 0 hold the clip where it is.
  float speed = 1;
  /// Share of the pose, 0..1, moved by cross-fades.
  float weight = 0;
  /// True while the clip plays (also while it fades out). Read only: Play, CrossFade and Stop set it.
  bool enabled = false;
  /// Copied from the clip when it is added; may be changed per state.
  WrapMode wrapMode = WrapMode::Once;
  /// Time into the clip divided by its length.
  float normalizedTime() const;
  void SetNormalizedTime(float t);
  /// The clip's length in seconds.
  float length() const;
};

class Animation : public Component {
 public:
  ~Animation() override;

  /// Adds (or replaces) a clip under its name. Clips are shared: events added to a clip reach
  /// every Animation that holds it. Null clips are ignored.
  void AddClip(std::shared_ptr<AnimationClip> clip);
  /// The clip of that name, or null. Lives as long as the clip stays added.
  AnimationClip* GetClip(const std::string& name) const;
  /// The play state of the named clip, or null for an unknown name. Lives as long as the clip stays added.
  AnimationState* operator[](const std::string& name);
  /// The clip played when the object starts, if any.
  std::string defaultClip;
  bool playAutomatically = true;

  /// Plays a clip at once with full weight, stopping the others. A clip that is not playing starts
  /// from its beginning; one already playing goes on from where it is. False for an unknown clip.
  bool Play(const std::string& name);
  /// Plays the default clip.
  bool Play();
  /// Fades the clip in and the others out over fadeLength seconds (game time). A clip that is not
  /// playing starts from its beginning. An unknown clip is logged and changes nothing.
  void CrossFade(const std::string& name, float fadeLength = 0.3f);
  void Stop();
  void Stop(const std::string& name);
  /// True while the named clip is playing (a clip that plays once stops at its end).
  bool IsPlaying(const std::string& name) const;
  /// True while any clip plays.
  bool isPlaying() const;
  /// Keeps the bone and every bone above it posed each frame even when nothing is drawn
  /// (Engine::ComputesUnseen off), for play that reads where a bone is, such as a hand that holds
  /// the ball. Other bones are then left unposed.
  void KeepPosed(const Transform& bone);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationWorld;

  // One bone written by this component, with its rest pose and this frame's weighted sums (zero
  // between frames).
  struct Slot {
    Transform* bone = nullptr;
    Vector3 restPosition{0};
    Quaternion restRotation{kIdentity};
    bool animatesPosition = false;
    bool animatesRotation = false;
    Vector3 positionSum{0};
    float positionWeight = 0;
    Quaternion rotationSum{0, 0, 0, 0};
    float rotationWeight = 0;
    bool kept = false;  // posed even when nothing is drawn
  };
  struct Entry {
    AnimationState state;
    std::vector<int> trackSlots;  // slot index per track of the clip, -1 for a bone not found
    std::vector<size_t> keptTracks;  // the tracks whose bone is kept posed, in track order
    float targetWeight = 0;
    float fadeRate = 0;  // weight per second toward targetWeight; 0 means no fade under way
    bool fresh = false;  // started and not advanced yet, so an event at time 0 is still due
    float sampleTime = 0;
    bool endsNow = false;
    size_t order = 0;  // place in order_
  };
  struct PendingEvent {
    std::shared_ptr<AnimationClip> clip;
    size_t index;
  };

  /// One frame of dt seconds of game time: advances, samples, writes the bones, fires the events.
  void Animate(float dt);
  void Advance(Entry& entry, float dt);
  void CollectEvents(Entry& entry, float from, float to);
  void StopEnded();
  void Sample();
  void AddTrack(const Entry& entry, size_t track, float weight);
  void WriteBone(Slot& slot);
  void FireEvents();
  void Bind();
  int SlotFor(Transform& bone);
  bool IsKept(const Transform& bone) const;
  void StopEntry(Entry& entry);
  /// Switches the entry's state on or off, keeping playing_ up to date.
  void SetPlaying(Entry& entry, bool playing);
  Entry* Find(const std::string& name);
  const Entry* Find(const std::string& name) const;
  // Find's way for a name not among the recent ones. Cold: apart from the rare call, it keeps
  // Find itself small (a name is looked for over a hundred thousand times a match).
  [[gnu::cold]] const Entry* FindByHash(const std::string& name) const;

  std::map<std::string, Entry, std::less<>> entries_;
  // entries_ by name in a hash table: players look clips up by name several times a frame.
  std::unordered_map<std::string_view, Entry*> byName_;
  // The last few clips found: a player asks for the same two or three every frame, and comparing
  // a short name costs less than hashing it. Entries are never removed, so these stay valid.
  mutable std::array<std::pair<std::string_view, Entry*>, 4> recent_{};
  mutable size_t recentNext_ = 0;
  std::vector<Entry*> order_;
  std::vector<Entry*> playing_;  // the entries whose state is on, in order_'s order: the frame walks these  // entries_ in name order: walked every frame, cheaper than the tree
  std::vector<Slot> slots_;
  std::vector<size_t> keptSlots_;  // the slots of bones kept posed, the only ones a headless frame poses
  std::vector<const Transform*> keptBones_;
  std::vector<PendingEvent> pending_;
  std::string firing_;
  bool bindingDirty_ = true;
  AnimationWorld* world_ = nullptr;
};

}  // namespace engine
