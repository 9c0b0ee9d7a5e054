#pragma once
// Accumulates vertices and triangles for the model builders, one index list per material slot,
// and lays the slots out in order as the mesh's submeshes when finished.
//
// Winding: callers pass every triangle counter-clockwise about its outward normal by the
// right-hand rule (cross(b - a, c - a) points outward). The builder stores it reversed, which is
// counter-clockwise as seen from outside on the game's left-handed screen (x right, y up,
// z forward) and stays counter-clockwise once the renderer mirrors z into OpenGL's space.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

/// The uv of vertices outside any textured area (the kit shader prints nothing there).
inline constexpr Vector2 kNoUv{-1, -1};

/// One cross-section of a loft: an ellipse centred on `centre` with radii along the loft's two
/// section axes. Both radii 0 make a pole that closes the loft.
struct LoftSection {
  Vector3 centre;
  float radiusU = 0;
  float radiusV = 0;
};

class MeshBuilder {
 public:
  /// A builder for a mesh with slotCount material slots (at least one).
  MeshBuilder(std::string name, size_t slotCount);

  /// Material slot that following triangles go to.
  void SetSlot(size_t slot) { slot_ = slot; }
  /// Bone index given to following vertices (skinned meshes only).
  void SetBone(uint8_t bone) { bone_ = bone; }
  /// Colour given to following vertices; any colour other than white makes the mesh keep colours.
  void SetColor(Color color);

  /// Adds one vertex and returns its index.
  uint32_t AddVertex(Vector3 position, Vector3 normal, Vector2 uv = kNoUv);
  /// Adds a triangle given counter-clockwise about its outward normal (right-hand rule).
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  /// Adds the quad a-b-c-d, given counter-clockwise about its outward normal.
  void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);

  /// A flat rectangle from corner along edgeU and edgeV; it faces cross(edgeU, edgeV).
  /// uvs run from uvMin at the corner to uvMax at the far corner.
  void AddRect(Vector3 corner, Vector3 edgeU, Vector3 edgeV, Vector2 uvMin = kNoUv, Vector2 uvMax = kNoUv);
  /// The same rectangle facing both ways (nets, thin panels seen from either side); both faces
  /// share the uvs at each corner.
  void AddDoubleSidedRect(Vector3 corner, Vector3 edgeU, Vector3 edgeV, Vector2 uvMin, Vector2 uvMax);
  /// A flat rectangle spanned by two edges from corner, turned to face `facing`; no uvs.
  void AddRectFacing(Vector3 corner, Vector3 edgeA, Vector3 edgeB, Vector3 facing);
  /// An axis-aligned box with flat faces; uvs 0..1 on every face when withUvs.
  void AddBox(Vector3 centre, Vector3 halfSize, bool withUvs = false);
  /// A smooth tube through the sections, each an ellipse spanned by axisU and axisV, with
  /// `sides` vertices around (plus a seam column so uvs can wrap). Outward faces whichever way
  /// the sections run. uvs: u around (0..1 from axisU toward axisV), v along (0..1) when withUvs.
  void AddLoft(const std::vector<LoftSection>& sections, Vector3 axisU, Vector3 axisV, int sides,
               bool withUvs = false);
  /// An ellipsoid (or its cap when maxDegrees < 180) about `pole`: rings from the pole down to
  /// maxDegrees from it, radii along axisU, axisV and the pole axis.
  void AddEllipsoid(Vector3 centre, Vector3 poleAxis, Vector3 axisU, Vector3 radii, int sides, int rings,
                    float maxDegrees = 180, bool withUvs = false);
  /// A closed cylinder from a to b with flat end caps.
  void AddCylinder(Vector3 a, Vector3 b, float radius, int sides);
  /// A flat disc (triangle fan) facing `normal`; rim vertices get rimColor, the centre the
  /// builder's colour. uvs map the disc into 0..1 when withUvs.
  void AddDisc(Vector3 centre, Vector3 normal, float radius, int sides, Color rimColor, bool withUvs = false);

  /// A flat ring sector in the xz plane at height centre.y facing +y, from startDegrees to
  /// endDegrees measured from +x toward +z; uvs: u along the arc 0..1, v inner (0) to outer (1).
  void AddFlatArc(Vector3 centre, float innerRadius, float outerRadius, float startDegrees, float endDegrees,
                  int segments);
  /// A flat strip in the xz plane at height from.y facing +y, `width` wide, from `from` to `to`.
  void AddFlatStrip(Vector3 from, Vector3 to, float width);

  /// The finished mesh; boneNames non-empty makes it skinned. The builder is left empty.
  std::shared_ptr<Mesh> Finish(std::vector<std::string> boneNames = {});

 private:
  void AddRectSide(Vector3 corner, Vector3 edgeU, Vector3 edgeV, Vector2 uvMin, Vector2 uvMax, bool back);

  std::string name_;
  std::vector<std::vector<uint32_t>> slots_;
  size_t slot_ = 0;
  uint8_t bone_ = 0;
  Color color_ = Color::White();
  bool hasColors_ = false;
  std::vector<Vector3> positions_;
  std::vector<Vector3> normals_;
  std::vector<Vector2> uvs_;
  std::vector<Color> colors_;
  std::vector<uint8_t> bones_;
};

/// Two unit vectors perpendicular to axis and to each other, with cross(u, v) along axis.
void PerpendicularAxes(Vector3 axis, Vector3& u, Vector3& v);

}  // namespace engine
