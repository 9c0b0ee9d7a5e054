#include "engine/core/Math.h"

#include <cmath>
#include <limits>

#include "engine/core/PortableMath.h"

namespace engine {

namespace {
// A turn about an axis of length 1, which Normalized leaves as it is (the frame's own axes).
Quaternion TurnAboutUnitAxis(float degrees, Vector3 axis) {
  // Half the angle's sine and cosine, computed the same on every CPU (engine/core/PortableMath.h).
  const auto [sin, cos] = SinCos(glm::radians(degrees) * 0.5f);
  const Vector3 v = axis * sin;
  return {cos, v.x, v.y, v.z};
}
}  // namespace

Quaternion AngleAxis(float degrees, Vector3 axis) { return TurnAboutUnitAxis(degrees, Normalized(axis)); }

Quaternion EulerToQuaternion(Vector3 degrees) {
  return TurnAboutUnitAxis(degrees.y, kVectorUp) * TurnAboutUnitAxis(degrees.x, kVectorRight) *
         TurnAboutUnitAxis(degrees.z, kVectorForward);
}

namespace {
float Wrap360(float degrees) {
  // fmod leaves an angle inside one turn as it is, to the bit: angles from an arctangent are.
  float d = std::abs(degrees) < 360.0f ? degrees : std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  return d >= 360.0f ? 0.0f : d;
}

// R = Ry * Rx * Rz; glm matrices are column-major, so m[col][row].
glm::mat3 EulerMatrix(Quaternion rotation) { return glm::mat3_cast(glm::normalize(rotation)); }
float SinPitch(const glm::mat3& m) { return Clamp(-m[2][1], -1, 1); }
bool LooksStraightUpOrDown(float sinX) { return !(std::abs(sinX) < 0.9999f); }
// Looking straight up or down, the roll is folded into the heading.
float HeadingRadians(const glm::mat3& m, float sinX) {
  return LooksStraightUpOrDown(sinX) ? Atan2(-m[0][2], m[0][0]) : Atan2(m[2][0], m[2][2]);
}
}  // namespace

Vector3 QuaternionToEuler(Quaternion rotation) {
  const glm::mat3 m = EulerMatrix(rotation);
  const float sinX = SinPitch(m);
  const float x = Asin(sinX);
  const float y = HeadingRadians(m, sinX);
  const float z = LooksStraightUpOrDown(sinX) ? 0.0f : Atan2(m[0][1], m[1][1]);
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

float HeadingDegrees(Quaternion rotation) {
  const glm::mat3 m = EulerMatrix(rotation);
  return Wrap360(glm::degrees(HeadingRadians(m, SinPitch(m))));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = Normalized(forward);
  if (f == Vector3(0)) return kIdentity;
  Vector3 r = glm::cross(up, f);
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::abs(f.y) < 0.99f ? kVectorUp : kVectorForward, f);
  r = glm::normalize(r);
  const Vector3 u = glm::cross(f, r);
  return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }

Vector3 Normalized(Vector3 v) {
  const float len = glm::length(v);
  return len > 1e-6f ? v / len : Vector3(0);
}

float Angle(Vector3 from, Vector3 to) {
  const Vector3 a = Normalized(from), b = Normalized(to);
  if (a == Vector3(0) || b == Vector3(0)) return 0;
  return glm::degrees(Acos(Clamp(glm::dot(a, b), -1, 1)));
}

float RotationAngle(Quaternion rotation) {
  // Near no turn the arcsine of the axis part is the precise one.
  const float w = rotation.w;
  if (std::abs(w) > 0.877582561890372716f) {
    return glm::degrees(Asin(std::sqrt(rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z)) * 2);
  }
  return glm::degrees(Acos(w) * 2);
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
  float cosTheta = glm::dot(a, b);
  if (cosTheta < 0) {
    b = -b;
    cosTheta = -cosTheta;
  }
  // Nearly the same rotation: a straight blend avoids dividing by a vanishing sine.
  if (cosTheta > 1 - std::numeric_limits<float>::epsilon()) return glm::mix(a, b, t);
  const float angle = Acos(cosTheta);
  return (Sin((1 - t) * angle) * a + Sin(t * angle) * b) / Sin(angle);
}

}  // namespace engine
