/*
 * Turns a scene into lists of draw items for one camera. Collect empties the lists, asks each
 * active renderer for its draw call, drops those outside the frustum and hands the rest to
 * AddItems, which cuts a mesh into index ranges and joins neighbours that differ only in colour.
 * Bounds and vertex slots are cached in the mesh against its version, so code that edits a mesh
 * must raise the version, or culling and joining work from old data.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

bool InScene(const Component& c, const Scene& scene) { return c.isActiveAndEnabled() && &c.scene() == &scene; }

// Items keep a pointer to their material, so the fallback is a static that outlives them.
const Material& DefaultMaterial() {
  static const Material material("Specular");
  return material;
}

// The longest axis of the matrix's linear part: how much it can stretch a sphere's radius.
float MaxScale(const Matrix4& m) {
  return std::sqrt(std::max({glm::dot(Vector3(m[0]), Vector3(m[0])), glm::dot(Vector3(m[1]), Vector3(m[1])),
                             glm::dot(Vector3(m[2]), Vector3(m[2]))}));
}

// A submesh past the last material reuses the last one; none draws with the default.
const Material& MaterialOf(const Renderer& renderer, size_t slot) {
  const auto& materials = renderer.sharedMaterials();
  const Material* m = materials.empty() ? nullptr : materials[std::min(slot, materials.size() - 1)].get();
  return m ? *m : DefaultMaterial();
}

// The part of the range that lies inside the index list.
SubMesh Clamped(const Mesh& mesh, SubMesh range) {
  const auto total = static_cast<uint32_t>(mesh.indices.size());
  const uint32_t first = std::min(range.firstIndex, total);
  // Because first is already clamped, the subtraction cannot wrap below zero. With 10 indices, a
  // range of 6 from 8 becomes 2 from 8, and one starting at 12 becomes empty.
  return {first, std::min(range.indexCount, total - first)};
}

// The sphere and the box each leave out what the other keeps: a long stand's sphere reaches far
// past its ends, a box turned across a plane reaches past its sphere.
bool Visible(const Frustum& frustum, const DrawCall& call) {
  Mesh& mesh = *call.mesh;
  UpdateBounds(mesh);
  if (mesh.boundsRadius < 0) return false;  // no vertices
  const Vector3 centre = Vector3(call.model * Vector4(mesh.boundsCentre, 1));
  if (!frustum.Overlaps(centre, mesh.boundsRadius * MaxScale(call.model) + call.boundsPadding)) return false;
  const glm::mat3 linear(call.model);
  // Each column is one half edge of the box carried into the world, so rotation and uneven scale
  // are kept.
  const glm::mat3 halfAxes(linear[0] * mesh.boundsExtents.x, linear[1] * mesh.boundsExtents.y, linear[2] * mesh.boundsExtents.z);
  return frustum.OverlapsBox(centre, halfAxes, call.boundsPadding);
}

}  // namespace

// Gribb and Hartmann: each plane is the last row of the matrix plus or minus one of the others.
Frustum::Frustum(const Matrix4& m) {
  // GLM indexes by column first, so a row is gathered across the four columns.
  const Vector4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
  for (int axis = 0; axis < 3; ++axis) {
    const Vector4 row{m[0][axis], m[1][axis], m[2][axis], m[3][axis]};
    planes_[static_cast<size_t>(2 * axis)] = row3 + row;
    planes_[static_cast<size_t>(2 * axis + 1)] = row3 - row;
  }
  // With a normal of unit length, the dot product plus w is a distance in world units, which the
  // tests compare with radii and padding.
  for (Vector4& p : planes_) p /= glm::length(Vector3(p));
}

bool Frustum::Overlaps(Vector3 centre, float radius) const {
  return std::all_of(planes_.begin(), planes_.end(),
                     [&](const Vector4& p) { return glm::dot(Vector3(p), centre) + p.w >= -radius; });
}

bool Frustum::OverlapsBox(Vector3 centre, const glm::mat3& halfAxes, float padding) const {
  return std::all_of(planes_.begin(), planes_.end(), [&](const Vector4& p) {
    const Vector3 n(p);
    // How far the box extends from its centre along the plane's normal. An unrotated box with half
    // edges 1, 2 and 3 reaches 2 towards a plane facing along y.
    const float reach = std::abs(glm::dot(n, halfAxes[0])) + std::abs(glm::dot(n, halfAxes[1])) + std::abs(glm::dot(n, halfAxes[2]));
    return glm::dot(n, centre) + p.w >= -(reach + padding);
  });
}

void UpdateBounds(Mesh& mesh) {
  // A new mesh has both versions at 0, so the negative radius is what forces the first
  // computation.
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
  mesh.boundsExtents = (high - low) * 0.5f;
  float farthest = 0;
  for (const Vector3& p : mesh.positions) farthest = std::max(farthest, Distance(p, mesh.boundsCentre));
  mesh.boundsRadius = farthest;
}

void UpdateVertexSlots(Mesh& mesh) {
  if (mesh.slotsVersion == mesh.version) return;
  mesh.slotsVersion = mesh.version;
  mesh.vertexSlots.clear();
  // Marks a vertex no submesh has claimed yet, so real slots must stay below it.
  constexpr uint8_t kNone = 255;
  if (mesh.subMeshes.size() < 2 || mesh.subMeshes.size() >= kNone) return;
  std::vector<uint8_t>& slots = mesh.vertexSlots;
  slots.assign(mesh.positions.size(), kNone);
  for (size_t s = 0; s < mesh.subMeshes.size(); ++s) {
    const auto slot = static_cast<uint8_t>(s);
    const SubMesh range = Clamped(mesh, mesh.subMeshes[s]);
    for (uint32_t k = range.firstIndex; k < range.firstIndex + range.indexCount; ++k) {
      const uint32_t v = mesh.indices[k];
      if (v >= slots.size()) continue;  // the upload refuses such a mesh
      if (slots[v] != kNone && slots[v] != slot) {
        // A vertex holds only one slot, so a shared one rules out joining; AddItems reads the
        // empty list as that sign.
        slots.clear();
        return;
      }
      slots[v] = slot;
    }
  }
}

int RenderQueue::AddPalette(Renderer& renderer) {
  Palette& palette = palettes_.emplace_back();
  // Entry i holds the colours of submesh i, matching the numbers in vertexSlots.
  for (size_t i = 0; i < kPaletteSize; ++i) {
    const Material& m = MaterialOf(renderer, i);
    palette.color[i] = m.GetColor("_Color", Color::White());
    palette.unlit[i] = m.GetColor("_UnlitColor", Color::Black());
  }
  return static_cast<int>(palettes_.size() - 1);
}

void RenderQueue::AddItems(Renderer& renderer, const DrawCall& call, Vector3 cameraPosition) {
  Mesh& mesh = *call.mesh;
  const size_t count = std::max<size_t>(mesh.subMeshes.size(), 1);
  // Measured to the object's position, so the items of one renderer share a distance.
  const float distance = Distance(renderer.transform().position(), cameraPosition);
  UpdateVertexSlots(mesh);
  const auto rangeOf = [&](size_t i) {
    return Clamped(mesh, mesh.subMeshes.empty() ? SubMesh{0, static_cast<uint32_t>(mesh.indices.size())} : mesh.subMeshes[i]);
  };
  // Made at the first joined run and shared by later runs of the same renderer.
  int palette = -1;
  for (size_t i = 0; i < count;) {
    const Material& m = MaterialOf(renderer, i);
    SubMesh range = rangeOf(i);
    size_t next = i + 1;
    // The following submeshes join this call while they continue its indices and draw alike.
    for (; next < count && next < kPaletteSize && !mesh.vertexSlots.empty(); ++next) {
      const SubMesh more = rangeOf(next);
      // Submeshes of 36 indices from 0 and 24 from 36 become one range of 60; a third starting at
      // 72 would leave a gap and begins its own item.
      if (more.firstIndex != range.firstIndex + range.indexCount || !MaterialOf(renderer, next).DiffersOnlyInColors(m)) break;
      range.indexCount += more.indexCount;
    }
    const bool several = next - i > 1;
    if (several && palette < 0) palette = AddPalette(renderer);
    if (range.indexCount > 0) {
      auto& list = m.shader().transparent ? transparent_ : opaque_;
      list.push_back({call, &m, range.firstIndex, range.indexCount, distance, several ? palette : -1});
    }
    i = next;
  }
}

void RenderQueue::Collect(const Scene& scene, const Camera& camera) {
  opaque_.clear();
  transparent_.clear();
  palettes_.clear();
  const Vector3 eye = camera.transform().position();
  // Projection times view takes world points to clip space, so the planes come out in world space,
  // where Visible places its centres.
  const Frustum frustum(camera.glProjectionMatrix() * camera.glViewMatrix());
  DrawCall call;
  for (Renderer* r : Renderer::All()) {
    if (!InScene(*r, scene) || !camera.DrawsLayer(r->layer)) continue;
    // PrepareDraw fills the call the later checks read, and Visible dereferences the mesh, so the
    // null check precedes it.
    if (!r->PrepareDraw(camera, call) || !call.mesh || !Visible(frustum, call)) continue;
    AddItems(*r, call, eye);
  }
  // Blending needs what lies behind drawn first; opaque items keep the order of Renderer::All().
  std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

}  // namespace engine
