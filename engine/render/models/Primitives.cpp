/*
 * Builds simple solids, flat sheets and two ground markings as ready meshes. Each Build function
 * fills its own local MeshBuilder and returns what Finish hands back, so calls share no state. The
 * four solids also pass through Closed, which turns on back-face culling; the flat shapes skip it.
 * Segment and division counts are raised to a minimum before use. SphereDirectionFromUv builds
 * nothing but repeats BuildSphere's uv mapping, so the two must change together.
 */
#include "engine/render/models/Primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/models/MeshBuilder.h"

namespace engine {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr Vector3 kAxisZ{0, 0, 1};

// The solids below are closed: their insides are never seen.
std::shared_ptr<Mesh> Closed(std::shared_ptr<Mesh> mesh) {
  mesh->cullBackFaces = true;
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> BuildCube(float size) {
  MeshBuilder b("Cube", 1);
  b.AddBox({0, 0, 0}, Vector3(size * 0.5f), true);
  return Closed(b.Finish());
}

std::shared_ptr<Mesh> BuildSphere(float radius, int segments) {
  MeshBuilder b("Sphere", 1);
  segments = std::max(segments, 4);
  // The pole is the downward axis because rings start at the pole, which puts v = 0 at the bottom.
  // The minimum of 4 segments leaves at least 2 rings.
  b.AddEllipsoid({0, 0, 0}, -kVectorUp, kVectorRight, Vector3(radius), segments, segments / 2, 180, true);
  return Closed(b.Finish());
}

// For example, uv (0.25, 0.5) gives latitude and longitude both pi/2, so the direction is +z.
Vector3 SphereDirectionFromUv(Vector2 uv) {
  // Matches BuildSphere: rings from the bottom pole (v = 0), longitude from +x toward +z.
  const float latitude = kPi * uv.y;
  const float longitude = 2 * kPi * uv.x;
  return {std::sin(latitude) * std::cos(longitude), -std::cos(latitude), std::sin(latitude) * std::sin(longitude)};
}

std::shared_ptr<Mesh> BuildCylinder(float radius, float height, int segments) {
  MeshBuilder b("Cylinder", 1);
  segments = std::max(segments, 3);
  const Vector3 top{0, height * 0.5f, 0};
  // Neither section has zero radii, so the tube stays open at both ends until the two discs close
  // it. They take the same segment count as the tube.
  b.AddLoft({{-top, radius, radius}, {top, radius, radius}}, kVectorRight, kAxisZ, segments, true);
  b.AddDisc(top, kVectorUp, radius, segments, Color::White(), true);
  b.AddDisc(-top, -kVectorUp, radius, segments, Color::White(), true);
  return Closed(b.Finish());
}

std::shared_ptr<Mesh> BuildCapsule(float radius, float height, int segments) {
  MeshBuilder b("Capsule", 1);
  segments = std::max(segments, 4);
  const int quarter = std::max(segments / 4, 2);
  // With radius 0.5, height 2 leaves a half shaft of 0.5 and poles at y = ±1. A height under 2 ×
  // radius clamps to 0, giving a sphere of the full radius.
  const float halfShaft = std::max(height * 0.5f - radius, 0.0f);
  std::vector<LoftSection> sections;
  for (int k = 0; k <= quarter; ++k) {  // bottom cap, pole to equator
    const float angle = 0.5f * kPi * k / quarter;
    // The end section needs both radii exactly 0 for the loft to close in a pole.
    const float r = k == 0 ? 0 : radius * std::sin(angle);
    sections.push_back({{0, -halfShaft - radius * std::cos(angle), 0}, r, r});
  }
  for (int k = quarter; k >= 0; --k) {  // top cap, equator to pole
    const float angle = 0.5f * kPi * k / quarter;
    const float r = k == 0 ? 0 : radius * std::sin(angle);
    sections.push_back({{0, halfShaft + radius * std::cos(angle), 0}, r, r});
  }
  b.AddLoft(sections, kVectorRight, kAxisZ, segments, true);
  return Closed(b.Finish());
}

std::shared_ptr<Mesh> BuildQuad(float width, float height) {
  MeshBuilder b("Quad", 1);
  const float x = width * 0.5f;
  const float y = height * 0.5f;
  const Vector3 n{0, 0, -1};
  const uint32_t bottomLeft = b.AddVertex({-x, -y, 0}, n, {0, 0});
  const uint32_t bottomRight = b.AddVertex({x, -y, 0}, n, {1, 0});
  const uint32_t topRight = b.AddVertex({x, y, 0}, n, {1, 1});
  const uint32_t topLeft = b.AddVertex({-x, y, 0}, n, {0, 1});
  b.AddQuad(bottomLeft, topLeft, topRight, bottomRight);  // counter-clockwise about -z
  return b.Finish();
}

std::shared_ptr<Mesh> BuildPlane(float sizeX, float sizeZ, int divisions) {
  MeshBuilder b("Plane", 1);
  divisions = std::max(divisions, 1);
  const int columns = divisions + 1;
  for (int j = 0; j < columns; ++j) {
    for (int i = 0; i < columns; ++i) {
      const Vector2 uv{static_cast<float>(i) / divisions, static_cast<float>(j) / divisions};
      b.AddVertex({(uv.x - 0.5f) * sizeX, 0, (uv.y - 0.5f) * sizeZ}, kVectorUp, uv);
    }
  }
  for (int j = 0; j < divisions; ++j) {
    for (int i = 0; i < divisions; ++i) {
      // Vertices were added row by row along x, so a + columns is the next one in +z. With 2
      // divisions, cell (1, 1) has a = 4 and uses 4, 7, 8, 5. This relies on the grid being the
      // builder's first vertices.
      const uint32_t a = static_cast<uint32_t>(j * columns + i);
      b.AddQuad(a, a + columns, a + columns + 1, a + 1);  // +z then +x turns about +y
    }
  }
  return b.Finish();
}

std::shared_ptr<Mesh> BuildBlobShadow(float radius, int segments) {
  MeshBuilder b("BlobShadow", 1);
  // The centre keeps the builder's default white, so alpha fades out toward the transparent rim.
  b.AddDisc({0, 0, 0}, kVectorUp, radius, std::max(segments, 3), Color(1, 1, 1, 0), true);
  return b.Finish();
}

std::shared_ptr<Mesh> BuildSelectionMarker(float innerRadius, float outerRadius, float arrowLength, int segments) {
  MeshBuilder b("SelectionMarker", 2);
  b.AddFlatArc({0, 0, 0}, innerRadius, outerRadius, 0, 360, std::max(segments, 8));
  // Must come before AddTriangle, since the slot applies to triangles added afterwards.
  b.SetSlot(1);
  const float ringWidth = outerRadius - innerRadius;
  // Leaves a gap of half the ring's width: radii 0.45 and 0.55 put the base at z = 0.6.
  const float base = outerRadius + ringWidth * 0.5f;
  const float halfWidth = arrowLength * 0.6f;
  const uint32_t left = b.AddVertex({-halfWidth, 0, base}, kVectorUp, {0, 0});
  const uint32_t right = b.AddVertex({halfWidth, 0, base}, kVectorUp, {1, 0});
  const uint32_t tip = b.AddVertex({0, 0, base + arrowLength}, kVectorUp, {0.5f, 1});
  b.AddTriangle(left, tip, right);  // counter-clockwise about +y
  return b.Finish();
}

}  // namespace engine
