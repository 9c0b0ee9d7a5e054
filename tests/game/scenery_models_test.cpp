/*
 * Builds the procedural ball, pitch, goals, boards and stands in memory and measures their
 * vertices, indices, colours and pixels, without a scene or renderer. The small helpers turn a
 * mesh or texture into something comparable: the bounds of one material slot, the shade seen in a
 * direction, or the stands of a pitch at both details. Many expected values are computed from the
 * same size and marking structs the builders use, so a change of proportions moves mesh and
 * expectation together. The pitch checks repeat for three sizes and the part checks for four
 * stadium looks. Parts are matched by name and submeshes by slot index, so renaming or reordering
 * either breaks tests here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "game/scenes/models/BallModel.h"
#include "game/scenes/models/GoalModel.h"
#include "game/scenes/models/PitchModel.h"
#include "game/scenes/models/StadiumModel.h"
#include "tests/engine/MeshCheck.h"

using namespace engine;
using namespace game;
using models_test::Bounds;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Follows the slot's index range instead of scanning all positions, because the submeshes share
// one vertex array and the other slots' vertices must not widen the box. A slot with no indices
// returns the Bounds as constructed.
Bounds SlotBounds(const Mesh& mesh, size_t slot) {
  Bounds b;
  const SubMesh& s = mesh.subMeshes[slot];
  for (uint32_t k = 0; k < s.indexCount; ++k) {
    const Vector3 p = mesh.positions[mesh.indices[s.firstIndex + k]];
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

// The texel of an equirectangular ball texture a direction from the centre falls on.
uint8_t BallShade(const std::vector<uint8_t>& pixels, int size, Vector3 d) {
  // Unit length keeps the argument of acos within -1 to 1. Row 0 is the bottom pole and the last
  // row the top one. In a 128 texture the direction (0, 1, 1.618) has y = 0.526 once normalized,
  // so v = 0.676 and row 86, while u = 0.25 gives column 32.
  d = glm::normalize(d);
  const float v = std::acos(-d.y) / kPi;
  float u = std::atan2(d.z, d.x) / (2 * kPi);
  // atan2 yields -0.5 to 0.5 of a turn, and the negative half is moved up by one: straight along
  // -z gives -0.25, so 0.75 and column 96 of 128.
  if (u < 0) u += 1;
  // A coordinate of exactly 1, as v is at the top pole, would index one past the end, so both are
  // held to the last texel.
  const int column = std::min(static_cast<int>(u * size), size - 1);
  const int row = std::min(static_cast<int>(v * size), size - 1);
  // Four bytes a texel; the first channel alone is enough to tell black from white.
  return pixels[(static_cast<size_t>(row) * size + column) * 4];
}

TEST(Ball, IsAUnitSphere) {
  std::shared_ptr<Mesh> ball = BuildBall(24);
  models_test::ExpectValidMesh(*ball);
  for (const Vector3& p : ball->positions) ASSERT_NEAR(glm::length(p), 1, 1e-5f);
}

TEST(Ball, TextureShowsBlackPentagonsAmongWhiteHexagons) {
  constexpr int kSize = 128;
  const std::vector<uint8_t> pixels = BuildBallTexturePixels(kSize);
  ASSERT_EQ(pixels.size(), static_cast<size_t>(kSize * kSize * 4));
  // The golden ratio places the directions: a football's 12 pentagon centres are the corners of an
  // icosahedron, (0, ±1, ±g) and its rotations, and its 20 hexagon centres are the middles of that
  // solid's faces, such as (1, 1, 1) and (1/g, 0, g). The texture must use this same orientation.
  const float g = 1.618034f;
  for (Vector3 pentagon : {Vector3(0, 1, g), Vector3(-1, g, 0), Vector3(g, 0, -1), Vector3(0, -1, -g)}) {
    EXPECT_LT(BallShade(pixels, kSize, pentagon), 60);
  }
  for (Vector3 hexagon : {Vector3(1, 1, 1), Vector3(-1, 1, -1), Vector3(1 / g, 0, g), Vector3(0, -g, 1 / g)}) {
    EXPECT_GT(BallShade(pixels, kSize, hexagon), 200);
  }
  // Twelve pentagons cover a little over a quarter of the ball (seams add a little more).
  double dark = 0, total = 0;
  for (int row = 0; row < kSize; ++row) {
    // Rows near the poles cover far less of the sphere than the equator's, and counting texels
    // equally would overrate them. Of 128 rows the first weighs about 0.012 and the middle ones
    // almost 1. The 0.5 samples the middle of the row.
    const double weight = std::sin(kPi * (row + 0.5) / kSize);  // texel area on the sphere
    for (int column = 0; column < kSize; ++column) {
      const uint8_t* p = &pixels[(static_cast<size_t>(row) * kSize + column) * 4];
      ASSERT_EQ(p[3], 255);
      total += weight;
      if (p[0] < 128) dark += weight;
    }
  }
  EXPECT_GT(dark / total, 0.25);
  EXPECT_LT(dark / total, 0.4);
}

// Length runs along z and width along x, with the pitch centred on the origin.
struct PitchSize {
  float length;
  float width;
};

class PitchTest : public testing::TestWithParam<PitchSize> {};

TEST_P(PitchTest, GrassAndLinesMatchTheSize) {
  const auto [length, width] = GetParam();
  const PitchColors colors;
  std::shared_ptr<Mesh> pitch = BuildPitch(length, width, colors, 10);
  models_test::ExpectValidMesh(*pitch);
  ASSERT_EQ(pitch->subMeshes.size(), 2u);
  const PitchMarkings m = PitchMarkingsFor(length, width);

  const Bounds grass = SlotBounds(*pitch, kPitchGrassSlot);
  EXPECT_NEAR(grass.max.x, width / 2 + m.border, 1e-4f);
  EXPECT_NEAR(grass.min.x, -width / 2 - m.border, 1e-4f);
  EXPECT_NEAR(grass.max.z, length / 2 + m.border, 1e-4f);
  EXPECT_NEAR(grass.min.z, -length / 2 - m.border, 1e-4f);
  EXPECT_EQ(grass.max.y, 0);

  const Bounds lines = SlotBounds(*pitch, kPitchLinesSlot);
  // Boundary lines are centred on the edge of the pitch, so half their width lies outside it.
  const float half = m.lineWidth / 2;
  EXPECT_NEAR(lines.max.x, width / 2 + half, 1e-4f);
  EXPECT_NEAR(lines.min.x, -width / 2 - half, 1e-4f);
  EXPECT_NEAR(lines.max.z, length / 2 + half, 1e-4f);
  EXPECT_NEAR(lines.min.z, -length / 2 - half, 1e-4f);
  EXPECT_NEAR(lines.min.y, kPitchLineHeight, 1e-6f);
  EXPECT_NEAR(lines.max.y, kPitchLineHeight, 1e-6f);
  EXPECT_LT(m.penaltyAreaWidth, width);
  // The penalty area must end before the centre circle begins; on the 40 long pitch its depth and
  // the circle's radius together stay under 20.
  EXPECT_LT(m.penaltyAreaDepth, length / 2 - m.centreCircleRadius);
}

TEST_P(PitchTest, StripesAlternateAcrossTheLengthInsideADarkerBorder) {
  // Plain names, not a structured binding: the lambda below reads them, which clang 14 refuses.
  const float length = GetParam().length, width = GetParam().width;
  const PitchColors colors;
  std::shared_ptr<Mesh> pitch = BuildPitch(length, width, colors, 10);
  ASSERT_EQ(pitch->colors.size(), pitch->positions.size());
  const SubMesh& grass = pitch->subMeshes[kPitchGrassSlot];
  for (uint32_t k = 0; k < grass.indexCount; ++k) {
    const uint32_t v = pitch->indices[grass.firstIndex + k];
    const Vector3 p = pitch->positions[v];
    // The slack counts vertices lying exactly on the boundary as inside. Border triangles have
    // vertices there too, which is why the border colour is also accepted below.
    const bool inside = std::abs(p.x) <= width / 2 + 1e-4f && std::abs(p.z) <= length / 2 + 1e-4f;
    const Color c = pitch->colors[v];
    if (!inside) {
      EXPECT_EQ(c, colors.border);
      continue;
    }
    EXPECT_TRUE(c == colors.stripeLight || c == colors.stripeDark || c == colors.border);
  }
  // The middle of each stripe has its own colour, and neighbours differ.
  auto colourAt = [&](float z) {
    // Searches for a triangle whose z range strictly contains the given z, so a z on the seam
    // between two stripes matches neither side, and takes the colour of its first vertex.
    for (uint32_t k = 0; k < grass.indexCount; k += 3) {
      const uint32_t v = pitch->indices[grass.firstIndex + k];
      const Vector3 a = pitch->positions[pitch->indices[grass.firstIndex + k]];
      const Vector3 b = pitch->positions[pitch->indices[grass.firstIndex + k + 1]];
      const Vector3 c = pitch->positions[pitch->indices[grass.firstIndex + k + 2]];
      const float lo = std::min({a.z, b.z, c.z}), hi = std::max({a.z, b.z, c.z});
      if (z > lo && z < hi && std::max({a.x, b.x, c.x}) <= width / 2 + 1e-4f) return pitch->colors[v];
    }
    // When nothing is found for two neighbouring stripes, both get this same colour and the
    // comparison below fails instead of passing unnoticed.
    return Color::Clear();
  };
  for (int i = 0; i + 1 < 10; ++i) {
    // The middle of stripe i: on a 70 long pitch stripe 0 is sampled at -31.5 and its neighbour at
    // -24.5.
    const float z = -length / 2 + length * (i + 0.5f) / 10;
    EXPECT_FALSE(colourAt(z) == colourAt(z + length / 10)) << "stripe " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PitchTest, testing::Values(PitchSize{70, 45}, PitchSize{105, 68}, PitchSize{40, 25}));

TEST(Goal, FrameAndNetLeaveTheMouthClear) {
  const GoalSize size{4.88f, 2.0f, 1.5f, 0.06f};
  std::shared_ptr<Mesh> goal = BuildGoal(size);
  models_test::ExpectValidMesh(*goal);
  ASSERT_EQ(goal->subMeshes.size(), 2u);
  for (const Vector3& p : goal->positions) {
    // The mouth is the space between the posts, under the bar and in front of the back net. The
    // small slack admits vertices on the frame's inner faces, and the 0.1 leaves room for the back
    // net: with a depth of 1.5, vertices behind z = -1.4 are allowed.
    const bool inMouth = std::abs(p.x) < size.width / 2 - 1e-4f && p.y < size.height - 1e-4f && p.z > -size.depth + 0.1f;
    ASSERT_FALSE(inMouth) << p.x << " " << p.y << " " << p.z;
  }
  const Bounds net = SlotBounds(*goal, kGoalNetSlot);
  // In the goal's own space the goal line is z = 0 and the net runs towards -z, which the
  // placement of both goals in the stadium relies on.
  EXPECT_NEAR(net.min.z, -size.depth, 1e-5f);
  EXPECT_LE(net.max.z, 0);
  const Bounds frame = SlotBounds(*goal, kGoalFrameSlot);
  EXPECT_NEAR(frame.min.y, 0, 1e-5f);
  // The height is measured to the underside of the bar, so the bar's full thickness comes on top:
  // 2.0 with a radius of 0.06 ends at 2.12.
  EXPECT_NEAR(frame.max.y, size.height + 2 * size.postRadius, 1e-4f);
}

TEST(Goal, NetTextureTiles) {
  const std::vector<uint8_t> pixels = BuildNetTexturePixels(32);
  ASSERT_EQ(pixels.size(), 32u * 32u * 4u);
  auto alpha = [&](int row, int column) { return pixels[(row * 32 + column) * 4 + 3]; };
  EXPECT_GT(alpha(0, 16), 0) << "cords run along the edges so copies join up";
  EXPECT_GT(alpha(16, 0), 0);
  EXPECT_EQ(alpha(16, 16), 0) << "the holes are see-through";
}

TEST(StadiumLooks, AtLeastFourWithDistinctNames) {
  const std::vector<StadiumLook>& looks = StadiumLooks();
  ASSERT_GE(looks.size(), 4u);
  std::set<std::string> names;
  for (const StadiumLook& look : looks) {
    names.insert(look.name);
    EXPECT_NEAR(glm::length(look.lightDirection), 1, 1e-5f) << look.name;
    EXPECT_LT(look.lightDirection.y, 0) << look.name << " lights from above";
    // Compares addresses: the lookup must return the entry of this very table, not a copy. It also
    // fails for a repeated name, since one name cannot lead to two entries.
    EXPECT_EQ(FindStadiumLook(look.name), &look);
  }
  EXPECT_EQ(names.size(), looks.size());
  for (const char* name : {"Day", "Night", "Sunset", "Snow"}) EXPECT_NE(FindStadiumLook(name), nullptr) << name;
  EXPECT_EQ(FindStadiumLook("Moon"), nullptr);
}

class StadiumTest : public testing::TestWithParam<std::string> {};

TEST_P(StadiumTest, PartsAreValidWithAMaterialPerSubmesh) {
  // The result is dereferenced unchecked, so a name added to this suite's values must exist in
  // StadiumLooks.
  const StadiumLook& look = *FindStadiumLook(GetParam());
  for (const bool drawn : {false, true}) {
    SCOPED_TRACE(drawn ? "drawn" : "not drawn");
    const std::vector<StadiumPart> parts = BuildStadium(look, 70, 45, {}, drawn);
    std::set<std::string> names;
    int far = 0;
    for (const StadiumPart& part : parts) {
      SCOPED_TRACE(part.name);
      names.insert(part.name);
      ASSERT_NE(part.mesh, nullptr);
      models_test::ExpectValidMesh(*part.mesh);
      ASSERT_EQ(part.materials.size(), part.mesh->subMeshes.size());
      for (const PartMaterial& material : part.materials) {
        EXPECT_FALSE(material.shader.empty());
        // A material without a texture satisfies this with size 0 and no pixels.
        EXPECT_EQ(material.texturePixels.size(), static_cast<size_t>(material.textureSize * material.textureSize * 4));
      }
      if (!part.farMesh) continue;
      ++far;
      models_test::ExpectValidMesh(*part.farMesh);
      EXPECT_EQ(part.farMesh->subMeshes.size(), part.mesh->subMeshes.size()) << "the same material slots";
      // Multiplying before dividing keeps the integer arithmetic accurate: for 1000 near indices
      // the far mesh must have fewer than 600.
      EXPECT_LT(part.farMesh->indices.size(), part.mesh->indices.size() * 6 / 10) << "cheaper";
    }
    std::set<std::string> expected = {"Pitch", "GoalSouth", "GoalNorth", "Boards"};
    if (drawn) expected.insert({"StandEast", "StandWest", "StandNorth", "StandSouth"});
    EXPECT_EQ(names, expected);
    EXPECT_EQ(far, drawn ? 4 : 0) << "each stand has a far mesh";
  }
}

INSTANTIATE_TEST_SUITE_P(Looks, StadiumTest, testing::Values("Day", "Night", "Sunset", "Snow"));

TEST(Stadium, GoalsStandOnTheGoalLinesFacingThePitch) {
  const std::vector<StadiumPart> parts = BuildStadium(StadiumLooks()[0], 70, 45);
  // Only placement is checked here; that both names occur at all is covered by the part list in
  // StadiumTest.
  for (const StadiumPart& part : parts) {
    if (part.name == "GoalSouth") {
      EXPECT_EQ(part.position, Vector3(0, 0, -35));
      EXPECT_EQ(part.yawDegrees, 0);
    }
    if (part.name == "GoalNorth") {
      EXPECT_EQ(part.position, Vector3(0, 0, 35));
      // The half turn points the net, which runs to -z in the model, away from the pitch at the +z
      // end. The south goal already faces the right way.
      EXPECT_EQ(part.yawDegrees, 180);
    }
  }
}

// Every stand at either detail, for the checks below.
std::vector<std::shared_ptr<Mesh>> AllStands(float length, float width) {
  // The order is part of the contract: side i has its near mesh at 2 * i and its far mesh at 2 * i
  // + 1, and the bounds check below indexes it that way.
  std::vector<std::shared_ptr<Mesh>> stands;
  for (size_t i = 0; i < kStandCount; ++i) {
    for (const CrowdDetail detail : {CrowdDetail::Near, CrowdDetail::Far}) {
      stands.push_back(BuildStand(length, width, static_cast<StandSide>(i), StadiumLooks()[0].crowd, detail));
    }
  }
  return stands;
}

// Boards and stands stay off the playing area and clear of the goals behind the lines.
TEST(Stadium, BoardsAndStandsSurroundThePitch) {
  const float length = 70, width = 45;
  const GoalSize goal;
  const PitchMarkings m = PitchMarkingsFor(length, width);
  std::vector<std::pair<std::shared_ptr<Mesh>, float>> meshes = {{BuildBoards(length, width), 1.0f}};
  for (auto& stand : AllStands(length, width)) meshes.emplace_back(stand, m.border);
  for (const auto& [mesh, clearance] : meshes) {
    SCOPED_TRACE(mesh->name);
    models_test::ExpectValidMesh(*mesh);
    for (const Vector3& p : mesh->positions) {
      const bool beside = std::abs(p.x) >= width / 2 + clearance;
      // Behind the goal lines the limit also has to clear the net by 0.5: on a 70 long pitch a
      // goal 1.5 deep puts it at 37 for the boards, not 36. A corner vertex needs to pass only one
      // of the two limits.
      const bool behind = std::abs(p.z) >= length / 2 + std::max(clearance, goal.depth + 0.5f);
      ASSERT_TRUE(beside || behind) << p.x << " " << p.z;
    }
  }
}

// The stands lie one on each side, and the far crowd covers the near one's place: its bounds are
// the near stand's, so the camera never sees a stand jump as the level changes.
TEST(Stadium, EachStandHasItsSideAndItsFarCrowdTheSameBounds) {
  const float length = 70, width = 45;
  const std::vector<std::shared_ptr<Mesh>> stands = AllStands(length, width);
  // Entry i is the way out of the pitch for StandSide value i, so reordering the enum means
  // reordering this list.
  const Vector3 outward[kStandCount] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  for (size_t i = 0; i < kStandCount; ++i) {
    const Mesh& nearStand = *stands[2 * i];
    const Mesh& farStand = *stands[2 * i + 1];
    SCOPED_TRACE(nearStand.name);
    EXPECT_EQ(nearStand.name, StandName(static_cast<StandSide>(i)));
    const models_test::Bounds a = models_test::BoundsOf(nearStand), b = models_test::BoundsOf(farStand);
    EXPECT_GT(glm::dot((a.min + a.max) * 0.5f, outward[i]), width / 2);
    // Both distances are zero or more, so a tiny sum means that both corners of the boxes
    // coincide.
    EXPECT_LT(glm::length(a.min - b.min) + glm::length(a.max - b.max), 1e-4f);
  }
}

TEST(Stadium, CrowdIsTheSameEveryTime) {
  const auto crowd = StadiumLooks()[0].crowd;
  for (const CrowdDetail detail : {CrowdDetail::Near, CrowdDetail::Far}) {
    // Two separate builds with equal arguments must agree on every colour, so the crowd's variety
    // may not depend on the clock or on random state carried over between calls.
    std::shared_ptr<Mesh> a = BuildStand(70, 45, StandSide::East, crowd, detail);
    std::shared_ptr<Mesh> b = BuildStand(70, 45, StandSide::East, crowd, detail);
    ASSERT_EQ(a->colors.size(), a->positions.size());
    EXPECT_EQ(a->colors, b->colors);
    std::set<std::tuple<float, float, float>> distinct;
    for (const Color& c : a->colors) distinct.insert({c.r, c.g, c.b});
    EXPECT_GT(distinct.size(), 10u) << "spectators vary in colour";
  }
  // The same spectators at either detail: one quad each far, two near, in the same shirts (all
  // the near crowd's colours but the three of the heads).
  const std::shared_ptr<Mesh> nearStand = BuildStand(70, 45, StandSide::North, crowd, CrowdDetail::Near);
  const std::shared_ptr<Mesh> farStand = BuildStand(70, 45, StandSide::North, crowd, CrowdDetail::Far);
  // Submesh 1 holds the crowd. At 6 indices a quad, 500 spectators would take 3000 indices far and
  // 6000 near.
  EXPECT_EQ(nearStand->subMeshes[1].indexCount, 2 * farStand->subMeshes[1].indexCount);
  const auto colours = [](const Mesh& mesh) {
    std::set<std::tuple<float, float, float>> distinct;
    for (const Color& c : mesh.colors) distinct.insert({c.r, c.g, c.b});
    return distinct;
  };
  const auto nearColours = colours(*nearStand), farColours = colours(*farStand);
  const auto shared = std::count_if(nearColours.begin(), nearColours.end(), [&](const auto& c) { return farColours.count(c) > 0; });
  // Exactly three near colours may be missing from the far mesh. A new head colour, or one equal
  // to a colour the far mesh uses, changes this count. Adding 3 to the left side also avoids an
  // unsigned subtraction that could wrap.
  EXPECT_EQ(static_cast<size_t>(shared) + 3, nearColours.size());
}

}  // namespace
