#pragma once
// Reading screenshots back for end-to-end checks: loading, comparing, and looking for colours.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace e2e {

struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// The PNG as 8-bit RGB rows; null when it cannot be read.
inline Picture LoadRgb(const std::filesystem::path& path) {
  Picture loaded(IMG_Load(path.string().c_str()));
  if (!loaded) return nullptr;
  return Picture(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB24, 0));
}

/// Mean absolute difference of every channel of every pixel, 0 (same) to 1 (opposite); both of one size.
inline double MeanAbsoluteDifference(const SDL_Surface& a, const SDL_Surface& b) {
  double sum = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* rowA = static_cast<const unsigned char*>(a.pixels) + y * a.pitch;
    const auto* rowB = static_cast<const unsigned char*>(b.pixels) + y * b.pitch;
    for (int x = 0; x < a.w * 3; ++x) sum += std::abs(rowA[x] - rowB[x]);
  }
  return sum / (255.0 * a.w * a.h * 3);
}

/// Share of the pixels in the box (fractions of the picture's size) for which the test holds.
inline double Share(const SDL_Surface& s, const std::function<bool(const unsigned char* rgb)>& test, double left = 0,
                    double top = 0, double right = 1, double bottom = 1) {
  const int x0 = static_cast<int>(left * s.w), x1 = static_cast<int>(right * s.w);
  const int y0 = static_cast<int>(top * s.h), y1 = static_cast<int>(bottom * s.h);
  int hits = 0;
  for (int y = y0; y < y1; ++y) {
    const auto* row = static_cast<const unsigned char*>(s.pixels) + y * s.pitch;
    for (int x = x0; x < x1; ++x) hits += test(row + x * 3) ? 1 : 0;
  }
  const int all = (x1 - x0) * (y1 - y0);
  return all > 0 ? static_cast<double>(hits) / all : 0;
}

/// The grass of the pitch.
inline bool PitchGreen(const unsigned char* p) { return p[1] > 120 && p[1] > p[0] + 40 && p[1] > p[2] + 40; }
/// The dark blue-grey of the HUD's panels.
inline bool PanelDark(const unsigned char* p) { return p[0] < 60 && p[1] < 70 && p[2] < 80; }

}  // namespace e2e
