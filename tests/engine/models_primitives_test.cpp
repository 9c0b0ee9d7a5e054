/*
 * Builds each primitive mesh and checks that it is valid and has the expected bounding box, with
 * one parameterised test run over a table of builders and sizes. The separate tests check what a
 * box can't show: texture coordinates, facing, fading alpha and where the marker's arrow lies.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/models/Primitives.h"
#include "tests/engine/MeshCheck.h"

using namespace engine;
using models_test::BoundsOf;

namespace {

struct PrimitiveCase {
  const char* name;
  // Deferred so that the mesh is built inside the test, not while the table is being registered.
  std::function<std::shared_ptr<Mesh>()> build;
  Vector3 size;  // expected bounding-box size
};

class PrimitiveTest : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, ValidMeshOfExpectedSize) {
  const PrimitiveCase& c = GetParam();
  std::shared_ptr<Mesh> mesh = c.build();
  models_test::ExpectValidMesh(*mesh);
  const Vector3 size = BoundsOf(*mesh).Size();
  EXPECT_NEAR(size.x, c.size.x, 1e-3f);
  EXPECT_NEAR(size.y, c.size.y, 1e-3f);
  EXPECT_NEAR(size.z, c.size.z, 1e-3f);
}

// The capsule's 1.8 is its full height, caps included. The marker's width of 1.1 is twice its
// outer radius of 0.55, and its arrow makes it longer in z. Flat shapes expect 0 in one axis.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveTest,
    testing::Values(PrimitiveCase{"Cube", [] { return BuildCube(2); }, {2, 2, 2}},
                    PrimitiveCase{"Sphere", [] { return BuildSphere(0.5f, 16); }, {1, 1, 1}},
                    PrimitiveCase{"CoarseSphere", [] { return BuildSphere(1, 8); }, {2, 2, 2}},
                    PrimitiveCase{"Cylinder", [] { return BuildCylinder(0.5f, 3, 16); }, {1, 3, 1}},
                    PrimitiveCase{"Capsule", [] { return BuildCapsule(0.25f, 1.8f, 12); }, {0.5f, 1.8f, 0.5f}},
                    PrimitiveCase{"Quad", [] { return BuildQuad(2, 1); }, {2, 1, 0}},
                    PrimitiveCase{"Plane", [] { return BuildPlane(4, 6, 3); }, {4, 0, 6}},
                    PrimitiveCase{"BlobShadow", [] { return BuildBlobShadow(0.5f, 24); }, {1, 0, 1}},
                    PrimitiveCase{"SelectionMarker", [] { return BuildSelectionMarker(0.45f, 0.55f, 0.35f, 32); },
                                  {1.1f, 0, 1.5f}}),
    [](const testing::TestParamInfo<PrimitiveCase>& param) { return std::string(param.param.name); });

TEST(Primitives, SphereUvsMatchTheirDirections) {
  // With radius 1 a position is also its unit direction, so the two compare without scaling.
  std::shared_ptr<Mesh> sphere = BuildSphere(1, 12);
  for (size_t i = 0; i < sphere->positions.size(); ++i) {
    const Vector3 expected = SphereDirectionFromUv(sphere->uvs[i]);
    ASSERT_LT(glm::length(sphere->positions[i] - expected), 1e-4f) << "vertex " << i;
  }
}

TEST(Primitives, QuadFacesACameraLookingAlongZ) {
  std::shared_ptr<Mesh> quad = BuildQuad();
  for (const Vector3& n : quad->normals) EXPECT_EQ(n, Vector3(0, 0, -1));
}

TEST(Primitives, BlobShadowFadesToTheRim) {
  std::shared_ptr<Mesh> blob = BuildBlobShadow(0.5f);
  ASSERT_EQ(blob->colors.size(), blob->positions.size());
  for (size_t i = 0; i < blob->positions.size(); ++i) {
    const float distance = glm::length(blob->positions[i]);
    // Alpha falls in a straight line: 1 at the centre, 0.5 at 0.25 and 0 at the rim. The divisor
    // must match the radius passed to BuildBlobShadow.
    EXPECT_NEAR(blob->colors[i].a, 1 - distance / 0.5f, 1e-4f);
  }
}

TEST(Primitives, SelectionMarkerArrowPointsForward) {
  std::shared_ptr<Mesh> marker = BuildSelectionMarker();
  ASSERT_EQ(marker->subMeshes.size(), 2u);
  const SubMesh arrow = marker->subMeshes[1];
  ASSERT_GT(arrow.indexCount, 0u);
  for (uint32_t k = 0; k < arrow.indexCount; ++k) {
    // Goes through the index buffer so that only vertices used by the arrow's submesh are tested.
    const Vector3 p = marker->positions[marker->indices[arrow.firstIndex + k]];
    EXPECT_GT(p.z, 0.55f);
    EXPECT_EQ(p.y, 0);
  }
}

}  // namespace
