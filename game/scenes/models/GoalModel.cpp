/*
 * Builds the goal's frame, supports and net from one set of measurements, and paints the one-cell
 * texture the net repeats. Frame and supports are added while the builder is still in its first
 * slot; what follows the slot change is net. AddNet turns edge lengths into cell counts, so the
 * cords keep their size whatever the goal's.
 */
#include "game/scenes/models/GoalModel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/models/MeshBuilder.h"

namespace game {

using engine::Mesh;
using engine::MeshBuilder;
using engine::Vector2;
using engine::Vector3;

namespace {
constexpr int kPostSides = 12;
constexpr float kSupportRadius = 0.025f;

// A net panel from corner along two edges, uvs in net cells.
void AddNet(MeshBuilder& b, Vector3 corner, Vector3 edgeU, Vector3 edgeV) {
  const Vector2 cells{glm::length(edgeU) / kNetCellSize, glm::length(edgeV) / kNetCellSize};
  b.AddDoubleSidedRect(corner, edgeU, edgeV, {0, 0}, cells);
}
}  // namespace

std::shared_ptr<Mesh> BuildGoal(const GoalSize& size) {
  MeshBuilder b("Goal", 2);
  const float r = size.postRadius;
  // With the default size the post centres are at x = ±2.5 (2.44 + 0.06) and the bar's at y =
  // 2.06.
  const float x = size.width * 0.5f + r;  // post centres, so the clear mouth is `width`
  const float top = size.height + r;
  b.AddCylinder({-x, 0, 0}, {-x, top, 0}, r, kPostSides);
  b.AddCylinder({x, 0, 0}, {x, top, 0}, r, kPostSides);
  b.AddCylinder({-x - r, top, 0}, {x + r, top, 0}, r, kPostSides);

  // Supports and net sit just outside the mouth, so nothing of them narrows it.
  const float back = -size.depth;
  const float netX = size.width * 0.5f + kSupportRadius;
  const float netTop = size.height + kSupportRadius;
  for (float side : {-netX, netX}) {
    b.AddCylinder({side, 0, back}, {side, netTop, back}, kSupportRadius, 6);
    b.AddCylinder({side, netTop, 0}, {side, netTop, back}, kSupportRadius, 6);
    b.AddCylinder({side, kSupportRadius, 0}, {side, kSupportRadius, back}, kSupportRadius, 6);
  }
  b.AddCylinder({-netX, netTop, back}, {netX, netTop, back}, kSupportRadius, 6);

  b.SetSlot(kGoalNetSlot);
  AddNet(b, {-netX, 0, back}, {2 * netX, 0, 0}, {0, netTop, 0});           // back
  // back is negative, so -back is the depth and this edge runs forward to the goal line.
  AddNet(b, {-netX, netTop, back}, {2 * netX, 0, 0}, {0, 0, -back});       // roof
  for (float side : {-netX, netX}) AddNet(b, {side, 0, back}, {0, 0, -back}, {0, netTop, 0});  // sides
  return b.Finish();
}

std::vector<uint8_t> BuildNetTexturePixels(int size) {
  size = std::max(size, 4);
  const int cord = std::max(1, size / 10);
  std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4, 255);
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      // Cord lies on the first rows and columns only: the next repeat's cord closes the other two
      // sides. At size 32 it is 3 pixels wide.
      const bool onCord = row < cord || column < cord;
      pixels[(static_cast<size_t>(row) * size + column) * 4 + 3] = onCord ? 230 : 0;
    }
  }
  return pixels;
}

}  // namespace game
