/*
 * Turns an object's pose into that of a fixed centre and back, with one remembered result for each
 * direction. Turn does the costly product, and the two conversions call it again only when the
 * rotation or the centre differs from the remembered one.
 */
#include "engine/physics/CentredPose.h"

namespace engine::physics {

CentredPose::Turned CentredPose::Turn(const btMatrix3x3& basis, Vector3 offset) {
  // A translation's basis, built from the identity rotation: the same bits for every offset.
  static const btMatrix3x3 unturned = Translation(Vector3(0)).getBasis();
  return {basis * unturned, ToBullet(offset).dot3(basis[0], basis[1], basis[2])};
}

btTransform CentredPose::CentreFor(Quaternion rotation, Vector3 position, Vector3 centre) {
  // placed_ guards the first call, when placing_ holds nothing worth comparing.
  if (!placed_ || !SameBits(placing_.rotation, rotation) || !SameBits(placing_.centre, centre)) {
    placing_ = {rotation, centre, Turn(btMatrix3x3(ToBullet(rotation)), centre)};
    placed_ = true;
  }
  return btTransform(placing_.turned.basis, placing_.turned.offset + ToBullet(position));
}

CentredPose::ObjectPose CentredPose::ObjectFor(const btTransform& centrePose, Vector3 centre) {
  const btMatrix3x3& basis = centrePose.getBasis();
  if (!lifted_ || !SameBits(lifting_.basis, basis) || !SameBits(lifting_.centre, centre)) {
    const Turned turned = Turn(basis, -centre);
    btQuaternion rotation;
    turned.basis.getRotation(rotation);
    lifting_ = {basis, centre, FromBullet(rotation), turned.offset};
    lifted_ = true;
  }
  // Unturned, with centre (0, 1, 0) and origin (3, 5, 0), the offset is (0, -1, 0) and the
  // position (3, 4, 0).
  return {FromBullet(lifting_.offset + centrePose.getOrigin()), lifting_.rotation};
}

}  // namespace engine::physics
