#include "engine/core/Random.h"

namespace engine {
namespace {
uint64_t g_state = 0x9E3779B97F4A7C15ull;
}

void Random::Seed(uint64_t seed) { g_state = seed * 0x9E3779B97F4A7C15ull + 0xD1B54A32D192ED03ull; }

// splitmix64: tiny, fast and the same on every platform and library.
uint64_t Random::Next() {
  uint64_t z = (g_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float Random::Value() {
  // 24 bits over 2^24 − 1 so that both 0 and 1 can be drawn.
  return static_cast<float>(Next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

int Random::RangeInclusive(int a, int b) {
  if (b < a) return a;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
  return static_cast<int>(a + static_cast<int64_t>(Next() % span));
}

int Random::RangeExclusive(int a, int b) { return b <= a ? a : RangeInclusive(a, b - 1); }

}  // namespace engine
