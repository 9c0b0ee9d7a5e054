// The game's own transcendental functions against the C library's, over the ranges play uses and
// the edges where a reduction or a quadrant goes wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/PortableMath.h"
// Last: it renames the C library's float maths for Bullet.
#include "engine/physics/BulletPortableMath.h"

namespace {

// Distance in floats between two values of the same sign.
long UlpsApart(float a, float b) {
  const auto ordered = [](float f) {
    int bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits < 0 ? static_cast<long>(std::numeric_limits<int>::min()) - bits : static_cast<long>(bits);
  };
  return std::labs(ordered(a) - ordered(b));
}

struct OneArgument {
  std::string name;
  std::function<float(float)> ours;
  std::function<double(double)> exact;
  float from, to;
};

TEST(PortableMath, WithinTwoUlpsOfTheExactValueOverPlaysRanges) {
  const std::vector<OneArgument> cases = {
      {"Sin", engine::Sin, [](double x) { return std::sin(x); }, -100, 100},
      {"Cos", engine::Cos, [](double x) { return std::cos(x); }, -100, 100},
      {"Tan", engine::Tan, [](double x) { return std::tan(x); }, -1.5f, 1.5f},
      {"Asin", engine::Asin, [](double x) { return std::asin(x); }, -1, 1},
      {"Acos", engine::Acos, [](double x) { return std::acos(x); }, -1, 1},
      {"Atan", engine::Atan, [](double x) { return std::atan(x); }, -50, 50},
      {"Exp", engine::Exp, [](double x) { return std::exp(x); }, -80, 80},
      {"Log", engine::Log, [](double x) { return std::log(x); }, 1e-6f, 1e6f},
      {"Exp2", engine::Exp2, [](double x) { return std::exp2(x); }, -120, 120},
      {"Log2", engine::Log2, [](double x) { return std::log2(x); }, 1e-6f, 1e6f},
      {"Cbrt", engine::Cbrt, [](double x) { return std::cbrt(x); }, -1e4f, 1e4f},
  };
  constexpr int kSteps = 20011;  // a prime, so the samples do not line up with any period
  for (const OneArgument& c : cases) {
    long worst = 0;
    for (int i = 0; i <= kSteps; ++i) {
      const float x = c.from + (c.to - c.from) * static_cast<float>(i) / kSteps;
      const float exact = static_cast<float>(c.exact(x));
      if (std::fabs(exact) < 1e-30f) continue;  // near a root, ulps say nothing
      worst = std::max(worst, UlpsApart(c.ours(x), exact));
    }
    EXPECT_LE(worst, 2) << c.name;
  }
}

TEST(PortableMath, Atan2KeepsEveryQuadrantZeroAndInfinity) {
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<std::pair<float, float>> points = {
      {1, 1},    {1, -1},   {-1, -1}, {-1, 1},   {0.0f, 1}, {-0.0f, 1}, {0.0f, -1}, {-0.0f, -1},
      {0.0f, 0.0f}, {-0.0f, 0.0f}, {0.0f, -0.0f}, {-0.0f, -0.0f}, {1, 0.0f}, {-1, 0.0f},
      {inf, 1},  {-inf, 1}, {1, inf}, {1, -inf}, {inf, inf}, {-inf, -inf}, {3e-7f, -2e5f}, {-7, 1e-9f}};
  for (auto [y, x] : points) {
    const float expected = std::atan2(y, x), ours = engine::Atan2(y, x);
    EXPECT_LE(UlpsApart(ours, expected), 1) << "atan2(" << y << ", " << x << ") = " << ours << ", not " << expected;
    EXPECT_EQ(std::signbit(ours), std::signbit(expected)) << "atan2(" << y << ", " << x << ")";
  }
}

// No angle is answered without the series, as the series itself would: the sign of zero kept.
TEST(PortableMath, SineAndCosineTogetherAndOfNoAngle) {
  for (float zero : {0.0f, -0.0f}) {
    EXPECT_EQ(engine::Sin(zero), 0.0f);
    EXPECT_EQ(std::signbit(engine::Sin(zero)), std::signbit(zero));
    EXPECT_EQ(engine::Cos(zero), 1.0f);
    EXPECT_EQ(engine::Tan(zero), 0.0f);
    EXPECT_EQ(std::signbit(engine::Tan(zero)), std::signbit(zero));
  }
  // SinCos is Sin and Cos at once, to the bit, in every quarter turn.
  for (float x : {-7.0f, -3.0f, -1.2f, -0.3f, 0.0f, -0.0f, 0.7f, 1.6f, 2.9f, 4.4f, 6.0f, 100.0f}) {
    const auto [sin, cos] = engine::SinCos(x);
    const float s = engine::Sin(x), c = engine::Cos(x);
    EXPECT_EQ(std::memcmp(&sin, &s, sizeof s), 0) << x;
    EXPECT_EQ(std::memcmp(&cos, &c, sizeof c), 0) << x;
    EXPECT_LE(UlpsApart(sin, std::sin(x)), 2) << x;
    EXPECT_LE(UlpsApart(cos, std::cos(x)), 2) << x;
  }
  // The smallest angles still go through the series and stay themselves.
  EXPECT_EQ(engine::Sin(1e-30f), 1e-30f);
  EXPECT_EQ(engine::Cos(1e-30f), 1.0f);
}

TEST(PortableMath, PowMatchesTheLibraryAndItsSpecialCases) {
  for (float x : {1e-4f, 0.3f, 0.9f, 1.0f, 1.7f, 12.0f, 1000.0f}) {
    for (float y : {-3.0f, -0.5f, 0.0f, 1.0f / 60, 0.5f, 2.4f, 60.0f}) {
      const float expected = static_cast<float>(std::pow(static_cast<double>(x), static_cast<double>(y)));
      if (std::isinf(expected) || expected == 0) continue;
      EXPECT_LE(UlpsApart(engine::Pow(x, y), expected), 2) << x << "^" << y;
    }
  }
  EXPECT_EQ(engine::Pow(-2, 3), -8);
  EXPECT_EQ(engine::Pow(-2, 2), 4);
  EXPECT_TRUE(std::isnan(engine::Pow(-2, 0.5f)));
  EXPECT_EQ(engine::Pow(0, 2), 0);
  EXPECT_EQ(engine::Pow(5, 0), 1);
}

// Bullet's powers are remembered: more pairs than it keeps, in turns, each answered as Pow would,
// zeros of either sign and NaN included.
TEST(PortableMath, BulletsRememberedPowersAreThePowersThemselves) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<std::pair<float, float>> pairs = {{0.84f, 0.02f}, {0.9f, 0.02f}, {1.0f, 0.02f},  {0.5f, 3},
                                                      {0.0f, 2},      {-0.0f, 3},    {0.84f, 0.0167f}, {nan, 1}};
  for (int round = 0; round < 3; ++round) {
    for (auto [x, y] : pairs) {
      const float remembered = engine::bullet_detail::RememberedPow(x, y), direct = engine::Pow(x, y);
      EXPECT_EQ(std::memcmp(&remembered, &direct, sizeof direct), 0) << x << "^" << y << " in round " << round;
    }
  }
}

TEST(PortableMath, OutOfDomainGivesNaNAsTheLibraryDoes) {
  EXPECT_TRUE(std::isnan(engine::Asin(1.5f)));
  EXPECT_TRUE(std::isnan(engine::Acos(-1.01f)));
  EXPECT_TRUE(std::isnan(engine::Log(-1)));
  EXPECT_TRUE(std::isnan(engine::Sin(std::numeric_limits<float>::infinity())));
  EXPECT_EQ(engine::Log2(0), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(engine::Acos(1), 0);
  EXPECT_EQ(engine::Asin(-1), static_cast<float>(-M_PI / 2));
}

}  // namespace
