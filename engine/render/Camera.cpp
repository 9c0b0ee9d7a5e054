#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PortableMath.h"
#include "engine/render/Registry.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

// The world is left-handed with +z forward; OpenGL's eye space is right-handed looking down -z.
// Negating z in the view matrix is the single place the two meet: everything before it (meshes,
// transforms, lighting in world space) stays in engine coordinates, everything after it is GL's.
// The mirror also reverses triangle winding, which is why the renderer does not cull faces.
const Matrix4 kFlipZ = glm::scale(Matrix4(1), Vector3(1, 1, -1));

// Half the view's height and width at distance 1 along the view.
Vector2 HalfExtentAtUnitDistance(const Camera& camera) {
  const float halfHeight = Tan(glm::radians(camera.fieldOfView) * 0.5f);
  return {halfHeight * camera.aspect(), halfHeight};
}

}  // namespace

Camera::Camera() { Registry<Camera>::Add(this); }

Camera::~Camera() { Registry<Camera>::Remove(this); }

Camera* Camera::main() {
  for (Camera* c : Registry<Camera>::All()) {
    if (c->isActiveAndEnabled() && c->gameObject().CompareTag("MainCamera")) return c;
  }
  return nullptr;
}

float Camera::aspect() const { return Screen::aspect(); }

Matrix4 Camera::worldToCameraMatrix() const {
  const Matrix4 cameraToWorld = glm::translate(Matrix4(1), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(cameraToWorld);
}

Matrix4 Camera::glViewMatrix() const { return kFlipZ * worldToCameraMatrix(); }

Matrix4 Camera::glProjectionMatrix() const {
  return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 view = Vector3(worldToCameraMatrix() * Vector4(world, 1));
  const Vector2 half = HalfExtentAtUnitDistance(*this);
  // Dividing by a negative depth mirrors points behind the camera, as a projection does.
  const float z = std::abs(view.z) > 1e-6f ? view.z : 1e-6f;
  const Vector2 ndc{view.x / (z * half.x), view.y / (z * half.y)};
  return {(ndc.x + 1) * 0.5f * static_cast<float>(Screen::width), (ndc.y + 1) * 0.5f * static_cast<float>(Screen::height), view.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector2 half = HalfExtentAtUnitDistance(*this);
  const Vector2 ndc{screen.x / static_cast<float>(Screen::width) * 2 - 1, screen.y / static_cast<float>(Screen::height) * 2 - 1};
  const Vector3 view{ndc.x * half.x * screen.z, ndc.y * half.y * screen.z, screen.z};
  return transform().position() + transform().rotation() * view;
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
  const Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  const Vector3 farPoint = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1});
  return {nearPoint, Normalized(farPoint - nearPoint)};
}

}  // namespace engine
