/*
 * Maps each render quality to a name and a pixel budget through one table, and shrinks a screen
 * size to fit that budget.
 */
#include "engine/render/RenderScale.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

struct QualityInfo {
  RenderQuality quality;
  std::string_view name;
  long long budget;  // pixels; 0 for no limit
};

// Balanced is about 1.3 million pixels: a 20:9 phone at 1700 × 765, a 16:9 one at 1520 × 855.
constexpr QualityInfo kQualities[] = {
    {RenderQuality::Performance, "performance", 800'000},
    {RenderQuality::Balanced, "balanced", 1'300'000},
    {RenderQuality::Sharp, "sharp", 0},
};

const QualityInfo& Info(RenderQuality quality) {
  // The result is dereferenced unchecked, so each RenderQuality value needs a row in kQualities.
  return *std::find_if(std::begin(kQualities), std::end(kQualities),
                       [&](const QualityInfo& q) { return q.quality == quality; });
}

}  // namespace

long long PixelBudget(RenderQuality quality) { return Info(quality).budget; }

std::array<int, 2> InternalResolution(int width, int height, RenderQuality quality) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const long long budget = PixelBudget(quality);
  // Widened before multiplying, so a large screen does not overflow int.
  const long long pixels = static_cast<long long>(width) * height;
  if (budget == 0 || pixels <= budget) return {width, height};
  // The square root spreads the reduction over both sides. At 1920 × 1080 with a budget of 800,000
  // the scale is about 0.621, giving 1192 × 670.
  const double scale = std::sqrt(static_cast<double>(budget) / static_cast<double>(pixels));
  // Rounded down, so the target never passes the budget.
  return {std::max(1, static_cast<int>(width * scale)), std::max(1, static_cast<int>(height * scale))};
}

std::string_view QualityName(RenderQuality quality) { return Info(quality).name; }

std::optional<RenderQuality> QualityNamed(std::string_view name) {
  for (const QualityInfo& q : kQualities) {
    // The match is exact, including case.
    if (q.name == name) return q.quality;
  }
  return std::nullopt;
}

}  // namespace engine
