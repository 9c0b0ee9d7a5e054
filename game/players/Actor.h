#pragma once
// The engine pieces a figure on the pitch (a field player, a keeper) is driven through: its clips,
// its sound source and the smoke trail at its feet. Every piece may be missing (a bare test object,
// a preview figure); a call on a missing piece does nothing.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Animation;
struct AnimationState;
class AudioClip;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game::actor {

/// A figure walks at an acceleration (0 to 1) up to this and runs above it.
inline constexpr float kWalkUpTo = 0.5f;
/// The running clip plays at this speed standing still and quickens with the acceleration (0 to 1).
inline constexpr float kRunningBaseSpeed = 0.7f;

void PlayClip(engine::Animation* animation, const std::string& clip);
void CrossFadeClip(engine::Animation* animation, const std::string& clip);
bool IsClipPlaying(const engine::Animation* animation, const std::string& clip);
/// How far the clip is through its length (0 to 1); 1 for a missing clip.
float ClipNormalizedTime(engine::Animation* animation, const std::string& clip);
void SetClipSpeed(engine::Animation* animation, const std::string& clip, float speed);

/// One clip's play state on a figure's Animation, for the clips asked about every frame: found by
/// name on the first ask and kept (a state lives as long as its Animation). While the Animation has
/// no such clip every ask looks again, so a clip added later is found; another Animation is looked
/// up afresh.
class ClipState {
 public:
  explicit ClipState(const char* name) : name_(name) {}
  /// The clip's state on the Animation; null without either.
  engine::AnimationState* Of(engine::Animation* animation) const;
  bool IsPlaying(engine::Animation* animation) const;

 private:
  std::string name_;
  mutable engine::Animation* animation_ = nullptr;
  mutable engine::AnimationState* state_ = nullptr;
};

/// Sets the running clip's speed from the figure's current acceleration; nothing without the clip.
void SetRunningSpeed(engine::AnimationState* running, float acceleration);

/// Plays a sound on the object's audio source, replacing the one it had.
void PlaySound(engine::GameObject& object, const std::shared_ptr<engine::AudioClip>& sound);

/// Starts the smoke unless it already plays, so the trail is not restarted every frame.
void StartSmoke(engine::ParticleSystem* smoke);
void StopSmoke(engine::ParticleSystem* smoke);

/// Turns the figure toward a point at turnRate times a quarter of the angle off its heading, per
/// second, and sheds up to half of its acceleration on a sharp turn.
void TurnToward(engine::Transform& body, engine::Vector3 target, float turnRate, float& acceleration);

/// Turns the head bone to look at a point a unit above the given one. restRotation is the body's
/// rotation times the head's, taken when the figure starts, so the model's own bone axes stay.
void TurnHeadTowards(engine::Transform& head, engine::Quaternion restRotation, engine::Vector3 point);

}  // namespace game::actor
