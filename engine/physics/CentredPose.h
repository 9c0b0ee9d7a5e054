#pragma once
// Converts between a scene object's pose and the Bullet pose of a point fixed in it (a body's
// centre of mass, a lone collider's centre), remembering each way's last answer.
#include "engine/core/Math.h"
#include "engine/physics/BulletMath.h"

namespace engine::physics {

// The part of a conversion that hangs on the rotation alone (Bullet's basis, the centre turned
// with it, or the rotation out of a basis) is remembered for the rotation and centre it was
// worked out for: the game writes a player's rotation every step, most often the same, while
// its position changes. The answers are those of Bullet's own products, to the bit.
class CentredPose {
 public:
  struct ObjectPose {
    Vector3 position;
    Quaternion rotation;
  };

  /// The centre's Bullet pose: btTransform(rotation, position) * Translation(centre).
  btTransform CentreFor(Quaternion rotation, Vector3 position, Vector3 centre);
  /// The object's pose back from its centre's: centrePose * Translation(-centre).
  ObjectPose ObjectFor(const btTransform& centrePose, Vector3 centre);

 private:
  // Bullet's product of a pose and a translation, split where the position comes in: the product's
  // basis and its turned translation hang on the pose's basis alone (btTransform::operator*).
  struct Turned {
    btMatrix3x3 basis;
    btVector3 offset;
  };
  static Turned Turn(const btMatrix3x3& basis, Vector3 offset);

  struct Placing {
    Quaternion rotation;
    Vector3 centre;
    Turned turned;
  };
  struct Lifting {
    btMatrix3x3 basis;
    Vector3 centre;
    Quaternion rotation;
    btVector3 offset;
  };
  Placing placing_;
  Lifting lifting_;
  bool placed_ = false, lifted_ = false;
};

}  // namespace engine::physics
