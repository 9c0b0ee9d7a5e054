#pragma once
// Primitive meshes built by code: cube, sphere, cylinder, capsule, quad, plane, the blob shadow
// and the selection marker. Each returns a new mesh the caller owns (shared, never cached).
//
// Conventions shared by every generated mesh (primitives and models alike):
// - Units are metres, y up, x right, z forward.
// - Winding: front faces are counter-clockwise as seen from outside on the game's left-handed
//   screen (x right, y up, z forward). In raw coordinates that is clockwise about the outward
//   normal: for a triangle (a, b, c), cross(b - a, c - a) points inward, opposite the normals.
//   A renderer that mirrors z into OpenGL's right-handed space draws them with the default
//   glFrontFace(GL_CCW) and back-face culling on.
// - Normals are unit length and point outward; flat parts face +y unless stated.
// - Submeshes are material slots laid out back to back and together cover every index once.
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

/// Axis-aligned cube of edge `size` centred on the origin; uvs 0..1 on each face.
std::shared_ptr<Mesh> BuildCube(float size = 1);
/// Sphere of `radius` about the origin, `segments` around and segments / 2 rings;
/// uvs: u longitude, v from the bottom pole (0) to the top (1), see SphereDirectionFromUv.
std::shared_ptr<Mesh> BuildSphere(float radius = 0.5f, int segments = 16);
/// Direction from the centre of a BuildSphere mesh of the vertex with this uv (unit length).
Vector3 SphereDirectionFromUv(Vector2 uv);
/// Closed cylinder along y centred on the origin, `height` tall, with flat caps; uvs around and up.
std::shared_ptr<Mesh> BuildCylinder(float radius = 0.5f, float height = 1, int segments = 16);
/// Capsule along y centred on the origin; `height` is the total length, caps included (at least
/// 2 × radius), as capsule colliders measure it.
std::shared_ptr<Mesh> BuildCapsule(float radius = 0.5f, float height = 2, int segments = 16);
/// Quad in the xy plane centred on the origin, facing -z (toward a camera looking along +z);
/// uvs 0..1 with (0, 0) at the bottom left.
std::shared_ptr<Mesh> BuildQuad(float width = 1, float height = 1);
/// Flat plane in the xz plane centred on the origin, facing +y, cut into divisions × divisions
/// cells; uvs 0..1 from -x,-z to +x,+z.
std::shared_ptr<Mesh> BuildPlane(float sizeX = 1, float sizeZ = 1, int divisions = 1);
/// Blob shadow: a disc in the xz plane facing +y; vertex alpha 1 at the centre falling to 0 at
/// the rim (colours are white, tint with the material).
std::shared_ptr<Mesh> BuildBlobShadow(float radius = 0.5f, int segments = 24);
/// Selection marker under the controlled player: a flat ring in the xz plane facing +y with an
/// arrow outside it pointing along +z. Slot 0 is the ring, slot 1 the arrow.
std::shared_ptr<Mesh> BuildSelectionMarker(float innerRadius = 0.45f, float outerRadius = 0.55f,
                                           float arrowLength = 0.35f, int segments = 32);

}  // namespace engine
