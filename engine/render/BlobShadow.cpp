/*
 * Lays the shared unit quad flat at groundHeight beneath the object, in black whose alpha is
 * worked out again from the object's height at each draw.
 */
#include "engine/render/BlobShadow.h"

#include "engine/core/GameObject.h"
#include "engine/render/BuiltinMeshes.h"

namespace engine {
namespace {
// Lifted a little off the ground so the disc never fights the pitch for depth.
constexpr float kLift = 0.02f;
}  // namespace

BlobShadow::BlobShadow() { SetSharedMaterial(std::make_shared<Material>("Particles/Soft")); }

float BlobShadow::currentOpacity() const {
  const float height = transform().position().y - groundHeight;
  // At the defaults, 3 units up gives 1 - 3/6 = 0.5, so the opacity is 0.55 * 0.5 = 0.275.
  const float fade = fadeHeight > 0 ? Clamp01(1 - height / fadeHeight) : 1;
  return Clamp01(opacity) * fade;
}

bool BlobShadow::PrepareDraw(const Camera& /*camera*/, DrawCall& out) {
  Material* m = material();
  const float alpha = currentOpacity();
  if (!m || alpha <= 0 || radius <= 0) return false;
  m->SetColor({0, 0, 0, alpha});
  const Vector3 p = transform().position();
  const Matrix4 flat = glm::rotate(Matrix4(1), glm::radians(90.0f), kVectorRight);
  // The scale applies first, while the quad still lies in xy, then the turn, then the move.
  out = {UnitQuadMesh().get(),
         glm::translate(Matrix4(1), {p.x, groundHeight + kLift, p.z}) * flat * glm::scale(Matrix4(1), Vector3(radius * 2, radius * 2, 1))};
  return true;
}

}  // namespace engine
