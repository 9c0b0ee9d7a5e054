// The physics world converts an object's pose to its centre's Bullet pose and back, remembering
// the part that hangs on the rotation; every answer must stay Bullet's own product, bit for bit,
// whichever of its inputs changes from one conversion to the next.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/physics/CentredPose.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::physics::CentredPose;

bool SameBits(const btVector3& a, const btVector3& b) { return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0; }

bool SameBits(const btTransform& a, const btTransform& b) {
  return SameBits(a.getOrigin(), b.getOrigin()) && SameBits(a.getBasis()[0], b.getBasis()[0]) &&
         SameBits(a.getBasis()[1], b.getBasis()[1]) && SameBits(a.getBasis()[2], b.getBasis()[2]);
}

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

struct Case {
  std::string what;
  Quaternion rotation;
  Vector3 position, centre;
};

// One after the other on one converter: each case changes one input of the one before.
const std::vector<Case> kCases = {
    {"a first pose", Quaternion(1, 0, 0, 0), Vector3(1, 2, 3), Vector3(0, 0.9f, 0)},
    {"the same pose again", Quaternion(1, 0, 0, 0), Vector3(1, 2, 3), Vector3(0, 0.9f, 0)},
    {"a new position only", Quaternion(1, 0, 0, 0), Vector3(-4, 0.5f, 9), Vector3(0, 0.9f, 0)},
    {"a turn about up", Quaternion(0.8660254f, 0, 0.5f, 0), Vector3(-4, 0.5f, 9), Vector3(0, 0.9f, 0)},
    // Its basis holds a zero of negative sign, which Bullet's product with a translation turns positive.
    {"a turn the other way", Quaternion(0.8660254f, 0, -0.5f, 0), Vector3(-4, 0.5f, 9), Vector3(0, 0.9f, 0)},
    {"a new centre only", Quaternion(0.8660254f, 0, -0.5f, 0), Vector3(-4, 0.5f, 9), Vector3(0.25f, 0.35f, -0.1f)},
    {"a turn about a slanted axis", Quaternion(0.7f, 0.1f, -0.7f, 0.1f), Vector3(-4, 0.5f, 9), Vector3(0.25f, 0.35f, -0.1f)},
    {"the identity with zeros of the other sign", Quaternion(1, -0.0f, -0.0f, -0.0f), Vector3(-0.0f, 0, 0), Vector3(0, -0.0f, 0)},
    {"the first pose back", Quaternion(1, 0, 0, 0), Vector3(1, 2, 3), Vector3(0, 0.9f, 0)},
};

TEST(CentredPose, TheCentresPoseIsBulletsProductWhicheverInputChanges) {
  CentredPose pose;
  for (const Case& c : kCases) {
    const btTransform want = btTransform(engine::ToBullet(c.rotation), engine::ToBullet(c.position)) * engine::Translation(c.centre);
    EXPECT_TRUE(SameBits(pose.CentreFor(c.rotation, c.position, c.centre), want)) << "after " << c.what;
  }
}

TEST(CentredPose, TheObjectsPoseIsBulletsProductWhicheverInputChanges) {
  CentredPose pose;
  for (const Case& c : kCases) {
    // A centre's pose as Bullet leaves it: a basis out of integration, not one of the game's.
    btMatrix3x3 basis(engine::ToBullet(c.rotation));
    basis[0].setY(basis[0].y() + 1e-7f);
    const btTransform centrePose(basis, engine::ToBullet(c.position));
    const btTransform want = centrePose * engine::Translation(-c.centre);
    const CentredPose::ObjectPose got = pose.ObjectFor(centrePose, c.centre);
    EXPECT_TRUE(SameBits(got.position, engine::FromBullet(want.getOrigin()))) << "after " << c.what;
    EXPECT_TRUE(SameBits(got.rotation, engine::FromBullet(want.getRotation()))) << "after " << c.what;
  }
}

}  // namespace
