/*
 * Chooses two keeper kits by comparing colours in L*a*b* space. ChooseKeeperKits calls Pick for
 * home, then for away with the home keeper's kit added to those to avoid. Pick scores kits with
 * KitClearance, which takes the smallest ColorDifference to the others' body slots. List order
 * matters, since the first kit to reach the threshold wins.
 */
#include "game/shared/KeeperKits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/PortableMath.h"

namespace game {
namespace {

constexpr size_t kNone = std::numeric_limits<size_t>::max();

// sRGB component (0..1) to linear light.
float Linear(float c) { return c > 0.04045f ? engine::Pow((c + 0.055f) / 1.055f, 2.4f) : c / 12.92f; }

// CIE L*a*b* under the D65 white point.
engine::Vector3 Lab(engine::Color c) {
  const float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
  const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
  const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
  const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
  // The branches meet at 216/24389, where both give 6/29, so the curve has no jump near black.
  const auto f = [](float t) { return t > 216.0f / 24389 ? engine::Cbrt(t) : (24389.0f / 27 * t + 16) / 116; };
  const float fx = f(x), fy = f(y), fz = f(z);
  return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// The first kit other than skip that is clear of the others; else the clearest; kNone when the
// list holds no kit but skip.
size_t Pick(const std::vector<KitColors>& kits, const std::vector<const KitColors*>& others, size_t skip) {
  size_t clearest = kNone;
  // Distances are not negative, so the first kit considered beats this; on a tie the earlier kit
  // stays.
  float best = -1;
  for (size_t i = 0; i < kits.size(); ++i) {
    if (i == skip) continue;
    const float clearance = KitClearance(kits[i], others);
    if (clearance >= kKitClearDifference) return i;
    if (clearance > best) best = clearance, clearest = i;
  }
  return clearest;
}

}  // namespace

float ColorDifference(engine::Color a, engine::Color b) { return glm::length(Lab(a) - Lab(b)); }

float KitClearance(const KitColors& kit, const std::vector<const KitColors*>& others) {
  float clearance = std::numeric_limits<float>::max();
  for (const KitColors* other : others) {
    for (size_t slot = 0; slot < kKitBodySlots; ++slot) {
      clearance = std::min(clearance, ColorDifference(kit[0], (*other)[slot]));
    }
  }
  return clearance;
}

KeeperKitChoice ChooseKeeperKits(const std::vector<KitColors>& kits, const KitColors& home, const KitColors& away) {
  // Without a kit, Pick would return kNone and the kits[choice.home] below would read out of
  // range.
  if (kits.empty()) return {};
  KeeperKitChoice choice;
  choice.home = Pick(kits, {&home, &away}, kNone);
  const size_t other = Pick(kits, {&home, &away, &kits[choice.home]}, choice.home);
  // With a single kit the second search skips it and finds none, so both keepers get index 0.
  choice.away = other == kNone ? choice.home : other;
  return choice;
}

}  // namespace game
