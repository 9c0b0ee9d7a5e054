#pragma once
// The engine's one random generator, seeded from the command line so runs repeat.
#include <cstdint>

namespace engine {

class Random {
 public:
  /// Restarts the sequence from a seed.
  static void Seed(uint64_t seed);
  /// A float drawn uniformly from [a, b]: both ends can come out.
  static float Range(float a, float b);
  /// A whole number drawn uniformly from a to b, both included.
  static int RangeInclusive(int a, int b);
  /// A whole number drawn uniformly from a to b − 1 (b excluded); a when b <= a.
  static int RangeExclusive(int a, int b);
  /// A float in [0, 1], both ends included.
  static float Value();

 private:
  static uint64_t Next();
};

}  // namespace engine
