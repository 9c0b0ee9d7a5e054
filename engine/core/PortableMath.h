#pragma once
// Sines, arctangents, powers and logarithms computed by the game itself in plain IEEE double
// arithmetic (+, -, *, /, sqrt, floor and exact scaling by powers of two, never fused: see
// CMakeLists.txt), so they give the same bits on every CPU and with every maths library. Play runs
// on them, and Bullet is built on them too (engine/physics/BulletPortableMath.h), so that a seed
// plays the same match on a phone as on a desktop. Each is within about one unit in the last place
// of a float. What only draws may keep std::'s.
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace engine {
namespace portable_detail {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kHalfPi = 1.57079632679489661923;
// pi/2 split so that k * kHalfPiHigh is exact for every k below 2^20.
inline constexpr double kHalfPiHigh = 1.57079632673412561417;
inline constexpr double kHalfPiLow = 6.07710050650619224932e-11;
inline constexpr double kLn2 = 0.693147180559945309417;
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Taylor coefficients: term k is sign^k / (first + step * k)!, or with reciprocal set, sign^k /
// (first + step * k). Worked out by the compiler, so every build holds the same numbers.
template <int N>
constexpr std::array<double, N> Series(int first, int step, double sign, bool reciprocal) {
  std::array<double, N> c{};
  double factorial = 1;
  for (int n = 2; n <= first; ++n) factorial *= n;
  for (int k = 0; k < N; ++k) {
    const int n = first + step * k;
    if (k > 0)
      for (int m = n - step + 1; m <= n; ++m) factorial *= m;
    const double magnitude = reciprocal ? 1.0 / n : 1.0 / factorial;
    c[k] = (k % 2 && sign < 0) ? -magnitude : magnitude;
  }
  return c;
}

// Sum of c[k] * u^k by Horner's rule.
template <std::size_t N>
double Horner(const std::array<double, N>& c, double u) {
  double sum = c[N - 1];
  for (std::size_t k = N - 1; k-- > 0;) sum = c[k] + u * sum;
  return sum;
}

inline constexpr auto kSin = Series<9>(1, 2, -1, false);   // r - r^3/3! + ... r^17/17!
inline constexpr auto kCos = Series<10>(0, 2, -1, false);  // 1 - r^2/2! + ... r^18/18!
inline constexpr auto kAtan = Series<12>(1, 2, -1, true);  // t - t^3/3 + ... t^23/23
inline constexpr auto kAtanh = Series<11>(1, 2, 1, true);  // s + s^3/3 + ... s^21/21
inline constexpr auto kExp = Series<21>(0, 1, 1, false);   // 1 + z + z^2/2! + ... z^20/20!

struct SineAndCosine {
  double sin, cos;
};

// sin x and cos x together: x reduced to r in [-pi/4, pi/4] and its quarter turn.
inline SineAndCosine SinAndCos(double x) {
  // No angle at all is common (a body that cannot turn, an Euler angle left at 0); the series
  // below gives exactly this for it.
  if (x == 0) return {x, 1};
  if (!std::isfinite(x)) return {kNaN, kNaN};
  const double k = std::floor(x * (2 / kPi) + 0.5);
  const double r = (x - k * kHalfPiHigh) - k * kHalfPiLow;
  const double u = r * r;
  const double sin = r * Horner(kSin, u), cos = Horner(kCos, u);
  switch (static_cast<int>(static_cast<std::int64_t>(k) & 3)) {
    case 0: return {sin, cos};
    case 1: return {cos, -sin};
    case 2: return {-sin, -cos};
    default: return {-cos, sin};
  }
}

inline double Atan(double x) {
  double a = std::fabs(x);
  const bool inverted = a > 1;
  if (inverted) a = 1 / a;
  // atan a = 2 atan(a / (1 + sqrt(1 + a^2))), twice: the series then runs on |t| <= tan(pi/16).
  for (int i = 0; i < 2; ++i) a = a / (1 + std::sqrt(1 + a * a));
  double angle = 4 * a * Horner(kAtan, a * a);
  if (inverted) angle = kHalfPi - angle;
  return std::signbit(x) ? -angle : angle;
}

inline double Atan2(double y, double x) {
  if (std::isnan(x) || std::isnan(y)) return kNaN;
  const double towardY = std::signbit(y) ? -1 : 1;
  if (std::isinf(x) && std::isinf(y)) return towardY * (x > 0 ? kPi / 4 : 3 * kPi / 4);
  if (x == 0) return y == 0 ? (std::signbit(x) ? towardY * kPi : y) : towardY * kHalfPi;
  const double angle = Atan(y / x);
  if (!std::signbit(x)) return angle;
  return angle + towardY * kPi;
}

inline double Log2(double x) {
  if (std::isnan(x) || x < 0) return kNaN;
  if (x == 0) return -kInfinity;
  if (std::isinf(x)) return x;
  int exponent = 0;
  double m = std::frexp(x, &exponent);  // x = m * 2^exponent, m in [0.5, 1)
  if (m < 0.70710678118654752440) {
    m *= 2;
    --exponent;
  }
  // ln m = 2 atanh s, with s = (m - 1) / (m + 1) and |s| < 0.172.
  const double s = (m - 1) / (m + 1);
  return exponent + 2 * s * Horner(kAtanh, s * s) / kLn2;
}

inline double Exp2(double y) {
  if (std::isnan(y)) return kNaN;
  if (y > 1024) return kInfinity;
  if (y < -1100) return 0;
  const double whole = std::floor(y);
  return std::ldexp(Horner(kExp, (y - whole) * kLn2), static_cast<int>(whole));
}

inline double Pow(double x, double y) {
  if (y == 0 || x == 1) return 1;
  if (x < 0) {
    if (std::floor(y) != y) return kNaN;
    const double magnitude = Pow(-x, y);
    return std::fmod(std::fabs(y), 2) == 1 ? -magnitude : magnitude;
  }
  if (x == 0) return y > 0 ? 0 : kInfinity;
  return Exp2(y * Log2(x));
}

}  // namespace portable_detail

/// sin of an angle in radians.
inline float Sin(float radians) { return static_cast<float>(portable_detail::SinAndCos(radians).sin); }
/// cos of an angle in radians.
inline float Cos(float radians) { return static_cast<float>(portable_detail::SinAndCos(radians).cos); }
/// sin and cos of an angle in radians, the same as Sin and Cos for the price of one.
inline std::pair<float, float> SinCos(float radians) {
  const portable_detail::SineAndCosine both = portable_detail::SinAndCos(radians);
  return {static_cast<float>(both.sin), static_cast<float>(both.cos)};
}
/// tan of an angle in radians.
inline float Tan(float radians) {
  const portable_detail::SineAndCosine both = portable_detail::SinAndCos(radians);
  return static_cast<float>(both.sin / both.cos);
}
/// The angle in radians, -pi/2..pi/2, whose tangent is x.
inline float Atan(float x) { return static_cast<float>(portable_detail::Atan(x)); }
/// The angle in radians, -pi..pi, of the direction (x, y), as std::atan2 (zeros and infinities included).
inline float Atan2(float y, float x) { return static_cast<float>(portable_detail::Atan2(y, x)); }
/// The angle in radians, -pi/2..pi/2, whose sine is x; NaN outside [-1, 1].
inline float Asin(float x) {
  const double d = x;
  return static_cast<float>(portable_detail::Atan2(d, std::sqrt((1 - d) * (1 + d))));
}
/// The angle in radians, 0..pi, whose cosine is x; NaN outside [-1, 1].
inline float Acos(float x) {
  const double d = x;
  return static_cast<float>(portable_detail::Atan2(std::sqrt((1 - d) * (1 + d)), d));
}
/// x to the power y (a negative x takes whole powers only, else NaN).
inline float Pow(float x, float y) { return static_cast<float>(portable_detail::Pow(x, y)); }
/// e to the power x.
inline float Exp(float x) { return static_cast<float>(portable_detail::Exp2(x / portable_detail::kLn2)); }
/// Natural logarithm; NaN below zero, minus infinity at zero.
inline float Log(float x) { return static_cast<float>(portable_detail::Log2(x) * portable_detail::kLn2); }
/// 2 to the power x.
inline float Exp2(float x) { return static_cast<float>(portable_detail::Exp2(x)); }
/// Logarithm to base 2; NaN below zero, minus infinity at zero.
inline float Log2(float x) { return static_cast<float>(portable_detail::Log2(x)); }
/// Cube root, of either sign.
inline float Cbrt(float x) {
  if (x == 0 || !std::isfinite(x)) return x;
  const double root = portable_detail::Exp2(portable_detail::Log2(std::fabs(x)) / 3);
  return static_cast<float>(std::signbit(x) ? -root : root);
}

}  // namespace engine
