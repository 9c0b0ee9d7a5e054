// Transform conventions: y up, x right, z forward; positive yaw turns +z toward +x;
// Euler angles z, then x, then y; points carry scale, directions do not.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/Engine.h"

namespace {

using engine::Vector3;

// Compares component by component with an absolute tolerance, so a failure names the axis that is
// off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public ::testing::Test {
 protected:
  engine::Engine engine_;
  // Creates a named object and returns its transform; without a parent it sits at the top of the
  // scene.
  engine::Transform& Make(const char* name, engine::Transform* parent = nullptr) {
    return engine_.scene().CreateGameObject(name, parent).transform();
  }
};

TEST_F(TransformTest, PositiveYawTurnsForwardTowardRight) {
  auto& t = Make("t");
  t.SetEulerAngles({0, 90, 0});
  ExpectNear(t.forward(), {1, 0, 0});
  ExpectNear(t.right(), {0, 0, -1});
  t.SetEulerAngles({90, 0, 0});
  ExpectNear(t.forward(), {0, -1, 0});  // positive pitch looks down
}

TEST_F(TransformTest, EulerAnglesRoundTripInZxyOrder) {
  auto& t = Make("t");
  const Vector3 angles{30, 45, 60};
  t.SetEulerAngles(angles);
  // The tolerance is in degrees here, hence looser than for unit vectors.
  ExpectNear(t.eulerAngles(), angles, 1e-2f);
  // The rightmost factor acts first: roll 60 about z, then pitch 30 about x, then yaw 45 about y.
  const auto expected = engine::AngleAxis(45, {0, 1, 0}) * engine::AngleAxis(30, {1, 0, 0}) * engine::AngleAxis(60, {0, 0, 1});
  ExpectNear(t.forward(), expected * Vector3(0, 0, 1));
  ExpectNear(t.up(), expected * Vector3(0, 1, 0));
}

// The heading alone is the Euler angles' y to the bit, looking straight up or down too (where
// the roll folds into it).
TEST(EulerAngles, HeadingIsTheEulerAnglesYToTheBit) {
  // Pitches of 90 and -90 are the straight up and down cases, 89.999 sits just beside them, and
  // 170 lies beyond the vertical. Comparing bytes also tells 0 from -0, which == would not.
  const std::vector<Vector3> turns = {{0, 0, 0},     {0, 90, 0},     {0, -135.5f, 0}, {30, 45, 60},  {-20, 300, 10},
                                      {90, 30, 20},  {-90, 200, 45}, {89.999f, 1, 2}, {0, 180, 0},   {170, -10, 95},
                                      {0, 1e-6f, 0}, {45, 359.9f, -45}};
  for (Vector3 t : turns) {
    const engine::Quaternion q = engine::EulerToQuaternion(t);
    const float heading = engine::HeadingDegrees(q), y = engine::QuaternionToEuler(q).y;
    EXPECT_EQ(std::memcmp(&heading, &y, sizeof y), 0) << t.x << ", " << t.y << ", " << t.z << ": " << heading << " not " << y;
  }
}

TEST_F(TransformTest, HierarchyCombinesPoseAndScale) {
  auto& parent = Make("p");
  parent.SetPosition({10, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale({2, 2, 2});
  auto& child = Make("c", &parent);
  child.SetLocalPosition({0, 0, 1});
  // The local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then moved by the
  // parent's (10, 0, 0).
  ExpectNear(child.position(), {12, 0, 0});
  ExpectNear(parent.TransformPoint({0, 0, 1}), {12, 0, 0});
  ExpectNear(parent.InverseTransformPoint({12, 0, 0}), {0, 0, 1});
  ExpectNear(parent.TransformDirection({0, 0, 1}), {1, 0, 0});
  // The world offset from the parent is (0, 4, 0); yaw leaves y alone and the scale of 2 halves
  // it.
  child.SetPosition({10, 4, 0});
  ExpectNear(child.localPosition(), {0, 2, 0});
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseUnlessAsked) {
  auto& a = Make("a");
  a.SetPosition({5, 0, 0});
  auto& b = Make("b");
  b.SetPosition({1, 2, 3});
  // The local position is worked out anew to hold the world one: (1, 2, 3) less (5, 0, 0) is (-4,
  // 2, 3).
  b.SetParent(&a);
  ExpectNear(b.position(), {1, 2, 3});
  ExpectNear(b.localPosition(), {-4, 2, 3});
  // With false the local values stay as they are, so the old local position becomes the world
  // position.
  b.SetParent(nullptr, false);
  ExpectNear(b.position(), {-4, 2, 3});
}

TEST_F(TransformTest, LookAtAndRotate) {
  auto& t = Make("t");
  t.SetPosition({1, 0, 1});
  t.LookAt(Vector3(1, 0, 5));
  ExpectNear(t.forward(), {0, 0, 1});
  t.LookAt(Vector3(-3, 0, 1));
  ExpectNear(t.forward(), {-1, 0, 0});
  ExpectNear(t.up(), {0, 1, 0});
  t.SetRotation(engine::kIdentity);
  // The yaw leaves forward on +x and right on -z. A pitch about the world's x axis would then not
  // move forward at all, so the next turn tells Self from World.
  t.Rotate({0, 90, 0}, engine::Space::World);
  t.Rotate({90, 0, 0}, engine::Space::Self);  // pitch about its own right axis (world -z)
  ExpectNear(t.forward(), {0, -1, 0});
  ExpectNear(t.right(), {0, 0, -1});
}

TEST_F(TransformTest, FindByPathAndDeep) {
  auto& root = Make("root");
  auto& hips = Make("Bip001", &root);
  Make("Bip001 Head", &hips);
  // Find follows a path from the direct children down, so a grandchild's bare name yields null;
  // FindDeep looks through the deeper levels too.
  EXPECT_EQ(root.Find("Bip001/Bip001 Head")->gameObject().name(), "Bip001 Head");
  EXPECT_EQ(root.Find("Bip001 Head"), nullptr);
  EXPECT_NE(root.FindDeep("Bip001 Head"), nullptr);
}

}  // namespace
