#pragma once
// What a contact callback is told about the other body.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct ContactPoint {
  Vector3 point{0};
  /// Points from the other body toward this one.
  Vector3 normal{0};
  float separation = 0;
};

/// The data of one contact callback; valid only during the callback.
struct Collision {
  Collider* collider = nullptr;      ///< the other collider
  GameObject* gameObject = nullptr;  ///< the other collider's object
  Rigidbody* rigidbody = nullptr;    ///< the other body, null for a static collider
  Vector3 relativeVelocity{0};       ///< other body's velocity minus this one's, at the moment of contact
  std::vector<ContactPoint> contacts;
};

}  // namespace engine
