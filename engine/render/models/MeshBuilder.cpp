/*
 * Collects vertices and per-slot triangle lists for simple solids and flat shapes, then moves them
 * into a Mesh. The shape methods come down to AddVertex and AddTriangle, which use the current
 * colour, bone and slot, so those have to be set before a shape is added. Ellipsoids and cylinder
 * walls are expressed as lofts, and rectangles, boxes and strips go through AddRectSide. The loft
 * code works out by itself which way its surface faces, so callers may list sections in either
 * direction. Finish joins the slot lists into one index buffer and resets the builder.
 */
#include "engine/render/models/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Tests for exact zeros, so a section meant as a closed tip needs radii of precisely 0, not merely
// tiny ones.
bool IsPole(const LoftSection& s) { return s.radiusU == 0 && s.radiusV == 0; }

// Keeps a near-zero vector from being divided by its length; the fallback is returned as it is, so
// it should have unit length already.
Vector3 SafeNormalize(Vector3 v, Vector3 fallback) {
  const float length = glm::length(v);
  return length > 1e-7f ? v / length : fallback;
}

// Grid of loft positions, section by section, `sides` columns each (no seam column).
std::vector<Vector3> LoftPositions(const std::vector<LoftSection>& sections, Vector3 u, Vector3 v, int sides) {
  std::vector<Vector3> grid;
  grid.reserve(sections.size() * sides);
  for (const LoftSection& s : sections) {
    for (int j = 0; j < sides; ++j) {
      const float theta = kTwoPi * j / sides;
      // A pole yields the same point `sides` times, which keeps the index i * sides + j valid for
      // every section.
      grid.push_back(s.centre + u * (s.radiusU * std::cos(theta)) + v * (s.radiusV * std::sin(theta)));
    }
  }
  return grid;
}

// Crosses the direction around the ring with the direction along the loft to get a smooth normal
// from neighbouring grid points. A pole has no ring direction, so its normal points away from the
// neighbouring section's centre.
Vector3 LoftNormal(const std::vector<LoftSection>& sections, const std::vector<Vector3>& grid, int sides, int i,
                   int j) {
  const int last = static_cast<int>(sections.size()) - 1;
  const Vector3 p = grid[i * sides + j];
  const Vector3 centre = sections[i].centre;
  if (IsPole(sections[i])) {
    const Vector3 neighbour = sections[i == 0 ? 1 : i - 1].centre;
    return SafeNormalize(p - neighbour, kVectorUp);
  }
  // Wraps around the ring: with 8 sides, column 0 uses columns 1 and 7.
  const Vector3 ringTangent = grid[i * sides + (j + 1) % sides] - grid[i * sides + (j + sides - 1) % sides];
  // Clamped at the ends, where the first and last sections have a neighbour on one side only.
  const Vector3 pathTangent = grid[std::min(i + 1, last) * sides + j] - grid[std::max(i - 1, 0) * sides + j];
  Vector3 n = glm::cross(ringTangent, pathTangent);
  // The cross product's sign depends on the axes and the order of the sections, so it is turned to
  // point away from the section's centre.
  if (glm::dot(n, p - centre) < 0) n = -n;
  return SafeNormalize(n, SafeNormalize(p - centre, kVectorUp));
}

// True when the quads (i,j) (i,j+1) (i+1,j+1) (i+1,j) wind inward about the surface.
bool LoftRunsInward(const std::vector<LoftSection>& sections, const std::vector<Vector3>& grid, int sides) {
  float sum = 0;
  for (size_t i = 0; i + 1 < sections.size(); ++i) {
    // At a pole the edge around the ring has no length, so it would add nothing to the sum.
    if (IsPole(sections[i])) continue;
    for (int j = 0; j < sides; ++j) {
      const Vector3 p = grid[i * sides + j];
      const Vector3 n = glm::cross(grid[i * sides + (j + 1) % sides] - p, grid[(i + 1) * sides + j] - p);
      // Positive where the quad faces away from the section's centre. Summing over the whole
      // surface lets the larger share decide instead of a single quad.
      sum += glm::dot(n, p - sections[i].centre);
    }
  }
  return sum < 0;
}

}  // namespace

// Yields unit axes with u x v along the given axis, so angles from u toward v run
// counter-clockwise about it. AddDisc's winding depends on that.
void PerpendicularAxes(Vector3 axis, Vector3& u, Vector3& v) {
  const Vector3 n = SafeNormalize(axis, kVectorUp);
  // An axis close to vertical would make the cross product with up vanish, so right takes over
  // from 0.9 on.
  const Vector3 helper = std::abs(n.y) < 0.9f ? kVectorUp : kVectorRight;
  u = glm::normalize(glm::cross(helper, n));
  v = glm::cross(n, u);
}

// Makes at least one slot, even when asked for 0.
MeshBuilder::MeshBuilder(std::string name, size_t slotCount)
    : name_(std::move(name)), slots_(std::max<size_t>(slotCount, 1)) {}

void MeshBuilder::SetColor(Color color) {
  color_ = color;
  // Stays set once a colour other than white was chosen. AddVertex records colours regardless, so
  // vertices added earlier already have theirs.
  if (!(color == Color::White())) hasColors_ = true;
}

// Appends to every vertex array at once, since they share one index; the index returned is what
// the triangle methods expect.
uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Vector2 uv) {
  positions_.push_back(position);
  normals_.push_back(SafeNormalize(normal, kVectorUp));
  uvs_.push_back(uv);
  colors_.push_back(color_);
  bones_.push_back(bone_);
  return static_cast<uint32_t>(positions_.size() - 1);
}

void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  // Stored reversed: see the winding note in the header.
  std::vector<uint32_t>& list = slots_[slot_];
  list.insert(list.end(), {a, c, b});
}

// The corners go around the outline; the quad is split along the diagonal from a to c.
void MeshBuilder::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

// The back side reverses both the normal and the corner order. It gets four vertices of its own,
// because a vertex holds one normal only.
void MeshBuilder::AddRectSide(Vector3 corner, Vector3 edgeU, Vector3 edgeV, Vector2 uvMin, Vector2 uvMax, bool back) {
  const Vector3 n = glm::cross(edgeU, edgeV) * (back ? -1.0f : 1.0f);
  const uint32_t a = AddVertex(corner, n, uvMin);
  const uint32_t b = AddVertex(corner + edgeU, n, {uvMax.x, uvMin.y});
  const uint32_t c = AddVertex(corner + edgeU + edgeV, n, uvMax);
  const uint32_t d = AddVertex(corner + edgeV, n, {uvMin.x, uvMax.y});
  back ? AddQuad(a, d, c, b) : AddQuad(a, b, c, d);
}

void MeshBuilder::AddRect(Vector3 corner, Vector3 edgeU, Vector3 edgeV, Vector2 uvMin, Vector2 uvMax) {
  AddRectSide(corner, edgeU, edgeV, uvMin, uvMax, false);
}

void MeshBuilder::AddDoubleSidedRect(Vector3 corner, Vector3 edgeU, Vector3 edgeV, Vector2 uvMin, Vector2 uvMax) {
  AddRectSide(corner, edgeU, edgeV, uvMin, uvMax, false);
  AddRectSide(corner, edgeU, edgeV, uvMin, uvMax, true);
}

void MeshBuilder::AddRectFacing(Vector3 corner, Vector3 edgeA, Vector3 edgeB, Vector3 facing) {
  // The edges' cross product is the front side's normal; if it points against `facing`, the back
  // side is built instead.
  const bool flip = glm::dot(glm::cross(edgeA, edgeB), facing) < 0;
  AddRectSide(corner, edgeA, edgeB, kNoUv, kNoUv, flip);
}

void MeshBuilder::AddBox(Vector3 centre, Vector3 halfSize, bool withUvs) {
  const Vector2 uvMin = withUvs ? Vector2{0, 0} : kNoUv;
  const Vector2 uvMax = withUvs ? Vector2{1, 1} : kNoUv;
  for (int a = 0; a < 3; ++a) {
    const int b = (a + 1) % 3;
    const int c = (a + 2) % 3;
    Vector3 eb{0}, ec{0}, ea{0};
    ea[a] = halfSize[a];
    eb[b] = 2 * halfSize[b];
    ec[c] = 2 * halfSize[c];
    // The middle of the box moved to a corner in the b and c directions; adding or subtracting ea
    // then puts it on one of the two opposite faces.
    const Vector3 base = centre - eb * 0.5f - ec * 0.5f;
    AddRect(base + ea, eb, ec, uvMin, uvMax);  // faces +axis a, since e_b x e_c = e_a
    AddRect(base - ea, ec, eb, uvMin, uvMax);  // faces -axis a
  }
}

// Joins consecutive sections with triangles. Fewer than two sections or three sides enclose no
// surface, and nothing is added.
void MeshBuilder::AddLoft(const std::vector<LoftSection>& sections, Vector3 axisU, Vector3 axisV, int sides,
                          bool withUvs) {
  if (sections.size() < 2 || sides < 3) return;
  const std::vector<Vector3> grid = LoftPositions(sections, axisU, axisV, sides);
  const bool inward = LoftRunsInward(sections, grid, sides);
  const int count = static_cast<int>(sections.size());
  // Rings carry a seam column so uvs can wrap; a pole needs one vertex per side only.
  std::vector<uint32_t> ringStart;
  for (int i = 0; i < count; ++i) {
    ringStart.push_back(static_cast<uint32_t>(positions_.size()));
    const bool pole = IsPole(sections[i]);
    // With 8 sides a ring gets 9 vertices, the last at the first one's position but with u = 1
    // instead of 0.
    for (int j = 0; j < (pole ? sides : sides + 1); ++j) {
      // A pole vertex sits halfway across its side: with 8 sides, the first has u = 0.5 / 8 =
      // 0.0625.
      const float u = (pole ? j + 0.5f : static_cast<float>(j)) / sides;
      const Vector2 uv = withUvs ? Vector2{u, static_cast<float>(i) / (count - 1)} : kNoUv;
      AddVertex(grid[i * sides + j % sides], LoftNormal(sections, grid, sides, i, j % sides), uv);
    }
  }
  auto at = [&](int i, int j) { return ringStart[i] + static_cast<uint32_t>(j); };
  auto triangle = [&](uint32_t a, uint32_t b, uint32_t c) { inward ? AddTriangle(a, c, b) : AddTriangle(a, b, c); };
  for (int i = 0; i + 1 < count; ++i) {
    const bool poleHere = IsPole(sections[i]);
    const bool poleNext = IsPole(sections[i + 1]);
    for (int j = 0; j < sides; ++j) {
      // Two triangles a side between rings, but one next to a pole, where the other would have no
      // area; between two poles there are none.
      if (!poleHere) triangle(at(i, j), at(i, j + 1), poleNext ? at(i + 1, j) : at(i + 1, j + 1));
      if (!poleNext) triangle(at(i, j), at(i + 1, j + 1), at(i + 1, j));
    }
  }
}

// The radii run along axisU, the axis perpendicular to it, and the pole axis, in that order. A
// maxDegrees below 180 stops short of the far pole and leaves an open rim.
void MeshBuilder::AddEllipsoid(Vector3 centre, Vector3 poleAxis, Vector3 axisU, Vector3 radii, int sides, int rings,
                               float maxDegrees, bool withUvs) {
  const Vector3 w = SafeNormalize(poleAxis, kVectorUp);
  // Removes the part of axisU that lies along the pole, so the two axes need not be perpendicular
  // on input.
  const Vector3 u = SafeNormalize(axisU - w * glm::dot(axisU, w), kVectorRight);
  const Vector3 v = glm::cross(w, u);
  const bool closed = maxDegrees >= 180;
  std::vector<LoftSection> sections;
  for (int k = 0; k <= rings; ++k) {
    const float angle = glm::radians(maxDegrees) * k / rings;
    // Set to exactly 0 at the tips, because the float sine of 180 degrees is slightly off and
    // IsPole would miss it. Four rings over 180 degrees give about 0, 0.71, 1, 0.71 and 0.
    const float s = (k == 0 || (closed && k == rings)) ? 0.0f : std::sin(angle);
    sections.push_back({centre + w * (radii.z * std::cos(angle)), radii.x * s, radii.y * s});
  }
  AddLoft(sections, u, v, sides, withUvs);
}

void MeshBuilder::AddCylinder(Vector3 a, Vector3 b, float radius, int sides) {
  Vector3 u, v;
  PerpendicularAxes(b - a, u, v);
  AddLoft({{a, radius, radius}, {b, radius, radius}}, u, v, sides);
  // The caps have vertices of their own, with normals along the axis, so the edge to the wall
  // stays sharp.
  AddDisc(b, b - a, radius, sides, color_);
  AddDisc(a, a - b, radius, sides, color_);
}

void MeshBuilder::AddDisc(Vector3 centre, Vector3 normal, float radius, int sides, Color rimColor, bool withUvs) {
  Vector3 u, v;
  PerpendicularAxes(normal, u, v);
  // SetColor below overwrites the current colour for the rim; this copy restores it for whatever
  // the caller adds next.
  const Color centreColor = color_;
  const uint32_t middle = AddVertex(centre, normal, withUvs ? Vector2{0.5f, 0.5f} : kNoUv);
  SetColor(rimColor);
  const uint32_t firstRim = static_cast<uint32_t>(positions_.size());
  for (int j = 0; j < sides; ++j) {
    const float theta = kTwoPi * j / sides;
    const Vector2 unit{std::cos(theta), std::sin(theta)};
    AddVertex(centre + (u * unit.x + v * unit.y) * radius, normal, withUvs ? unit * 0.5f + 0.5f : kNoUv);
  }
  SetColor(centreColor);
  for (int j = 0; j < sides; ++j) {
    AddTriangle(middle, firstRim + j, firstRim + (j + 1) % sides);
  }
}

void MeshBuilder::AddFlatArc(Vector3 centre, float innerRadius, float outerRadius, float startDegrees,
                             float endDegrees, int segments) {
  const uint32_t first = static_cast<uint32_t>(positions_.size());
  for (int j = 0; j <= segments; ++j) {
    const float t = static_cast<float>(j) / segments;
    const float theta = glm::radians(startDegrees + (endDegrees - startDegrees) * t);
    const Vector3 radial{std::cos(theta), 0, std::sin(theta)};
    AddVertex(centre + radial * innerRadius, kVectorUp, {t, 0});
    AddVertex(centre + radial * outerRadius, kVectorUp, {t, 1});
  }
  for (int j = 0; j < segments; ++j) {
    // Vertices come in pairs, inner then outer: segment 1 starts at first + 2 and uses first + 2,
    // 4, 5 and 3.
    const uint32_t inner = first + 2 * j;
    // Angles grow from +x toward +z, which is clockwise about +y.
    AddQuad(inner, inner + 2, inner + 3, inner + 1);
  }
}

void MeshBuilder::AddFlatStrip(Vector3 from, Vector3 to, float width) {
  const Vector3 along = to - from;
  // A vertical strip has no sideways direction of its own and falls back to right.
  const Vector3 side = SafeNormalize(glm::cross(along, kVectorUp), kVectorRight) * width;
  // cross(along, side) points up when side = along x up.
  AddRect(from - side * 0.5f, side, along);
}

std::shared_ptr<Mesh> MeshBuilder::Finish(std::vector<std::string> boneNames) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = std::move(name_);
  mesh->positions = std::move(positions_);
  mesh->normals = std::move(normals_);
  mesh->uvs = std::move(uvs_);
  // Left out when everything is white.
  if (hasColors_) mesh->colors = std::move(colors_);
  if (!boneNames.empty()) {
    mesh->boneIndices = std::move(bones_);
    mesh->boneNames = std::move(boneNames);
  }
  // Empty slots get a sub-mesh too, so that sub-mesh numbers match slot numbers. Slots of 6 and 3
  // indices become {0, 6} and {6, 3}.
  for (const std::vector<uint32_t>& list : slots_) {
    mesh->subMeshes.push_back({static_cast<uint32_t>(mesh->indices.size()), static_cast<uint32_t>(list.size())});
    mesh->indices.insert(mesh->indices.end(), list.begin(), list.end());
  }
  *this = MeshBuilder("", slots_.size());
  return mesh;
}

}  // namespace engine
