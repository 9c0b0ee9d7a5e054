// Transform versions and world poses when several poses of a hierarchy are written before any
// of them is read again (as animation writes every bone of a rig in one frame).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {

using engine::Transform;
using engine::Vector3;

class TransformWrites : public ::testing::Test {
 protected:
  engine::Engine engine;
  Transform& root = engine.scene().CreateGameObject("Root").transform();
  Transform& middle = engine.scene().CreateGameObject("Middle", &root).transform();
  Transform& leaf = engine.scene().CreateGameObject("Leaf", &middle).transform();
};

TEST_F(TransformWrites, EveryWriteAboveChangesTheVersionEvenWithoutAReadBetween) {
  const auto seen = leaf.version();
  root.SetLocalPosition({1, 0, 0});
  const auto afterFirst = leaf.version();
  EXPECT_NE(afterFirst, seen);
  root.SetLocalPosition({2, 0, 0});  // the leaf is still dirty from the first write
  EXPECT_NE(leaf.version(), afterFirst);
  const auto afterSecond = leaf.version();
  leaf.SetLocalScale(Vector3(2));
  EXPECT_NE(leaf.version(), afterSecond);
  EXPECT_EQ(root.version(), root.version());  // reading changes nothing
  const auto afterScale = leaf.version();
  root.SetPositionAndRotation(root.position(), root.rotation());  // the pose it has: still a write
  EXPECT_NE(leaf.version(), afterScale);
}

TEST_F(TransformWrites, WorldPosesFollowWritesInAnyOrder) {
  middle.SetLocalPosition({0, 1, 0});
  EXPECT_EQ(leaf.position(), Vector3(0, 1, 0));  // read: the chain is clean again
  leaf.SetLocalPosition({0, 0, 1});
  root.SetLocalPosition({5, 0, 0});
  middle.SetLocalRotation(engine::AngleAxis(90, engine::kVectorUp));
  root.SetLocalScale(Vector3(2));
  const Vector3 p = leaf.position();
  EXPECT_NEAR(p.x, 5 + 2, 1e-5f);  // +z turned to +x by the middle, scaled by the root
  EXPECT_NEAR(p.y, 2, 1e-5f);
  EXPECT_NEAR(p.z, 0, 1e-5f);
  root.SetLocalPosition({0, 0, 0});
  EXPECT_NEAR(leaf.position().x, 2, 1e-5f);
}

// The world pose keeps what a write cannot have changed (all of it when the same bits are written
// again, the turn and scale when only the position moves); what it keeps must be what a fresh
// transform with the same local poses works out, to the bit.
TEST_F(TransformWrites, AWorldPoseKeptAcrossWritesIsTheOneWorkedOutAfresh) {
  auto sameBits = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  const engine::Quaternion turn = engine::AngleAxis(37, {0.2f, 1, 0.1f});
  const std::function<void()> writes[] = {
      [&] { leaf.SetLocalPosition({0.3f, -1.7f, 2.9f}); },
      [&] { middle.SetLocalPosition({1.1f, 0.7f, -0.4f}); },
      [&] { middle.SetLocalRotation(turn); },
      [&] { middle.SetLocalRotation(middle.localRotation()); },
      [&] { root.SetPosition({-3.3f, 0.5f, 7.1f}); },
      [&] { leaf.SetPosition(leaf.position() + Vector3(0.25f, 0, -0.5f)); },
      [&] { leaf.SetPositionAndRotation(leaf.position(), leaf.rotation()); },
      [&] { leaf.SetPositionAndRotation({2, 2, 2}, leaf.rotation()); },
      [&] { root.SetLocalRotation(engine::AngleAxis(-71, {1, 0.3f, 0})); },
      [&] { middle.SetLocalScale({1.5f, 0.5f, 2}); },
      [&] { leaf.SetLocalPosition(leaf.localPosition()); },
      [&] { root.SetLocalPosition({0.001f, -0.002f, 0.003f}); },
  };
  for (size_t i = 0; i < std::size(writes); ++i) {
    writes[i]();
    Transform& r = engine.scene().CreateGameObject("FreshRoot").transform();
    Transform& m = engine.scene().CreateGameObject("FreshMiddle", &r).transform();
    Transform& l = engine.scene().CreateGameObject("FreshLeaf", &m).transform();
    for (auto [mine, theirs] : {std::pair{&root, &r}, {&middle, &m}, {&leaf, &l}}) {
      theirs->SetLocalScale(mine->localScale());
      theirs->SetLocalRotation(mine->localRotation());
      theirs->SetLocalPosition(mine->localPosition());
    }
    for (auto [mine, theirs] : {std::pair{&leaf, &l}, {&middle, &m}, {&root, &r}}) {
      EXPECT_TRUE(sameBits(mine->localToWorldMatrix(), theirs->localToWorldMatrix())) << "after write " << i;
      EXPECT_TRUE(sameBits(mine->rotation(), theirs->rotation())) << "after write " << i;
      EXPECT_TRUE(sameBits(mine->worldToLocalMatrix(), theirs->worldToLocalMatrix())) << "after write " << i;
    }
  }
}

// The turn alone is read below while turns are written above: each write must reach it.
TEST_F(TransformWrites, ATurnReadAloneFollowsEveryTurnAbove) {
  for (float degrees : {10.0f, 20.0f, 30.0f}) {
    middle.SetLocalRotation(engine::AngleAxis(degrees, engine::kVectorUp));
    const engine::Quaternion expected = glm::normalize(middle.rotation() * leaf.localRotation());
    EXPECT_EQ(leaf.rotation(), expected) << degrees;
  }
}

}  // namespace
