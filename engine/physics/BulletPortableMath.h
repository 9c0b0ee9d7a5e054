#pragma once
// Included before every Bullet source the game builds (android/deps/Bullet.cmake): Bullet's
// single-precision sines, arctangents, powers and logarithms become the game's own, so that the
// physics step gives the same bits on every CPU and maths library. sqrtf and fmodf are exact
// everywhere and stay.
#include <cmath>

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/core/PortableMath.h"

namespace engine::bullet_detail {

// Bullet's only power is each body's damping raised to the step's length, every step: the same
// few pairs, remembered (the oldest of four replaced) rather than worked out again.
inline float RememberedPow(float x, float y) {
  struct Known {
    float x, y, power;
  };
  thread_local std::array<Known, 4> known{};
  thread_local std::size_t next = 0;
  thread_local std::size_t filled = 0;
  for (std::size_t i = 0; i < filled; ++i) {
    if (std::memcmp(&known[i].x, &x, sizeof x) == 0 && std::memcmp(&known[i].y, &y, sizeof y) == 0) return known[i].power;
  }
  const float power = Pow(x, y);
  known[next] = {x, y, power};
  next = (next + 1) % known.size();
  filled = std::min(filled + 1, known.size());
  return power;
}

}  // namespace engine::bullet_detail

#define sinf(x) ::engine::Sin(x)
#define cosf(x) ::engine::Cos(x)
#define tanf(x) ::engine::Tan(x)
#define asinf(x) ::engine::Asin(x)
#define acosf(x) ::engine::Acos(x)
#define atanf(x) ::engine::Atan(x)
#define atan2f(y, x) ::engine::Atan2(y, x)
#define expf(x) ::engine::Exp(x)
#define logf(x) ::engine::Log(x)
#define powf(x, y) ::engine::bullet_detail::RememberedPow(x, y)
