/*
 * Gathers the animation, sound, smoke and turning calls that figures on the pitch share, with the
 * null tests on optional pieces kept here so that callers need none. Apart from ClipState, which
 * remembers the last Animation and the state found on it, the functions hold nothing between calls
 * and work on what they are passed.
 */
#include "game/players/Actor.h"

#include "engine/animation/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"

namespace game::actor {

void PlayClip(engine::Animation* animation, const std::string& clip) {
  if (animation) animation->Play(clip);
}

void CrossFadeClip(engine::Animation* animation, const std::string& clip) {
  if (animation) animation->CrossFade(clip);
}

bool IsClipPlaying(const engine::Animation* animation, const std::string& clip) {
  return animation && animation->IsPlaying(clip);
}

float ClipNormalizedTime(engine::Animation* animation, const std::string& clip) {
  engine::AnimationState* state = animation ? (*animation)[clip] : nullptr;
  // A missing clip reads as finished, so a caller waiting for a point in it moves on instead of
  // waiting forever.
  return state ? state->normalizedTime() : 1;
}

void SetClipSpeed(engine::Animation* animation, const std::string& clip, float speed) {
  if (engine::AnimationState* state = animation ? (*animation)[clip] : nullptr) state->speed = speed;
}

engine::AnimationState* ClipState::Of(engine::Animation* animation) const {
  // The cached state belongs to one Animation, so a different pointer, null included, drops it
  // before the lookup.
  if (animation != animation_) {
    animation_ = animation;
    state_ = nullptr;
  }
  if (!state_ && animation) state_ = (*animation)[name_];
  return state_;
}

bool ClipState::IsPlaying(engine::Animation* animation) const {
  const engine::AnimationState* state = Of(animation);
  return state && state->enabled;
}

void SetRunningSpeed(engine::AnimationState* running, float acceleration) {
  // At an acceleration of 0.5 the clip runs at speed 1.2, and at 1 it runs at 1.7.
  if (running) running->speed = acceleration + kRunningBaseSpeed;
}

void PlaySound(engine::GameObject& object, const std::shared_ptr<engine::AudioClip>& sound) {
  auto* source = object.GetComponent<engine::AudioSource>();
  if (!source) return;
  source->clip = sound;
  source->Play();
}

void StartSmoke(engine::ParticleSystem* smoke) {
  if (smoke && !smoke->isPlaying()) smoke->Play();
}

void StopSmoke(engine::ParticleSystem* smoke) {
  if (smoke) smoke->Stop();
}

void TurnToward(engine::Transform& body, engine::Vector3 target, float turnRate, float& acceleration) {
  const float a = 0.25f * engine::Angle(body.forward(), target - body.position());
  // For a target 90 degrees off, a is 22.5 and the acceleration keeps 0.875 of its value; straight
  // behind, a is 45 and it keeps 0.75. The cut applies on each call, so a long turn keeps slowing
  // the figure.
  acceleration *= 1 - engine::Clamp(a / 180, 0, 0.5f);
  const bool toRight = body.InverseTransformPoint(target).x > 0;
  body.Rotate(engine::kVectorUp, (toRight ? a : -a) * engine::Time::deltaTime * turnRate);
}

void TurnHeadTowards(engine::Transform& head, engine::Quaternion restRotation, engine::Vector3 point) {
  // Only seen: nothing in play reads the head's turn, so a run that draws nothing skips it.
  if (!engine::Engine::ComputesUnseen()) return;
  const engine::Vector3 look = point + engine::kVectorUp - head.position();
  head.SetRotation(engine::LookRotation(look) * restRotation);
  const engine::Vector3 e = head.eulerAngles();
  // The roll stays fixed, so the head never tilts sideways as it follows the ball.
  head.SetEulerAngles({e.x, e.y, -90});
}

}  // namespace game::actor
