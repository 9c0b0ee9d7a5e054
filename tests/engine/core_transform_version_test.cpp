// Transform versions and world poses when several poses of a hierarchy are written before any
// of them is read again (as animation writes every bone of a rig in one frame).
#include <gtest/gtest.h>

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

}  // namespace
