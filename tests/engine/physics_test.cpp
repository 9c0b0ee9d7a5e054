// The physics world stepped through the engine's frame loop: contacts, triggers, bodies moved
// by code, forces and shapes changed at run time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::Collision;
using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;

// Counts every physics callback its object receives and keeps the first collision entered.
struct ContactLog : engine::Component {
  int collisionEnter = 0, collisionStay = 0, collisionExit = 0;
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  Collision firstEnter;
  std::vector<std::string> triggerOthers;
  bool deactivateOnTrigger = false;

  void OnCollisionEnter(const Collision& c) override {
    if (collisionEnter++ == 0) firstEnter = c;
  }
  void OnCollisionStay(const Collision&) override { ++collisionStay; }
  void OnCollisionExit(const Collision&) override { ++collisionExit; }
  void OnTriggerEnter(Collider& other) override {
    ++triggerEnter;
    triggerOthers.push_back(other.gameObject().name());
    if (deactivateOnTrigger) gameObject().SetActive(false);
  }
  void OnTriggerStay(Collider&) override { ++triggerStay; }
  void OnTriggerExit(Collider&) override { ++triggerExit; }
};

class Physics : public ::testing::Test {
 protected:
  engine::Engine engine;

  engine::Scene& scene() { return engine.scene(); }

  GameObject& Box(const std::string& name, Vector3 position, Vector3 size) {
    GameObject& o = scene().CreateGameObject(name);
    o.transform().SetPosition(position);
    o.AddComponent<BoxCollider>().SetSize(size);
    o.AddComponent<ContactLog>();
    return o;
  }
  GameObject& Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }

  GameObject& Ball(Vector3 position, float radius = 0.5f) {
    GameObject& o = scene().CreateGameObject("Ball");
    o.transform().SetPosition(position);
    o.AddComponent<SphereCollider>().SetRadius(radius);
    o.AddComponent<Rigidbody>();
    o.AddComponent<ContactLog>();
    return o;
  }

  static ContactLog& Log(GameObject& o) { return *o.GetComponent<ContactLog>(); }
  static Rigidbody& Body(GameObject& o) { return *o.GetComponent<Rigidbody>(); }

  void RunSeconds(double s) { engine.RunFor(s); }
  // Frames until the condition holds; false when it never does within the seconds given.
  template <class F>
  bool RunUntil(F done, double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
      engine.Step();
      if (done()) return true;
    }
    return false;
  }
};

TEST_F(Physics, BallOnFloorEntersOnceStaysWhileRestingExitsWhenLifted) {
  GameObject& floor = Floor();
  GameObject& ball = Ball({0, 3, 0});
  ContactLog& ballLog = Log(ball);
  ContactLog& floorLog = Log(floor);

  ASSERT_TRUE(RunUntil([&] { return ballLog.collisionEnter > 0; }, 2));
  // Dropped from 2.5 above the floor it lands at about sqrt(2 g h).
  const Collision& hit = ballLog.firstEnter;
  EXPECT_EQ(hit.gameObject, &floor);
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_NEAR(hit.relativeVelocity.y, 7.0f, 0.5f);
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_GT(hit.contacts[0].normal.y, 0.99f);  // from the floor toward the ball
  EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.1f);  // sunk in by up to one step of fall
  const Collision& felt = floorLog.firstEnter;
  EXPECT_EQ(felt.gameObject, &ball);
  EXPECT_EQ(felt.rigidbody, &Body(ball));
  EXPECT_NEAR(felt.relativeVelocity.y, -7.0f, 0.5f);
  EXPECT_LT(felt.contacts[0].normal.y, -0.99f);

  RunSeconds(3);  // long enough for the ball to fall asleep on the floor
  EXPECT_EQ(ballLog.collisionEnter, 1);
  EXPECT_EQ(floorLog.collisionEnter, 1);
  EXPECT_EQ(ballLog.collisionExit, 0);
  EXPECT_GE(ballLog.collisionStay, 140);  // every step of the three seconds
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  EXPECT_TRUE(Body(ball).IsSleeping());  // and still reported as resting on the floor

  ball.transform().SetPosition({0, 5, 0});
  RunSeconds(0.1);
  EXPECT_EQ(ballLog.collisionExit, 1);
  EXPECT_EQ(floorLog.collisionExit, 1);
  EXPECT_GT(ball.transform().position().y, 4.5f);
}

TEST_F(Physics, BouncingBallLeavesTheFloorBetweenContacts) {
  GameObject& floor = Floor();
  GameObject& ball = Ball({0, 3, 0});
  ball.GetComponent<SphereCollider>()->SetBounciness(0.9f);
  floor.GetComponent<BoxCollider>()->SetBounciness(0.9f);
  ContactLog& log = Log(ball);

  ASSERT_TRUE(RunUntil([&] { return log.collisionExit > 0; }, 2));
  EXPECT_EQ(log.collisionEnter, 1);
  EXPECT_GT(Body(ball).velocity().y, 4.0f);  // on its way up again
  RunSeconds(0.2);
  EXPECT_GT(ball.transform().position().y, 1.0f);
}

// Two surfaces meet with the average of their bounciness and of their friction, whichever of the
// two carries the higher value.
struct SurfacePair {
  float ball, floor;
};

class SurfaceCombination : public Physics, public testing::WithParamInterface<SurfacePair> {};

TEST_P(SurfaceCombination, BounceIsTheAverageOfBothSurfaces) {
  GameObject& floor = Floor();
  GameObject& ball = Ball({0, 3, 0});
  ball.GetComponent<SphereCollider>()->SetBounciness(GetParam().ball);
  floor.GetComponent<BoxCollider>()->SetBounciness(GetParam().floor);
  float impact = 0;
  ASSERT_TRUE(RunUntil([&] {
    impact = std::min(impact, Body(ball).velocity().y);
    return Log(ball).collisionEnter > 0;
  }, 2));
  RunSeconds(0.05);  // the rebound leaves the floor
  const float average = (GetParam().ball + GetParam().floor) / 2;
  EXPECT_NEAR(Body(ball).velocity().y / -impact, average, 0.12f);
}

TEST_P(SurfaceCombination, SlidingFrictionIsTheAverageOfBothSurfaces) {
  GameObject& floor = Floor();
  GameObject& crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
  crate.AddComponent<Rigidbody>().SetFreezeRotation(true);
  crate.GetComponent<BoxCollider>()->SetFriction(GetParam().ball);
  floor.GetComponent<BoxCollider>()->SetFriction(GetParam().floor);
  RunSeconds(0.2);  // settled on the floor
  Body(crate).SetVelocity({6, 0, 0});
  RunSeconds(0.5);
  // Sliding friction slows the crate by friction × g each second.
  const float average = (GetParam().ball + GetParam().floor) / 2;
  EXPECT_NEAR((6 - Body(crate).velocity().x) / 0.5f, average * 9.81f, 0.8f);
}

INSTANTIATE_TEST_SUITE_P(EitherSideHigher, SurfaceCombination,
                         testing::Values(SurfacePair{0.8f, 0}, SurfacePair{0, 0.8f}));

TEST_F(Physics, ExitWhenTheOtherObjectIsSwitchedOff) {
  GameObject& floor = Floor();
  GameObject& ball = Ball({0, 0.6f, 0});
  RunSeconds(0.5);
  ASSERT_EQ(Log(floor).collisionEnter, 1);

  ball.SetActive(false);
  EXPECT_EQ(Log(floor).collisionExit, 1);
  RunSeconds(0.2);
  EXPECT_EQ(Log(floor).collisionExit, 1);
  EXPECT_EQ(Log(floor).collisionEnter, 1);
}

TEST_F(Physics, BallRollingThroughATriggerEntersStaysAndExitsOnBothObjects) {
  Floor();
  GameObject& zone = Box("Zone", {4, 1, 0}, {2, 2, 2});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  GameObject& ball = Ball({0, 0.5f, 0});
  Body(ball).SetVelocity({6, 0, 0});
  ContactLog& zoneLog = Log(zone);
  ContactLog& ballLog = Log(ball);

  ASSERT_TRUE(RunUntil([&] { return zoneLog.triggerEnter > 0; }, 1));
  EXPECT_EQ(ballLog.triggerEnter, 1);
  EXPECT_EQ(ballLog.triggerOthers, std::vector<std::string>{"Zone"});
  ASSERT_TRUE(RunUntil([&] { return zoneLog.triggerExit > 0; }, 2));
  EXPECT_GT(ball.transform().position().x, 5.0f);  // it passed through: no collision response
  RunSeconds(0.5);
  // The floor touches the trigger all along, but two static colliders are never a pair.
  EXPECT_EQ(zoneLog.triggerOthers, std::vector<std::string>{"Ball"});
  EXPECT_EQ(zoneLog.triggerEnter, 1);
  EXPECT_EQ(zoneLog.triggerExit, 1);
  EXPECT_EQ(ballLog.triggerExit, 1);
  EXPECT_GE(zoneLog.triggerStay, 10);  // ~0.5 s inside at 50 steps a second
  EXPECT_EQ(zoneLog.collisionEnter, 0);
}

TEST_F(Physics, ObjectSwitchedOffInsideItsOwnTriggerCallbackLeavesCleanly) {
  GameObject& zone = Box("Zone", {3, 0, 0}, {2, 2, 2});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  GameObject& ball = Ball({0, 0, 0});
  Body(ball).SetUseGravity(false);
  Body(ball).SetVelocity({10, 0, 0});
  Log(ball).deactivateOnTrigger = true;

  RunSeconds(1);
  EXPECT_FALSE(ball.activeInHierarchy());
  EXPECT_EQ(Log(zone).triggerEnter, 1);
  EXPECT_EQ(Log(zone).triggerExit, 1);
  EXPECT_EQ(Log(zone).triggerStay, 0);
}

TEST_F(Physics, ChildTriggerOfAnObjectMovedByCodeFollowsItOntoARestingBall) {
  Floor();
  GameObject& ball = Ball({0, 0.5f, 0});
  RunSeconds(3);
  ASSERT_TRUE(Body(ball).IsSleeping());
  GameObject& keeper = scene().CreateGameObject("Keeper");
  keeper.transform().SetPosition({-10, 0, 0});
  GameObject& reach = Box("Reach", {0, 0, 0}, {2, 2, 2});
  reach.transform().SetParent(&keeper.transform(), false);
  reach.transform().SetLocalPosition({2, 1, 0});
  reach.GetComponent<BoxCollider>()->SetTrigger(true);

  for (int frame = 0; frame < 120; ++frame) {
    keeper.transform().Translate({0.1f, 0, 0});  // walks to x = 2: the trigger passes over the ball
    engine.Step();
  }
  EXPECT_EQ(Log(reach).triggerEnter, 1);
  EXPECT_EQ(Log(ball).triggerEnter, 1);
  EXPECT_EQ(Log(reach).triggerExit, 1);
}

TEST_F(Physics, ScaleAppliesToShapes) {
  GameObject& floor = Box("Floor", {0, -1, 0}, {1, 1, 1});
  floor.transform().SetLocalScale({40, 2, 40});
  GameObject& ball = Ball({0, 3, 0});
  ball.transform().SetLocalScale({1, -2, 1});  // a sphere takes the largest absolute scale
  EXPECT_NEAR(ball.GetComponent<SphereCollider>()->bounds().extents.x, 1.0f, 1e-6f);
  RunSeconds(2);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);
}

// A parent's scale, changed mid-play, reaches the collider below it (whose own transform was
// never written) and its pose in the same step as its move.
TEST_F(Physics, ScaleAndMoveOfAParentMidPlayReachTheShapeBelow) {
  GameObject& stand = scene().CreateGameObject("Stand");
  GameObject& floor = Box("Floor", {0, -1, 0}, {1, 2, 1});
  floor.transform().SetParent(&stand.transform(), false);
  GameObject& ball = Ball({5, 3, 0});
  RunSeconds(0.2);  // falling, wide of the narrow floor
  ASSERT_GT(ball.transform().position().y, 2.0f);
  stand.transform().SetLocalScale({40, 1, 40});
  stand.transform().SetPosition({0, 0.5f, 0});
  RunSeconds(2);
  EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);  // on the floor's top, now at 0.5
}

TEST_F(Physics, BallHittingACapsuleReportsOnBothWithNormalsAndImpactSpeed) {
  GameObject& player = scene().CreateGameObject("Player");
  player.transform().SetPosition({3, 0, 0});
  auto& capsule = player.AddComponent<CapsuleCollider>();
  capsule.SetRadius(0.4f);
  capsule.SetHeight(1.8f);
  player.AddComponent<Rigidbody>().SetKinematic(true);
  player.AddComponent<ContactLog>();
  GameObject& ball = Ball({0, 0, 0}, 0.2f);
  Body(ball).SetUseGravity(false);
  Body(ball).SetVelocity({10, 0, 0});

  ASSERT_TRUE(RunUntil([&] { return Log(player).collisionEnter > 0; }, 1));
  const Collision& onBall = Log(ball).firstEnter;
  const Collision& onPlayer = Log(player).firstEnter;
  EXPECT_EQ(onBall.gameObject, &player);
  EXPECT_EQ(onBall.collider, &capsule);
  EXPECT_EQ(onPlayer.rigidbody, &Body(ball));
  EXPECT_NEAR(onBall.relativeVelocity.x, -10.0f, 0.1f);
  EXPECT_NEAR(onPlayer.relativeVelocity.x, 10.0f, 0.1f);
  ASSERT_FALSE(onBall.contacts.empty());
  ASSERT_FALSE(onPlayer.contacts.empty());
  EXPECT_LT(onBall.contacts[0].normal.x, -0.99f);   // from the capsule toward the ball
  EXPECT_GT(onPlayer.contacts[0].normal.x, 0.99f);  // from the ball toward the capsule
  EXPECT_NEAR(onBall.contacts[0].point.x, 2.6f, 0.05f);
  RunSeconds(0.1);
  EXPECT_LT(Body(ball).velocity().x, 0.5f);  // stopped by the capsule
  EXPECT_EQ(player.transform().position(), Vector3(3, 0, 0));
}

TEST_F(Physics, KinematicBodyMovedByCodePushesADynamicOne) {
  GameObject& pusher = Box("Pusher", {0, 0, 0}, {1, 1, 1});
  pusher.AddComponent<Rigidbody>().SetKinematic(true);
  GameObject& ball = Ball({1.5f, 0, 0});
  Body(ball).SetUseGravity(false);

  for (int frame = 0; frame < 60; ++frame) {
    pusher.transform().SetPosition({3.0f * (frame + 1) / 60.0f, 0, 0});
    engine.Step();
  }
  EXPECT_GE(Log(ball).collisionEnter, 1);
  EXPECT_GT(ball.transform().position().x, 3.6f);  // ahead of the pusher's front face at 3.5
  EXPECT_GT(Body(ball).velocity().x, 2.0f);
  EXPECT_NEAR(pusher.transform().position().x, 3.0f, 1e-5f);
  // Its own velocity reads as still: a keeper carrying the ball must not make it look kicked.
  EXPECT_EQ(pusher.GetComponent<Rigidbody>()->velocity(), engine::Vector3(0));
}

TEST_F(Physics, KinematicFlagSwitchedAtRunTimeHoldsAndReleasesTheBody) {
  GameObject& ball = Ball({0, 10, 0});
  RunSeconds(0.2);
  Body(ball).SetKinematic(true);
  const float heldAt = ball.transform().position().y;
  RunSeconds(1);
  EXPECT_EQ(ball.transform().position().y, heldAt);
  Body(ball).SetKinematic(false);
  RunSeconds(0.5);
  EXPECT_LT(ball.transform().position().y, heldAt - 0.5f);
}

TEST_F(Physics, TransformWrittenByCodeTeleportsADynamicBody) {
  GameObject& ball = Ball({0, 10, 0});
  RunSeconds(0.5);
  const float fallSpeed = Body(ball).velocity().y;
  ASSERT_LT(fallSpeed, -3.0f);

  ball.transform().SetPosition({20, 50, -4});
  engine.Step(0.02f);  // exactly one physics step
  const Vector3 p = ball.transform().position();
  EXPECT_NEAR(p.x, 20.0f, 1e-4f);
  EXPECT_NEAR(p.z, -4.0f, 1e-4f);
  EXPECT_NEAR(p.y, 50.0f + (fallSpeed - 9.81f * 0.02f) * 0.02f, 0.01f);  // kept falling from there
}

// The world writes a root body's pose back as its local pose and reads it as its world pose: the
// two must be the same to the bit after every kind of write code makes, or bodies would be placed
// a rounding away.
TEST_F(Physics, ARootObjectsWorldPoseIsItsLocalPoseToTheBit) {
  engine::Transform& t = scene().CreateGameObject("Root").transform();
  const auto same = [&](const char* after) {
    const Vector3 p = t.position(), lp = t.localPosition();
    const engine::Quaternion q = t.rotation(), lq = t.localRotation();
    EXPECT_EQ(std::memcmp(&p, &lp, sizeof p), 0) << "position after " << after;
    EXPECT_EQ(std::memcmp(&q, &lq, sizeof q), 0) << "rotation after " << after;
  };
  t.SetLocalScale({1.5f, -2, 0.3f});
  t.SetPosition({1.1f, -0.0f, 7.3f});
  same("SetPosition");
  t.SetEulerAngles({10, 33.3f, -71});
  same("SetEulerAngles");
  t.SetPositionAndRotation({-3.7f, 0.25f, 1e-7f}, engine::Quaternion(0.3f, -0.5f, 0.7f, 0.1f));
  same("SetPositionAndRotation");
  t.Rotate({0, 1, 0}, 17.5f);
  t.Translate({0.1f, 0.2f, -0.3f});
  same("Rotate and Translate");
  t.LookAt(Vector3(4, 5, 6));
  same("LookAt");
}

TEST_F(Physics, TimeScaleZeroRunsNoPhysics) {
  Floor();
  GameObject& ball = Ball({0, 0.6f, 0});
  Body(ball).SetVelocity({0, 0, 3});
  engine::Time::timeScale = 0;
  RunSeconds(1);
  EXPECT_EQ(ball.transform().position(), Vector3(0, 0.6f, 0));
  EXPECT_EQ(Log(ball).collisionEnter, 0);
  engine::Time::timeScale = 1;
  RunSeconds(0.3);
  EXPECT_EQ(Log(ball).collisionEnter, 1);
  EXPECT_GT(ball.transform().position().z, 0.1f);
}

TEST_F(Physics, CapsuleHeightChangedAtRunTimeTakesEffect) {
  GameObject& post = scene().CreateGameObject("Post");
  post.transform().SetPosition({0, 2, 0});
  auto& capsule = post.AddComponent<CapsuleCollider>();
  capsule.SetRadius(0.5f);
  capsule.SetHeight(4);
  GameObject& ball = Ball({0, 6, 0});
  RunSeconds(3);  // settles on top and falls asleep there
  ASSERT_NEAR(ball.transform().position().y, 4.5f, 0.05f);
  ASSERT_TRUE(Body(ball).IsSleeping());
  EXPECT_NEAR(capsule.bounds().max().y, 4.0f, 1e-5f);

  capsule.SetHeight(2);
  EXPECT_NEAR(capsule.bounds().max().y, 3.0f, 1e-5f);
  RunSeconds(1);
  EXPECT_NEAR(ball.transform().position().y, 3.5f, 0.05f);
  EXPECT_EQ(Log(ball).collisionExit, 1);  // it fell off the shortened top
  EXPECT_EQ(Log(ball).collisionEnter, 2);  // and landed on it again
}

struct ForceCase {
  ForceMode mode;
  float expectedVelocityX;  // after one step of (10, 0, 0) on a body of mass 2
};

class AddForceModes : public Physics, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(AddForceModes, VelocityAfterOneStep) {
  GameObject& ball = Ball({0, 0, 0});
  Rigidbody& body = Body(ball);
  body.SetMass(2);
  body.SetUseGravity(false);
  engine.Step(0.02f);  // the body is in the world and has settled its mass
  body.AddForce({10, 0, 0}, GetParam().mode);
  engine.Step(0.02f);
  EXPECT_NEAR(body.velocity().x, GetParam().expectedVelocityX, 1e-4f);
  engine.Step(0.02f);  // a force lasts one step; changes of velocity stay
  EXPECT_NEAR(body.velocity().x, GetParam().expectedVelocityX, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Physics, AddForceModes,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.0f / 2 * 0.02f},
                                           ForceCase{ForceMode::Acceleration, 10.0f * 0.02f},
                                           ForceCase{ForceMode::Impulse, 10.0f / 2},
                                           ForceCase{ForceMode::VelocityChange, 10.0f}));

// A kicked ball gets thousands of newton-metres of spin. Unlimited, a sphere spinning that fast on
// the grass threw itself kilometres away; within the limit it rolls where it was sent.
TEST_F(Physics, HugeTorqueOnARestingBallStaysWithinTheSpinLimit) {
  Floor();
  GameObject& ball = Ball({0, 0.16f, 0}, 0.16f);
  Rigidbody& body = Body(ball);
  body.SetMass(2.5f);
  RunSeconds(0.5);
  body.SetVelocity({0, 0, 10});
  body.AddTorque({8e6f, -8e6f, 8e6f});
  for (int frame = 0; frame < 60; ++frame) {
    engine.Step();
    EXPECT_LE(glm::length(body.angularVelocity()), body.maxAngularVelocity + 1e-3f);
    EXPECT_LT(glm::length(body.velocity()), 12);
  }
  EXPECT_LT(ball.transform().position().y, 1);

  body.maxAngularVelocity = 0;  // no limit: the spin is the torque's
  body.SetAngularVelocity({0, 0, 0});
  body.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
  body.AddTorque({0, 50, 0}, ForceMode::VelocityChange);
  engine.Step();
  EXPECT_GT(glm::length(body.angularVelocity()), 40);
}

TEST_F(Physics, RaycastFindsTheNearestSolidColliderAndSkipsTriggers) {
  GameObject& wall = Box("Wall", {5, 0, 0}, {1, 4, 4});
  GameObject& zone = Box("Zone", {2, 0, 0}, {1, 4, 4});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  auto& physics = scene().Extension<engine::PhysicsWorld>();

  engine::RaycastHit hit;
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {2, 0, 0}, 10, hit));
  EXPECT_EQ(hit.collider, wall.GetComponent<BoxCollider>());
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 10, hit, true));
  EXPECT_EQ(hit.collider, zone.GetComponent<BoxCollider>());
  EXPECT_FALSE(physics.Raycast({0, 0, 0}, {1, 0, 0}, 4, hit));

  wall.transform().SetPosition({0, 0, 7});  // moved by code since the last step
  ASSERT_TRUE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 10, hit));
  EXPECT_NEAR(hit.distance, 5.0f, 1e-3f);
}

TEST_F(Physics, IgnoredPairPassesThroughWithoutReports) {
  GameObject& floor = Floor();
  GameObject& ball = Ball({0, 2, 0});
  scene().Extension<engine::PhysicsWorld>().IgnoreCollision(*ball.GetComponent<SphereCollider>(),
                                                            *floor.GetComponent<BoxCollider>());
  RunSeconds(1);
  EXPECT_LT(ball.transform().position().y, -1.0f);
  EXPECT_EQ(Log(ball).collisionEnter, 0);
}

}  // namespace

TEST(PhysicsLayers, RulesAreSymmetricAndClamped) {
  engine::Engine engine;
  auto& physics = engine.scene().Extension<engine::PhysicsWorld>();
  EXPECT_FALSE(physics.IsIgnoringLayerCollision(3, 5));
  physics.IgnoreLayerCollision(3, 5);
  EXPECT_TRUE(physics.IsIgnoringLayerCollision(5, 3));
  EXPECT_FALSE(physics.IsIgnoringLayerCollision(3, 3));
  physics.IgnoreLayerCollision(40, -2);  // clamped to the last and the first layer
  EXPECT_TRUE(physics.IsIgnoringLayerCollision(Collider::kLayerCount - 1, 0));
  physics.IgnoreLayerCollision(5, 3, false);
  EXPECT_FALSE(physics.IsIgnoringLayerCollision(3, 5));
}

TEST(PhysicsLayers, BallFallsThroughTheFloorOnlyWhenTheirLayersAreKeptApart) {
  struct Case {
    int floorLayer, ballLayer, ignoredA, ignoredB;
    bool fallsThrough;
  };
  for (const Case c : {Case{3, 5, 3, 5, true}, Case{3, 5, 5, 3, true}, Case{4, 4, 4, 4, true}, Case{3, 5, 3, 3, false},
                       Case{0, 5, 3, 5, false}}) {
    SCOPED_TRACE(testing::Message() << "floor " << c.floorLayer << ", ball " << c.ballLayer << ", apart " << c.ignoredA
                                    << "-" << c.ignoredB);
    engine::Engine run;
    GameObject& floor = run.scene().CreateGameObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    auto& box = floor.AddComponent<BoxCollider>();
    box.SetSize({40, 1, 40});
    box.SetLayer(c.floorLayer);
    GameObject& ball = run.scene().CreateGameObject("Ball");
    ball.transform().SetPosition({0, 2, 0});
    ball.AddComponent<SphereCollider>().SetLayer(c.ballLayer);
    ball.AddComponent<Rigidbody>();
    auto& log = ball.AddComponent<ContactLog>();
    run.scene().Extension<engine::PhysicsWorld>().IgnoreLayerCollision(c.ignoredA, c.ignoredB);
    run.RunFor(1);
    EXPECT_EQ(ball.transform().position().y < -1.0f, c.fallsThrough);
    EXPECT_EQ(log.collisionEnter, c.fallsThrough ? 0 : 1);
  }
}

// A ball resting on the floor drops through, with an Exit, once its pair is ruled out: by a new
// rule between the layers or by moving the ball to a layer already kept apart.
TEST(PhysicsLayers, LayerChangesMidPlayEndTheContactsTheyRuleOut) {
  for (const bool byRule : {true, false}) {
    SCOPED_TRACE(byRule ? "new rule" : "new layer");
    engine::Engine run;
    GameObject& floor = run.scene().CreateGameObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    GameObject& ball = run.scene().CreateGameObject("Ball");
    ball.transform().SetPosition({0, 0.6f, 0});
    auto& sphere = ball.AddComponent<SphereCollider>();
    ball.AddComponent<Rigidbody>();
    auto& log = ball.AddComponent<ContactLog>();
    auto& physics = run.scene().Extension<engine::PhysicsWorld>();
    run.RunFor(1);
    ASSERT_EQ(log.collisionEnter, 1);
    ASSERT_GT(ball.transform().position().y, 0.4f);
    if (byRule) {
      physics.IgnoreLayerCollision(0, 0);
    } else {
      physics.IgnoreLayerCollision(0, 7);
      sphere.SetLayer(7);
    }
    run.RunFor(1);
    EXPECT_LT(ball.transform().position().y, -1.0f);
    EXPECT_EQ(log.collisionExit, 1);
  }
}
