#pragma once
// A goal: white posts and crossbar, thin back supports, and a box net. Its origin is the middle of
// the goal line on the ground; the mouth opens toward +z and the net runs back to -depth.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace game {

/// Goal measurements in metres: the clear mouth between the posts and under the bar.
/// About a real goal at two thirds of its size, kept a little taller than a player.
struct GoalSize {
  float width = 4.88f;
  float height = 2.0f;
  float depth = 1.5f;
  float postRadius = 0.06f;
};

/// Material slots of the goal mesh.
inline constexpr size_t kGoalFrameSlot = 0;
inline constexpr size_t kGoalNetSlot = 1;
/// Metres of net per repeat of BuildNetTexturePixels; the net's uvs are in these units and the
/// texture must wrap (repeat).
inline constexpr float kNetCellSize = 0.15f;

/// Goal frame (slot 0) and double-sided net panels (slot 1: sides, back and roof).
/// A new mesh each call.
std::shared_ptr<engine::Mesh> BuildGoal(const GoalSize& size = {});
/// One net cell: white cords along two edges on a clear background, size × size RGBA bytes,
/// rows from v = 0 upward. Tiles seamlessly. The caller owns them.
std::vector<uint8_t> BuildNetTexturePixels(int size = 32);

}  // namespace game
