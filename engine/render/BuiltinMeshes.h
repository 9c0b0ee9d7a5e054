#pragma once
// Small meshes the render components share.
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

/// A 1×1 quad in the xy plane centred on the origin, normal -z (towards a camera looking along
/// +z), uv (0, 0) at its bottom-left. Shared; lives for the whole run.
const std::shared_ptr<Mesh>& UnitQuadMesh();

}  // namespace engine
