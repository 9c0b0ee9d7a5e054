/*
 * Gives a colliding ball one fixed impulse, whatever its incoming speed or angle.
 */
#include "game/players/SpringCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/shared/Names.h"

namespace game {

void SpringCollider::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->CompareTag(names::kBallTag)) return;
  // A collision that carries no rigidbody falls back to the one on the ball's object.
  engine::Rigidbody* body = collision.rigidbody ? collision.rigidbody : collision.gameObject->GetComponent<engine::Rigidbody>();
  if (body) body->AddForce(-kImpulse * transform().forward(), engine::ForceMode::Impulse);
}

}  // namespace game
