#pragma once
// The render scale: the 3D scene is drawn into a target of at most a quality's pixel budget and
// scaled up to the screen with filtering, while the 2D layer (HUD, text, menus) is drawn at the
// screen's full resolution. The budgets keep a phone's GPU within what it fills at 60 fps.
#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class RenderQuality { Performance, Balanced, Sharp };

struct RenderScale {
  /// The quality the renderer draws at; "balanced" until the game applies the player's choice.
  static inline RenderQuality quality = RenderQuality::Balanced;
};

/// Most pixels of the 3D scene's target at a quality (Sharp: no limit, the screen's own).
long long PixelBudget(RenderQuality quality);
/// The 3D scene's target for a screen of width × height: the screen's size when it is within the
/// budget, else scaled down evenly to fit it (at least 1 × 1).
std::array<int, 2> InternalResolution(int width, int height, RenderQuality quality);

/// "performance", "balanced" or "sharp".
std::string_view QualityName(RenderQuality quality);
/// The quality of that name; nothing for any other text.
std::optional<RenderQuality> QualityNamed(std::string_view name);

}  // namespace engine
