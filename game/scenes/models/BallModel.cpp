#include "game/scenes/models/BallModel.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/models/Primitives.h"

namespace game {

using engine::BuildSphere;
using engine::Mesh;
using engine::SphereDirectionFromUv;
using engine::Vector3;

namespace {

constexpr float kGolden = 1.6180340f;
// Distances of the pentagon and hexagon faces of a truncated icosahedron of edge 1 from its centre.
constexpr float kPentagonDistance = 2.32744f;
constexpr float kHexagonDistance = 2.26728f;
constexpr float kSeam = 0.012f;

struct Face {
  Vector3 normal;
  float distance;
  bool pentagon;
};

// Every combination of signs of a point's non-zero coordinates.
void AddSigned(std::vector<Face>& faces, Vector3 p, float distance, bool pentagon) {
  for (int sx : {-1, 1}) {
    for (int sy : {-1, 1}) {
      for (int sz : {-1, 1}) {
        if ((p.x == 0 && sx < 0) || (p.y == 0 && sy < 0) || (p.z == 0 && sz < 0)) continue;
        faces.push_back({glm::normalize(p * Vector3(sx, sy, sz)), distance, pentagon});
      }
    }
  }
}

// Pentagons sit over an icosahedron's vertices, hexagons over its faces (a dodecahedron's vertices).
std::vector<Face> BallFaces() {
  std::vector<Face> faces;
  const float g = kGolden;
  for (Vector3 p : {Vector3(0, 1, g), Vector3(1, g, 0), Vector3(g, 0, 1)}) AddSigned(faces, p, kPentagonDistance, true);
  for (Vector3 p : {Vector3(1, 1, 1), Vector3(1 / g, 0, g), Vector3(0, g, 1 / g), Vector3(g, 1 / g, 0)}) {
    AddSigned(faces, p, kHexagonDistance, false);
  }
  return faces;
}

}  // namespace

std::shared_ptr<Mesh> BuildBall(int segments) {
  std::shared_ptr<Mesh> mesh = BuildSphere(1, segments);
  mesh->name = "Ball";
  return mesh;
}

namespace {

std::vector<uint8_t> PaintBallTexture(int size) {
  const std::vector<Face> faces = BallFaces();
  std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      const Vector3 d = SphereDirectionFromUv({(column + 0.5f) / size, (row + 0.5f) / size});
      // The face a ray meets first is the one whose plane it reaches soonest.
      float best = -1, second = -1;
      bool pentagon = false;
      for (const Face& f : faces) {
        const float reach = glm::dot(f.normal, d) / f.distance;
        if (reach > best) {
          second = best;
          best = reach;
          pentagon = f.pentagon;
        } else if (reach > second) {
          second = reach;
        }
      }
      const bool seam = (best - second) < kSeam * best;
      const uint8_t shade = seam ? 60 : (pentagon ? 25 : 245);
      uint8_t* p = &pixels[(static_cast<size_t>(row) * size + column) * 4];
      p[0] = p[1] = p[2] = shade;
      p[3] = 255;
    }
  }
  return pixels;
}

}  // namespace

std::vector<uint8_t> BuildBallTexturePixels(int size) {
  size = std::max(size, 1);
  // Painting costs milliseconds and every match load asks for the same picture: paint each size once.
  static std::map<int, std::vector<uint8_t>> painted;
  auto it = painted.find(size);
  if (it == painted.end()) it = painted.emplace(size, PaintBallTexture(size)).first;
  return it->second;
}

}  // namespace game
