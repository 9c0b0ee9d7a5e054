#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Quaternion AngleAxis(float degrees, Vector3 axis) {
  return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quaternion EulerToQuaternion(Vector3 degrees) {
  return AngleAxis(degrees.y, kVectorUp) * AngleAxis(degrees.x, kVectorRight) * AngleAxis(degrees.z, kVectorForward);
}

namespace {
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  return d >= 360.0f ? 0.0f : d;
}
}  // namespace

Vector3 QuaternionToEuler(Quaternion rotation) {
  // R = Ry * Rx * Rz; glm matrices are column-major, so m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  const float sinX = Clamp(-m[2][1], -1, 1);
  const float x = std::asin(sinX);
  float y = 0, z = 0;
  if (std::abs(sinX) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: fold the roll into the heading.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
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
  return glm::degrees(std::acos(Clamp(glm::dot(a, b), -1, 1)));
}

}  // namespace engine
