#pragma once
// Static batching: scenery that never moves and whose materials differ only in colour is merged
// into one mesh per kind of surface, each material's colour baked into the vertex colours, so it
// draws in one call where it took one per submesh.
#include "engine/core/GameObject.h"

namespace engine {

/// Merges the mesh renderers at and under root whose every material is opaque "Diffuse" without
/// a texture and which have no levels of detail (MeshLod): one new child of root per back-face setting ("StaticBatch" or "StaticBatch
/// culled", made where it saves a draw), its mesh in root's space. The merged renderers are
/// switched off; the rest stay as they were. Call once the scenery stands where it stays;
/// returns the renderers merged. A run that draws nothing merges nothing.
int CombineStatic(GameObject& root);

}  // namespace engine
