#pragma once
// The match ball: a unit sphere (the scene scales it) and its panelled texture.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

namespace game {

/// Ball of radius 1 about the origin with uvs of SphereDirectionFromUv, for BuildBallTexturePixels.
/// A new mesh each call.
std::shared_ptr<engine::Mesh> BuildBall(int segments = 24);
/// Black pentagons and white hexagons with dark seams, laid out for BuildBall's uvs: size × size
/// RGBA bytes (4 per pixel), rows from v = 0 upward as glTexImage2D takes them. The caller owns them.
std::vector<uint8_t> BuildBallTexturePixels(int size = 256);

}  // namespace game
