/*
 * Builds the field player and goalkeeper meshes and checks their shape, skinning, kit slots and
 * printable shirt area. The HumanoidTest cases run once for each body in the instantiation, while
 * the later tests compare the two bodies and check the rest positions of the bones. The mesh's
 * positions, normals, uvs and boneIndices are parallel arrays read with one vertex index, and a
 * bone index refers to the same place in kHumanoidBones, boneNames and the rest positions. The
 * helpers rely on both orders.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/models/HumanoidModel.h"
#include "tests/engine/MeshCheck.h"

using namespace engine;
using models_test::BoundsOf;

namespace {

// Slots that reference a vertex, for every vertex.
std::vector<std::set<size_t>> SlotsOfVertices(const Mesh& mesh) {
  // Indexed like positions. A vertex that no triangle uses keeps an empty set, and one shared
  // between submeshes holds several slots, so comparing with a one-element set also rules out
  // sharing.
  std::vector<std::set<size_t>> slots(mesh.positions.size());
  for (size_t s = 0; s < mesh.subMeshes.size(); ++s) {
    const SubMesh& sub = mesh.subMeshes[s];
    for (uint32_t k = 0; k < sub.indexCount; ++k) slots[mesh.indices[sub.firstIndex + k]].insert(s);
  }
  return slots;
}

float DistanceToSegment(Vector3 p, Vector3 a, Vector3 b) {
  const Vector3 ab = b - a;
  // Clamping keeps the nearest point on the segment: for a = (0,0,0), b = (0,2,0), p = (1,3,0), t
  // is 6/4, clamped to 1, and the distance is about 1.41 from b. A segment of zero length takes t
  // = 0, which avoids dividing by zero and measures to a.
  const float t = glm::dot(ab, ab) > 0 ? Clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab)) : 0;
  return glm::length(p - (a + ab * t));
}

// The bone's rest segment runs to its first child (a point for end bones).
Vector3 SegmentEnd(size_t bone, const std::array<Vector3, kHumanoidBones.size()>& rest) {
  // The first child in table order wins, so where a bone has several children, reordering
  // kHumanoidBones changes the segment that is measured.
  for (size_t i = 0; i < kHumanoidBones.size(); ++i) {
    if (kHumanoidBones[i].parent == kHumanoidBones[bone].name) return rest[i];
  }
  return rest[bone];
}

// Both ends count as inside, since the panel's corners lie exactly on 0 and 1. The (-1, -1) of
// unprinted vertices falls outside.
bool InPrintableArea(Vector2 uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; }

struct BodyCase {
  const char* name;
  std::shared_ptr<Mesh> (*build)();
};

class HumanoidTest : public testing::TestWithParam<BodyCase> {
 protected:
  // A new fixture is made for each test, so each one gets a freshly built mesh.
  std::shared_ptr<Mesh> mesh = GetParam().build();
};

TEST_P(HumanoidTest, IsAValidMeshWithEveryKitSlotUsed) {
  models_test::ExpectValidMesh(*mesh);
  ASSERT_EQ(mesh->subMeshes.size(), kKitSlotCount);
  for (size_t s = 0; s < kKitSlotCount; ++s) EXPECT_GT(mesh->subMeshes[s].indexCount, 0u) << "slot " << s;
}

TEST_P(HumanoidTest, IsSkinnedToTheRigBones) {
  ASSERT_EQ(mesh->boneNames.size(), kHumanoidBones.size());
  // The order matters, not just the set of names: boneIndices store places in this list, and a
  // swap would bind vertices to the wrong bone.
  for (size_t i = 0; i < kHumanoidBones.size(); ++i) EXPECT_EQ(mesh->boneNames[i], kHumanoidBones[i].name);
  ASSERT_EQ(mesh->boneIndices.size(), mesh->positions.size());
  for (uint8_t bone : mesh->boneIndices) ASSERT_LT(bone, kHumanoidBones.size());
}

TEST_P(HumanoidTest, EveryVertexSitsOnTheBoneThatMovesIt) {
  const auto rest = HumanoidRestPositions();
  for (size_t v = 0; v < mesh->positions.size(); ++v) {
    const size_t bone = mesh->boneIndices[v];
    const Vector3 p = mesh->positions[v];
    // An assertion, so that a wrongly bound limb stops at its first vertex instead of reporting
    // each one.
    ASSERT_LT(DistanceToSegment(p, rest[bone], SegmentEnd(bone, rest)), 0.25f)
        << "vertex " << v << " bound to " << kHumanoidBones[bone].name;
    const std::string_view name = kHumanoidBones[bone].name;
    // Left is negative x. The comparison is strict, so a vertex on the middle plane may not belong
    // to a bone of either side.
    if (name.starts_with("Bip001 L ")) {
      ASSERT_LT(p.x, 0) << name;
    }
    if (name.starts_with("Bip001 R ")) {
      ASSERT_GT(p.x, 0) << name;
    }
  }
}

TEST_P(HumanoidTest, StandsOnTheGroundFacingForward) {
  const models_test::Bounds b = BoundsOf(*mesh);
  EXPECT_NEAR(b.min.y, 0, 0.01f);
  EXPECT_NEAR(b.max.y, 1.8f, 0.05f);
  EXPECT_NEAR(b.min.x, -b.max.x, 1e-4f) << "left and right mirror each other";
  EXPECT_GT(b.max.z, 0.15f) << "boot toes reach forward";
  // The back has negative z, so -b.min.z is how far the body reaches behind the origin.
  EXPECT_GT(b.max.z, -b.min.z + 0.02f) << "more of the body lies in front than behind";
}

TEST_P(HumanoidTest, OnlyTheBackPanelOfTheShirtIsPrintable) {
  const std::vector<std::set<size_t>> slots = SlotsOfVertices(*mesh);
  // Starts inside out so that the first printable vertex sets both corners. If there were none,
  // these values would remain and the final comparisons would fail.
  Vector2 uvMin{1e9f}, uvMax{-1e9f};
  for (size_t v = 0; v < mesh->positions.size(); ++v) {
    const Vector2 uv = mesh->uvs[v];
    if (!InPrintableArea(uv)) {
      ASSERT_EQ(uv, Vector2(-1, -1)) << "vertex " << v;
      continue;
    }
    ASSERT_EQ(slots[v], std::set<size_t>{kKitShirt}) << "vertex " << v;
    const Vector3 p = mesh->positions[v];
    EXPECT_LT(p.z, -0.08f);
    EXPECT_LE(std::abs(p.x), kNumberPanel.halfWidth + 1e-5f);
    EXPECT_GE(p.y, kNumberPanel.bottom - 1e-5f);
    EXPECT_LE(p.y, kNumberPanel.top + 1e-5f);
    EXPECT_LT(mesh->normals[v].z, -0.5f) << "the panel faces backward";
    // Seen from behind (+x to the viewer's right), u grows with x.
    EXPECT_NEAR(uv.x, (p.x / kNumberPanel.halfWidth + 1) * 0.5f, 1e-4f);
    // Collects the covered range, which must end at exactly (0, 0) and (1, 1): the panel has to
    // use the whole printable area, not just stay within it.
    uvMin = glm::min(uvMin, uv);
    uvMax = glm::max(uvMax, uv);
  }
  EXPECT_EQ(uvMin, Vector2(0, 0));
  EXPECT_EQ(uvMax, Vector2(1, 1));
}

INSTANTIATE_TEST_SUITE_P(Bodies, HumanoidTest,
                         testing::Values(BodyCase{"FieldPlayer", BuildFieldPlayer},
                                         BodyCase{"Goalkeeper", BuildGoalkeeper}),
                         [](const testing::TestParamInfo<BodyCase>& param) { return std::string(param.param.name); });

// Extent of the vertices bound to one bone.
models_test::Bounds BoneBounds(const Mesh& mesh, std::string_view bone) {
  models_test::Bounds b;
  const int index = HumanoidBoneIndex(bone);
  for (size_t v = 0; v < mesh.positions.size(); ++v) {
    // An unknown bone name gives index -1, which no unsigned vertex index equals, so the bounds
    // would stay as constructed.
    if (mesh.boneIndices[v] != index) continue;
    b.min = glm::min(b.min, mesh.positions[v]);
    b.max = glm::max(b.max, mesh.positions[v]);
  }
  return b;
}

TEST(Goalkeeper, WearsGlovesAndLongSleeves) {
  std::shared_ptr<Mesh> player = BuildFieldPlayer();
  std::shared_ptr<Mesh> keeper = BuildGoalkeeper();
  for (const char* hand : {"Bip001 L Hand", "Bip001 R Hand"}) {
    // Gloves must make the hand over 30% wider in x than the bare one.
    EXPECT_GT(BoneBounds(*keeper, hand).Size().x, BoneBounds(*player, hand).Size().x * 1.3f) << hand;
  }
  const std::vector<std::set<size_t>> keeperSlots = SlotsOfVertices(*keeper);
  const std::vector<std::set<size_t>> playerSlots = SlotsOfVertices(*player);
  const int forearm = HumanoidBoneIndex("Bip001 R Forearm");
  const int hand = HumanoidBoneIndex("Bip001 R Hand");
  for (size_t v = 0; v < keeper->positions.size(); ++v) {
    if (keeper->boneIndices[v] == forearm) {
      EXPECT_EQ(keeperSlots[v], std::set<size_t>{kKitSleeves});
    }
    if (keeper->boneIndices[v] == hand) {
      EXPECT_EQ(keeperSlots[v], std::set<size_t>{kKitDetails});
    }
  }
  for (size_t v = 0; v < player->positions.size(); ++v) {
    if (player->boneIndices[v] == forearm) {
      EXPECT_EQ(playerSlots[v], std::set<size_t>{kKitSkin});
    }
  }
}

TEST(HumanoidRig, RestPositionsSumTheParentChain) {
  const auto rest = HumanoidRestPositions();
  EXPECT_EQ(rest[HumanoidBoneIndex("Bip001")], Vector3(0, 0.95f, 0));
  const Vector3 hand = rest[HumanoidBoneIndex("Bip001 R Hand")];
  EXPECT_NEAR(hand.x, 0.2f, 1e-5f);
  // The offsets are added from the root down and come to 0.92; the tolerance absorbs float
  // rounding in the sum.
  EXPECT_NEAR(hand.y, 0.95f + 0.12f + 0.22f + 0.17f - 0.28f - 0.26f, 1e-5f);
  EXPECT_EQ(HumanoidBoneIndex("Bip001 Tail"), -1);
}

}  // namespace
