/*
 * Moves and turns an object after its target each frame, scaling both steps by frame time so that
 * the caps hold per second. The position is stepped first, because the facing is worked out from
 * where the object then stands.
 */
#include "game/match_ui/follow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

namespace {

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
  const Vector3 delta = to - from;
  const float length = glm::length(delta);
  // A target within reach is returned exactly, so the object cannot overshoot; 10 units away with
  // maxStep 0.1, delta is scaled by 0.01.
  if (length <= maxStep || length == 0) return to;
  return from + delta * (maxStep / length);
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = engine::RotationAngle(glm::normalize(glm::inverse(from) * to));
  // A reading of 350 degrees is a turn of 10 the other way, so the cap is measured against the
  // shorter one.
  const float shortest = angle > 180 ? 360 - angle : angle;
  if (shortest <= maxDegrees || shortest == 0) return to;
  return engine::Slerp(from, to, maxDegrees / shortest);
}

}  // namespace

void follow::LateUpdate() {
  if (!target) {
    engine::Log::Error("No target is set in the SmoothFollow Script attached to ", gameObject().name());
    // Switching itself off keeps the error from being logged again every frame.
    SetEnabled(false);
    return;
  }
  const float dt = engine::Time::deltaTime;
  const Vector3 wanted = target->position() + height * target->up() - distance * target->forward();
  transform().SetPosition(MoveTowards(transform().position(), wanted, positionDamping * dt));
  const Quaternion facing = engine::LookRotation(target->position() - transform().position(), target->up());
  transform().SetRotation(RotateTowards(transform().rotation(), facing, rotationDamping * dt));
}

}  // namespace game
