/*
 * Walks the tree under a root, picks the renderers whose look can live entirely in vertex data,
 * and writes their geometry into at most two new meshes. Append does the moving: positions and
 * normals go into root's space, and material colours are multiplied into the vertex colours.
 * Sources are switched off only after their replacement exists, and a group that already costs a
 * single draw is left alone.
 */
#include "engine/render/StaticBatch.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLod.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Diffuse draws _Color × _MainTex × vertex colour lit; with no texture the colour can move into
// the vertices and the materials become one.
bool Bakeable(const Material* m) {
  return m && m->shader().kind == ShaderKind::Diffuse && !m->shader().transparent && !m->mainTexture();
}

// A renderer with levels of detail chooses its mesh per camera, which a merged mesh cannot.
bool Mergeable(MeshRenderer& r, const MeshFilter* filter) {
  // A mesh with bone indices is left out, since its vertices follow bones that a single matrix
  // can't stand for.
  if (!r.isActiveAndEnabled() || !filter || !filter->mesh || !filter->mesh->boneIndices.empty()) return false;
  if (r.gameObject().GetComponent<MeshLod>()) return false;
  const auto& materials = r.sharedMaterials();
  // all_of is true for an empty list, hence the separate check; Append also relies on at least one
  // material.
  return !materials.empty() && std::all_of(materials.begin(), materials.end(), [](const auto& m) { return Bakeable(m.get()); });
}

void CollectMergeable(Transform& t, std::vector<MeshRenderer*>& out) {
  auto* renderer = t.gameObject().GetComponent<MeshRenderer>();
  if (renderer && Mergeable(*renderer, t.gameObject().GetComponent<MeshFilter>())) out.push_back(renderer);
  for (Transform* child : t.children()) CollectMergeable(*child, out);
}

// Appends the source mesh, placed by toRoot, with each submesh's material colour baked in.
void Append(Mesh& into, const Mesh& from, const Matrix4& toRoot, const std::vector<std::shared_ptr<Material>>& materials) {
  const auto base = static_cast<uint32_t>(into.positions.size());
  // The inverse transpose keeps normals perpendicular to their surfaces under uneven scale.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(toRoot)));
  std::vector<Color> tint(from.positions.size(), Color::White());
  const size_t slots = std::max<size_t>(from.subMeshes.size(), 1);
  for (size_t i = 0; i < slots; ++i) {
    const SubMesh range = from.subMeshes.empty() ? SubMesh{0, static_cast<uint32_t>(from.indices.size())} : from.subMeshes[i];
    // Slots past the last material reuse it: with 3 submeshes and 2 materials, slot 2 takes
    // material 1.
    const Color c = materials[std::min(i, materials.size() - 1)]->GetColor("_Color", Color::White());
    const uint32_t end = std::min<uint32_t>(range.firstIndex + range.indexCount, static_cast<uint32_t>(from.indices.size()));
    for (uint32_t k = range.firstIndex; k < end; ++k) {
      if (from.indices[k] < tint.size()) tint[from.indices[k]] = c;
    }
  }
  for (size_t v = 0; v < from.positions.size(); ++v) {
    into.positions.push_back(Vector3(toRoot * Vector4(from.positions[v], 1)));
    into.normals.push_back(v < from.normals.size() ? Normalized(normalMatrix * from.normals[v]) : kVectorUp);
    into.uvs.push_back(v < from.uvs.size() ? from.uvs[v] : Vector2(0));
    const Color own = v < from.colors.size() ? from.colors[v] : Color::White();
    into.colors.push_back({own.r * tint[v].r, own.g * tint[v].g, own.b * tint[v].b, own.a * tint[v].a});
  }
  // Indices shift past the vertices already there: with base 24, index 3 becomes 27.
  for (uint32_t index : from.indices) into.indices.push_back(base + index);
}

}  // namespace

int CombineStatic(GameObject& root) {
  if (!Engine::ComputesUnseen()) return 0;  // the batch only changes the picture
  std::vector<MeshRenderer*> renderers;
  CollectMergeable(root.transform(), renderers);
  const Matrix4& worldToRoot = root.transform().worldToLocalMatrix();
  int merged = 0;
  // Back-face culling is a setting of the whole mesh, so the two kinds can't share one.
  for (const bool culled : {false, true}) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = culled ? "StaticBatch culled" : "StaticBatch";
    mesh->cullBackFaces = culled;
    std::vector<MeshRenderer*> taken;
    size_t draws = 0;
    for (MeshRenderer* r : renderers) {
      const Mesh& from = *r->gameObject().GetComponent<MeshFilter>()->mesh;
      if (from.cullBackFaces != culled) continue;
      Append(*mesh, from, worldToRoot * r->transform().localToWorldMatrix(), r->sharedMaterials());
      taken.push_back(r);
      draws += std::max<size_t>(from.subMeshes.size(), 1);
    }
    // Counts submeshes, not renderers: one mesh with 3 submeshes is worth merging, one with a
    // single submesh isn't.
    if (draws < 2) continue;  // already one draw
    mesh->subMeshes = {{0, static_cast<uint32_t>(mesh->indices.size())}};
    GameObject& batch = root.scene().CreateGameObject(mesh->name, &root.transform());
    batch.AddComponent<MeshFilter>(mesh);
    batch.AddComponent<MeshRenderer>().SetSharedMaterial(std::make_shared<Material>("Diffuse"));
    // Left on, the sources would be drawn a second time along with the batch.
    for (MeshRenderer* r : taken) r->SetEnabled(false);
    merged += static_cast<int>(taken.size());
  }
  return merged;
}

}  // namespace engine
