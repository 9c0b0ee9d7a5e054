// The physics world's bodies remember the turn Bullet predicts for them; the prediction must stay
// Bullet's own, bit for bit, whichever of its inputs changes between two predictions.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/BulletBody.h"

namespace {

using engine::physics::BulletBody;

// Compares bytes, because == would take 0.0 and -0.0 as equal. Only x, y and z count; the fourth
// float that btVector3 stores is left out.
bool SameBits(const btVector3& a, const btVector3& b) { return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0; }

// Prints six decimals, so two poses that differ in their last bit can look the same in a failure
// message.
std::string Describe(const btTransform& t) {
  std::string out;
  for (int row = 0; row < 3; ++row) {
    const btVector3& r = t.getBasis()[row];
    out += std::to_string(r.x()) + " " + std::to_string(r.y()) + " " + std::to_string(r.z()) + " | ";
  }
  const btVector3& o = t.getOrigin();
  return out + std::to_string(o.x()) + " " + std::to_string(o.y()) + " " + std::to_string(o.z());
}

TEST(BulletBody, PredictsBulletsOwnPoseWhicheverInputChanges) {
  btSphereShape shape(0.5f);
  // The info and both bodies hold only a pointer to the shape, so it must be declared before them
  // and outlive them.
  const btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &shape);
  BulletBody remembering(info);
  btRigidBody plain(info);
  // Captured by reference: the "longer step" change sets it to 0.04, which then holds for the rest
  // of the list. Running that change once per body is harmless, since it assigns a fixed value.
  float step = 0.02f;
  const auto turned = [](const btQuaternion& q) { return btTransform(q, btVector3(1, 2, 3)); };
  struct Change {
    std::string what;
    std::function<void(btRigidBody&)> apply;
  };
  // Each change is applied to both bodies; the ones that change nothing show the remembered turn
  // in use, the others that it is not used past its inputs.
  const std::vector<Change> changes = {
      {"a first prediction", [](btRigidBody&) {}},
      {"the same inputs again", [](btRigidBody&) {}},
      {"a new linear velocity only", [](btRigidBody& b) { b.setLinearVelocity(btVector3(3, 0, -4)); }},
      {"a new position only", [](btRigidBody& b) { b.getWorldTransform().setOrigin(btVector3(-5, 0.5f, 7)); }},
      {"a new rotation", [&](btRigidBody& b) { b.setWorldTransform(turned(btQuaternion(btVector3(0, 1, 0), 0.7f))); }},
      {"a spin", [](btRigidBody& b) { b.setAngularVelocity(btVector3(0.5f, 8, -2)); }},
      {"a longer step", [&](btRigidBody&) { step = 0.04f; }},
      {"a slow spin, below Bullet's series threshold",
       [](btRigidBody& b) { b.setAngularVelocity(btVector3(0, 0.0004f, 0)); }},
      {"no spin, as zeros of the other sign", [](btRigidBody& b) { b.setAngularVelocity(btVector3(-0.0f, -0.0f, -0.0f)); }},
      {"no spin again", [](btRigidBody& b) { b.setAngularVelocity(btVector3(0, 0, 0)); }},
      {"a rotation one bit away",
       [&](btRigidBody& b) {
         // After the turn of 0.7 about y this entry is about 0.765, so stepping towards 2 gives
         // the next larger float. Reuse based on a tolerance instead of exact equality would
         // return the old turn here.
         btMatrix3x3 basis = b.getWorldTransform().getBasis();
         basis[0].setX(std::nextafter(basis[0].x(), 2.0f));
         b.getWorldTransform().setBasis(basis);
       }},
      {"the first rotation back", [&](btRigidBody& b) { b.setWorldTransform(turned(btQuaternion(btVector3(0, 1, 0), 0.7f))); }},
  };
  // Changes add up: each one acts on the state left by those before it, so moving an entry changes
  // what the later ones test.
  for (const Change& change : changes) {
    change.apply(remembering);
    change.apply(plain);
    btTransform got, want;
    // Prediction writes only to its output and leaves the body's own pose alone, so both bodies
    // still hold equal inputs when the next change arrives.
    remembering.predictIntegratedTransform(step, got);
    plain.predictIntegratedTransform(step, want);
    const bool same = SameBits(got.getOrigin(), want.getOrigin()) && SameBits(got.getBasis()[0], want.getBasis()[0]) &&
                      SameBits(got.getBasis()[1], want.getBasis()[1]) && SameBits(got.getBasis()[2], want.getBasis()[2]);
    // Not an assertion, so the remaining changes still run after a mismatch and show which inputs
    // are affected.
    EXPECT_TRUE(same) << "after " << change.what << ": " << Describe(got) << " against Bullet's " << Describe(want);
  }
}

}  // namespace
