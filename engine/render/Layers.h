#pragma once
// Render layers: each renderer is on one (0..31) and each camera draws the layers of its mask.
#include <cstdint>

namespace engine {

/// Where renderers are unless told otherwise.
inline constexpr int kDefaultLayer = 0;
/// What an overlay camera over the 3D picture draws (the HUD's own 3D pieces, if any).
inline constexpr int kHudLayer = 5;

/// The mask bit of a layer.
constexpr uint32_t LayerBit(int layer) { return 1u << static_cast<uint32_t>(layer); }
/// A mask of every layer.
inline constexpr uint32_t kEveryLayer = ~0u;

}  // namespace engine
