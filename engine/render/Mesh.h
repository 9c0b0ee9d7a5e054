#pragma once
// Triangle meshes as plain data: built by code (primitives, generated models) and uploaded to the
// GPU by the renderer on first draw. Headless runs keep the data and never upload.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A range of the index list drawn with one material (material slot = submesh index).
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct Mesh {
  std::string name;
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;
  /// Per vertex colour multiplier (optional; empty means white).
  std::vector<Color> colors;
  /// For skinned meshes: per vertex, the index of the one bone that moves it (rigid skinning).
  std::vector<uint8_t> boneIndices;
  /// For skinned meshes: bone names in the order boneIndices refer to.
  std::vector<std::string> boneNames;
  std::vector<uint32_t> indices;
  std::vector<SubMesh> subMeshes;

  /// Back faces are never seen (a closed surface, or one only ever seen from its front), so the
  /// renderer skips them. Front faces wind counter-clockwise as seen on screen.
  bool cullBackFaces = false;

  /// Bumped by code that edits the data, so the GPU copy is refreshed.
  uint32_t version = 0;
  /// The positions' bounding box (centre and half size) and the sphere about the same centre
  /// that holds them, for culling and levels of detail: kept by the renderer (UpdateBounds),
  /// valid while boundsVersion equals version.
  Vector3 boundsCentre{0};
  Vector3 boundsExtents{0};
  float boundsRadius = -1;
  uint32_t boundsVersion = 0;
  /// The submesh each vertex belongs to, so that neighbouring submeshes can be drawn in one call
  /// with a colour each: kept by the renderer (UpdateVertexSlots), valid while slotsVersion
  /// equals version; empty when there is one submesh or a vertex belongs to two.
  std::vector<uint8_t> vertexSlots;
  uint32_t slotsVersion = ~0u;
  /// Renderer-owned GPU handle; opaque to everyone else.
  std::shared_ptr<void> gpu;
};

}  // namespace engine
