// Capsules resting on boxes and shapes overlapping triggers, at the places where a quick contact
// test hands over to the general one: over a face, near and over an edge, both pair orders.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Axis;
using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collision;
using engine::GameObject;
using engine::Rigidbody;
using engine::SphereCollider;
using engine::Vector3;

struct Touches : engine::Component {
  int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
  Collision last;
  bool touching = false;
  void OnCollisionStay(const Collision& c) override {
    last = c;
    touching = true;
  }
  void OnTriggerEnter(engine::Collider&) override { ++triggerEnter; }
  void OnTriggerStay(engine::Collider&) override { ++triggerStay; }
  void OnTriggerExit(engine::Collider&) override { ++triggerExit; }
};

GameObject& Block(engine::Scene& scene, Vector3 position, Vector3 size, Vector3 euler = Vector3(0)) {
  GameObject& box = scene.CreateGameObject("Block");
  box.transform().SetPosition(position);
  box.transform().SetEulerAngles(euler);
  box.AddComponent<BoxCollider>().SetSize(size);
  return box;
}

// An upright player-like capsule, feet at its origin; falls unless held by code.
GameObject& Capsule(engine::Scene& scene, Vector3 position, Axis direction = Axis::Y) {
  GameObject& player = scene.CreateGameObject("Capsule");
  player.transform().SetPosition(position);
  auto& capsule = player.AddComponent<CapsuleCollider>();
  capsule.SetRadius(0.35f);
  capsule.SetHeight(1.8f);
  capsule.SetDirection(direction);
  capsule.SetCenter(direction == Axis::Y ? Vector3(0, 0.9f, 0) : Vector3(0, 0.35f, 0));
  auto& body = player.AddComponent<Rigidbody>();
  body.SetFreezeRotation(true);
  body.SetMass(70);
  player.AddComponent<Touches>();
  return player;
}

struct RestCase {
  const char* name;
  Vector3 start;           // capsule origin, dropped from a little above the box; its lowest
                           // point always lies over the face, its body may reach past an edge
  Axis direction;          // capsule axis
  Vector3 blockEuler;      // the box turned so that another of its faces is on top
  bool capsuleFirst;       // which object enters the world first (Bullet's pair order)
};

class CapsuleOnBox : public ::testing::TestWithParam<RestCase> {};

TEST_P(CapsuleOnBox, RestsOnTheTopFaceWithAnUpwardNormal) {
  const RestCase& c = GetParam();
  engine::Engine e;
  GameObject* capsule = nullptr;
  if (c.capsuleFirst) capsule = &Capsule(e.scene(), c.start, c.direction);
  // 4 wide (x), 1 high, 4 deep, top face at y = 0, whichever way the box is turned.
  const Vector3 size = c.blockEuler.z != 0 ? Vector3(1, 4, 4) : Vector3(4, 1, 4);
  Block(e.scene(), {0, -0.5f, 0}, size, c.blockEuler);
  if (!c.capsuleFirst) capsule = &Capsule(e.scene(), c.start, c.direction);
  e.RunFor(2);

  const Touches& touches = *capsule->GetComponent<Touches>();
  ASSERT_TRUE(touches.touching);
  EXPECT_NEAR(capsule->transform().position().y, 0, 0.02f);
  ASSERT_FALSE(touches.last.contacts.empty());
  for (const auto& contact : touches.last.contacts) {
    EXPECT_GT(contact.normal.y, 0.99f);  // from the box toward the capsule
    EXPECT_NEAR(contact.point.y, 0, 0.03f);
    EXPECT_LT(contact.separation, 0.02f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Places, CapsuleOnBox,
    ::testing::Values(RestCase{"Centre", {0, 0.2f, 0}, Axis::Y, {0, 0, 0}, true},
                      RestCase{"CentreBoxFirst", {0, 0.2f, 0}, Axis::Y, {0, 0, 0}, false},
                      RestCase{"NearTheEdge", {1.6f, 0.2f, -1.6f}, Axis::Y, {0, 0, 0}, true},
                      RestCase{"AcrossTheEdge", {1.9f, 0.2f, 0}, Axis::Y, {0, 0, 0}, false},
                      RestCase{"Lying", {0, 0.2f, 0}, Axis::X, {0, 0, 0}, true},
                      RestCase{"BoxTurnedOnItsSide", {0.5f, 0.2f, 0}, Axis::Y, {0, 0, 90}, false}),
    [](const auto& param) { return std::string(param.param.name); });

struct OverlapCase {
  const char* name;
  Vector3 position;  // of the kinematic shape; the trigger is a 2 x 2 x 2 box at the origin
  bool capsule;      // else a sphere of radius 0.5
  bool overlaps;
  float yaw = 0;     // of the trigger box, degrees
};

class TriggerOverlap : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(TriggerOverlap, EntersOnlyWhenTheShapesOverlapAndExitsWhenMovedAway) {
  const OverlapCase& c = GetParam();
  engine::Engine e;
  GameObject& zone = Block(e.scene(), {0, 0, 0}, {2, 2, 2});
  zone.GetComponent<BoxCollider>()->SetTrigger(true);
  zone.transform().SetEulerAngles({0, c.yaw, 0});
  zone.AddComponent<Touches>();
  GameObject& shape = e.scene().CreateGameObject("Shape");
  shape.transform().SetPosition(c.position);
  if (c.capsule) {
    auto& capsule = shape.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(2);
    capsule.SetDirection(Axis::X);  // lying along x: reaches 1 unit either side
  } else {
    shape.AddComponent<SphereCollider>().SetRadius(0.5f);
  }
  shape.AddComponent<Rigidbody>().SetKinematic(true);
  e.RunFor(0.5);

  const Touches& touches = *zone.GetComponent<Touches>();
  EXPECT_EQ(touches.triggerEnter, c.overlaps ? 1 : 0);
  EXPECT_EQ(touches.triggerStay > 0, c.overlaps);
  shape.transform().SetPosition({10, 0, 0});
  e.RunFor(0.2);
  EXPECT_EQ(touches.triggerExit, c.overlaps ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Places, TriggerOverlap,
    ::testing::Values(OverlapCase{"SphereDeepInside", {0.2f, 0.1f, 0}, false, true},
                      OverlapCase{"SphereJustIn", {1.45f, 0, 0}, false, true},
                      OverlapCase{"SphereJustOut", {1.55f, 0, 0}, false, false},
                      OverlapCase{"SphereOffTheCorner", {1.4f, 1.4f, 0}, false, false},
                      OverlapCase{"CapsuleAcrossTheSide", {1.9f, 0, 0}, true, true},
                      OverlapCase{"CapsuleBesideTheSide", {0, 1.35f, 0}, true, false},
                      OverlapCase{"CapsuleInside", {0, 0, 0}, true, true},
                      // Bounds across the top edge: only the shapes themselves tell.
                      OverlapCase{"CapsuleOverTheEdge", {1.85f, 1.15f, 0}, true, true},
                      OverlapCase{"CapsuleOffTheEdge", {1.95f, 1.25f, 0}, true, false},
                      OverlapCase{"CapsuleOffATurnedEdge", {1.9f, 1.25f, 1.9f}, true, false, 45},
                      OverlapCase{"CapsuleAcrossATurnedFace", {1.15f, 0.5f, 1.15f}, true, true, 45},
                      // Turned, the box's world bounds reach past its faces: only its own frame tells.
                      OverlapCase{"SphereOffATurnedFace", {1.2f, 0, 1.2f}, false, false, 45},
                      OverlapCase{"SphereInsideATurnedBox", {0.7f, 0, 0}, false, true, 45},
                      OverlapCase{"SphereAcrossATurnedFace", {0.9f, 0, 0.9f}, false, true, 45}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
