#pragma once
// Vector types and rotation helpers. y is up, x right, z forward; a positive angle about y
// turns +z toward +x. Euler angles are degrees, applied z, then x, then y.
#include <cstring>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// RGBA colour, each component 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
  bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

inline constexpr Vector3 kVectorUp{0, 1, 0};
inline constexpr Vector3 kVectorRight{1, 0, 0};
inline constexpr Vector3 kVectorForward{0, 0, 1};
inline constexpr Quaternion kIdentity{1, 0, 0, 0};

/// One of the three axes of a frame; its value indexes a Vector3.
enum class Axis { X, Y, Z };

/// Whether two values hold the same bits, as an answer remembered from them needs: 0 and -0
/// differ, and a NaN is the same as itself.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// Rotation from Euler angles in degrees (z, then x, then y).
Quaternion EulerToQuaternion(Vector3 degrees);
/// Euler angles in degrees of a rotation, each in [0, 360).
Vector3 QuaternionToEuler(Quaternion rotation);
/// QuaternionToEuler(rotation).y, the turn about the vertical, without the other two angles.
float HeadingDegrees(Quaternion rotation);
/// The rotation whose +z points along forward and whose +y is as close to up as it can be.
/// A zero forward gives the identity.
Quaternion LookRotation(Vector3 forward, Vector3 up = kVectorUp);
/// A rotation of degrees about an axis.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// Length of a − b.
float Distance(Vector3 a, Vector3 b);
/// v scaled to length 1, or zero when it is (nearly) zero.
Vector3 Normalized(Vector3 v);
/// Moves from a toward b by t (not clamped).
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
/// t limited to [lo, hi].
inline float Clamp(float t, float lo, float hi) { return t < lo ? lo : (t > hi ? hi : t); }
inline float Clamp01(float t) { return Clamp(t, 0, 1); }
/// The angle in degrees between two directions, 0..180.
float Angle(Vector3 from, Vector3 to);
/// The angle in degrees, 0..360, that a unit rotation turns about its axis.
float RotationAngle(Quaternion rotation);
/// Moves from unit rotation a toward b along the shorter arc by t (0..1).
Quaternion Slerp(Quaternion a, Quaternion b, float t);

}  // namespace engine
