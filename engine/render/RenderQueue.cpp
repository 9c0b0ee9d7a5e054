#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

bool InScene(const Component& c, const Scene& scene) { return c.isActiveAndEnabled() && &c.scene() == &scene; }

const Material& DefaultMaterial() {
  static const Material material("Specular");
  return material;
}

// The longest axis of the matrix's linear part: how much it can stretch a sphere's radius.
float MaxScale(const Matrix4& m) {
  return std::sqrt(std::max({glm::dot(Vector3(m[0]), Vector3(m[0])), glm::dot(Vector3(m[1]), Vector3(m[1])),
                             glm::dot(Vector3(m[2]), Vector3(m[2]))}));
}

bool Visible(const Frustum& frustum, const DrawCall& call) {
  Mesh& mesh = *call.mesh;
  UpdateBounds(mesh);
  if (mesh.boundsRadius < 0) return false;  // no vertices
  const Vector3 centre = Vector3(call.model * Vector4(mesh.boundsCentre, 1));
  return frustum.Overlaps(centre, mesh.boundsRadius * MaxScale(call.model) + call.boundsPadding);
}

}  // namespace

// Gribb and Hartmann: each plane is the last row of the matrix plus or minus one of the others.
Frustum::Frustum(const Matrix4& m) {
  const Vector4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
  for (int axis = 0; axis < 3; ++axis) {
    const Vector4 row{m[0][axis], m[1][axis], m[2][axis], m[3][axis]};
    planes_[static_cast<size_t>(2 * axis)] = row3 + row;
    planes_[static_cast<size_t>(2 * axis + 1)] = row3 - row;
  }
  for (Vector4& p : planes_) p /= glm::length(Vector3(p));
}

bool Frustum::Overlaps(Vector3 centre, float radius) const {
  return std::all_of(planes_.begin(), planes_.end(),
                     [&](const Vector4& p) { return glm::dot(Vector3(p), centre) + p.w >= -radius; });
}

void UpdateBounds(Mesh& mesh) {
  if (mesh.boundsVersion == mesh.version && mesh.boundsRadius >= 0) return;
  mesh.boundsVersion = mesh.version;
  mesh.boundsRadius = -1;
  if (mesh.positions.empty()) return;
  Vector3 low = mesh.positions.front(), high = low;
  for (const Vector3& p : mesh.positions) {
    low = glm::min(low, p);
    high = glm::max(high, p);
  }
  mesh.boundsCentre = (low + high) * 0.5f;
  float farthest = 0;
  for (const Vector3& p : mesh.positions) farthest = std::max(farthest, Distance(p, mesh.boundsCentre));
  mesh.boundsRadius = farthest;
}

void RenderQueue::AddItems(Renderer& renderer, const DrawCall& call, Vector3 cameraPosition) {
  const auto& materials = renderer.sharedMaterials();
  const auto& subMeshes = call.mesh->subMeshes;
  const size_t count = std::max<size_t>(subMeshes.size(), 1);
  const auto indexTotal = static_cast<uint32_t>(call.mesh->indices.size());
  const float distance = Distance(renderer.transform().position(), cameraPosition);
  for (size_t i = 0; i < count; ++i) {
    const SubMesh range = subMeshes.empty() ? SubMesh{0, indexTotal} : subMeshes[i];
    const uint32_t first = std::min(range.firstIndex, indexTotal);
    const uint32_t n = std::min(range.indexCount, indexTotal - first);
    if (n == 0) continue;
    // A submesh past the last material reuses the last one.
    const Material* m = materials.empty() ? &DefaultMaterial() : materials[std::min(i, materials.size() - 1)].get();
    if (!m) m = &DefaultMaterial();
    auto& list = m->shader().transparent ? transparent_ : opaque_;
    list.push_back({call, m, first, n, distance});
  }
}

void RenderQueue::Collect(const Scene& scene, const Camera& camera) {
  opaque_.clear();
  transparent_.clear();
  const Vector3 eye = camera.transform().position();
  const Frustum frustum(camera.glProjectionMatrix() * camera.glViewMatrix());
  DrawCall call;
  for (Renderer* r : Renderer::All()) {
    if (!InScene(*r, scene) || !camera.DrawsLayer(r->layer)) continue;
    if (!r->PrepareDraw(camera, call) || !call.mesh || !Visible(frustum, call)) continue;
    AddItems(*r, call, eye);
  }
  std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

}  // namespace engine
