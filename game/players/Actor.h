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

/// Sets the running clip's speed from the figure's current acceleration, every frame. The clip's
/// play state is found by name once and kept (it lives as long as its Animation); a figure
/// without the clip keeps looking, so one added later is found.
class RunningSpeed {
 public:
  void Set(engine::Animation* animation, float acceleration);

 private:
  engine::AnimationState* state_ = nullptr;
};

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
