/*
 * Assembles the field player's and the goalkeeper's meshes from lofts, ellipsoids and boxes placed
 * in rest-pose coordinates. BuildHumanoid passes one BodyBuilder through the torso, head, arm and
 * leg steps; these name a bone and a kit slot with Part, and the shapes that follow take both
 * until the next Part. The two bodies share this path and differ in name and BodyStyle. The bone
 * lookup ties it together: its indices go into the vertices, match the bone names given to the
 * mesh, and lead from a bone to its parent when rest positions are summed.
 */
#include "engine/render/models/HumanoidModel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/models/MeshBuilder.h"

namespace engine {

namespace {

constexpr int kLimbSides = 8;
constexpr int kTorsoSides = 10;
constexpr Vector3 kAxisZ{0, 0, 1};

// A horizontal ellipse of a body part: height, half widths along x and z, forward shift.
struct Ring {
  float y;
  float rx;
  float rz;
  float z = 0;
};

// The chest's shape; the number panel follows it.
const std::vector<Ring> kChest = {{1.17f, 0, 0},          {1.18f, 0.166f, 0.111f}, {1.30f, 0.175f, 0.118f},
                                  {1.42f, 0.19f, 0.12f},  {1.48f, 0.17f, 0.105f},  {1.52f, 0.09f, 0.07f},
                                  {1.535f, 0, 0}};

struct BodyStyle {
  bool longSleeves = false;
  Vector3 handRadii{0.028f, 0.045f, 0.065f};  // x, z, y
  size_t handSlot = kKitSkin;
};

class BodyBuilder {
 public:
  explicit BodyBuilder(std::string name) : b_(std::move(name), kKitSlotCount) {}

  // The bone has to be in the rig: the index is narrowed to uint8_t, so the -1 of an unknown name
  // would be stored as 255.
  void Part(std::string_view bone, size_t slot) {
    b_.SetBone(static_cast<uint8_t>(HumanoidBoneIndex(bone)));
    b_.SetSlot(slot);
  }

  // A vertical loft through rings centred on x.
  void Column(float x, const std::vector<Ring>& rings, int sides = kLimbSides) {
    std::vector<LoftSection> sections;
    // A ring with both half widths 0 becomes a pole, which closes that end of the column; a column
    // that starts or ends on a wider ring stays open there.
    for (const Ring& r : rings) sections.push_back({{x, r.y, r.z}, r.rx, r.rz});
    b_.AddLoft(sections, kVectorRight, kAxisZ, sides);
  }

  // For shapes other than columns; they still take the bone and slot of the last Part.
  MeshBuilder& Raw() { return b_; }

  std::shared_ptr<Mesh> Finish() {
    std::vector<std::string> names;
    // Rig order, because the vertices hold indices from HumanoidBoneIndex into this same order.
    for (const HumanoidBone& bone : kHumanoidBones) names.emplace_back(bone.name);
    std::shared_ptr<Mesh> mesh = b_.Finish(std::move(names));
    mesh->cullBackFaces = true;  // closed body parts
    return mesh;
  }

 private:
  MeshBuilder b_;
};

// Half widths of the chest at height y, interpolated between its rings.
Vector2 ChestRadiiAt(float y) {
  for (size_t i = 1; i < kChest.size(); ++i) {
    // The first ring at or above y ends the segment. For y = 1.21 that is the ring at 1.30, with
    // 1.18 below it: t = 0.03 / 0.12 = 0.25, giving half widths of about 0.168 and 0.113.
    if (y > kChest[i].y) continue;
    const Ring& lo = kChest[i - 1];
    const Ring& hi = kChest[i];
    const float t = (y - lo.y) / (hi.y - lo.y);
    return {lo.rx + (hi.rx - lo.rx) * t, lo.rz + (hi.rz - lo.rz) * t};
  }
  return {kChest.back().rx, kChest.back().rz};
}

// The printable panel: a grid hugging the elliptical back a few millimetres behind it.
void AddNumberPanel(MeshBuilder& b) {
  constexpr int kColumns = 4;
  constexpr int kRows = 3;
  constexpr float kGap = 0.006f;
  const NumberPanel& panel = kNumberPanel;
  std::vector<uint32_t> grid;
  for (int r = 0; r <= kRows; ++r) {
    for (int c = 0; c <= kColumns; ++c) {
      const Vector2 uv{static_cast<float>(c) / kColumns, static_cast<float>(r) / kRows};
      const float y = panel.bottom + (panel.top - panel.bottom) * uv.y;
      const float x = panel.halfWidth * (2 * uv.x - 1);
      const Vector2 radii = ChestRadiiAt(y);
      // Solves the ellipse equation for z on the back half: x = 0 gives the full -radii.y. The max
      // keeps the square root real should x reach past the chest's half width.
      const float z = -radii.y * std::sqrt(std::max(0.0f, 1 - (x * x) / (radii.x * radii.x)));
      // The gradient of the ellipse equation, which is perpendicular to the surface; AddVertex
      // brings it to unit length.
      const Vector3 normal{x / (radii.x * radii.x), 0, z / (radii.y * radii.y)};
      grid.push_back(b.AddVertex({x, y, z - kGap}, normal, uv));
    }
  }
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      // A row holds kColumns + 1 = 5 vertices, so the vertex above index 6 is 11.
      const uint32_t a = grid[r * (kColumns + 1) + c];
      const uint32_t above = grid[(r + 1) * (kColumns + 1) + c];
      b.AddQuad(a, above, above + 1, a + 1);  // up then across faces -z
    }
  }
}

// Neighbouring parts follow different bones, so they overlap in height to keep a bend from opening
// a gap at once: the shorts reach up to 1.01 while the shirt starts at 0.91, and the shirt's lower
// part ends at 1.24 while the chest starts at 1.17.
void AddTorso(BodyBuilder& body) {
  body.Part("Bip001", kKitShorts);
  body.Column(0, {{0.79f, 0, 0}, {0.80f, 0.15f, 0.10f}, {0.86f, 0.165f, 0.11f}, {0.96f, 0.16f, 0.105f},
                  {1.00f, 0.15f, 0.10f}, {1.01f, 0, 0}},
              kTorsoSides);
  body.Part("Bip001 Spine", kKitShirt);
  body.Column(0, {{0.91f, 0, 0}, {0.92f, 0.168f, 0.113f}, {1.05f, 0.165f, 0.11f}, {1.22f, 0.168f, 0.112f},
                  {1.24f, 0, 0}},
              kTorsoSides);
  body.Part("Bip001 Spine1", kKitShirt);
  body.Column(0, kChest, kTorsoSides);
  // Has to come before the next Part, so that the panel follows the chest's bone and lands in the
  // shirt slot.
  AddNumberPanel(body.Raw());
  body.Part("Bip001 Spine1", kKitDetails);
  // The collar is open below, which stays hidden because that ring lies inside the chest: 0.08
  // against about 0.14 at this height.
  body.Column(0, {{1.495f, 0.08f, 0.07f}, {1.55f, 0.065f, 0.058f}, {1.555f, 0, 0}});
}

void AddHead(BodyBuilder& body) {
  body.Part("Bip001 Neck", kKitSkin);
  // Both ends are open, the lower one inside the chest and the upper one inside the head, whose
  // ellipsoid reaches down to about 1.60.
  body.Column(0, {{1.50f, 0.05f, 0.05f}, {1.64f, 0.048f, 0.048f}});
  body.Part("Bip001 Head", kKitSkin);
  MeshBuilder& b = body.Raw();
  const Vector3 centre{0, 1.705f, 0.005f};
  b.AddEllipsoid(centre, kVectorUp, kVectorRight, {0.092f, 0.102f, 0.108f}, kLimbSides, 6);
  b.AddBox(centre + Vector3(0, -0.01f, 0.1f), {0.012f, 0.02f, 0.016f});  // nose, on the +z face
  for (float side : {-1.0f, 1.0f}) b.AddBox(centre + Vector3(side * 0.092f, 0, -0.005f), {0.008f, 0.022f, 0.014f});
  body.Part("Bip001 Head", kKitHair);
  // Hair cap tilted back: its rim sits on the forehead in front and on the nape behind.
  const Vector3 tilt{0, std::cos(glm::radians(20.0f)), -std::sin(glm::radians(20.0f))};
  // The cap stops 100 degrees from its pole. With the pole tilted back by 20, the rim lies about
  // 80 degrees from vertical in front and 120 behind.
  b.AddEllipsoid(centre + Vector3(0, 0.007f, -0.006f), tilt, kVectorRight, {0.1f, 0.11f, 0.112f}, kLimbSides, 4, 100);
  for (float side : {-1.0f, 1.0f}) b.AddBox(centre + Vector3(side * 0.035f, 0.012f, 0.094f), {0.012f, 0.008f, 0.006f});
}

// A side of -1 builds the left arm at negative x, +1 the right arm.
void AddArm(BodyBuilder& body, float side, const BodyStyle& style) {
  const std::string prefix = side < 0 ? "Bip001 L " : "Bip001 R ";
  const float x = side * 0.215f;
  body.Part(prefix + "UpperArm", kKitSleeves);
  // Short sleeves end at 1.30, below the open top of the skin column at 1.34, which they hide.
  // Long ones end at 1.17 and enclose that whole column.
  const float sleeveEnd = style.longSleeves ? 1.17f : 1.30f;
  body.Column(x, {{1.515f, 0, 0}, {1.50f, 0.06f, 0.06f}, {1.44f, 0.065f, 0.065f}, {sleeveEnd + 0.02f, 0.058f, 0.058f},
                  {sleeveEnd, 0.056f, 0.056f}, {sleeveEnd - 0.002f, 0, 0}});
  body.Part(prefix + "UpperArm", kKitSkin);
  body.Column(x, {{1.34f, 0.045f, 0.045f}, {1.18f, 0.042f, 0.042f}, {1.17f, 0, 0}});
  body.Part(prefix + "Forearm", style.longSleeves ? kKitSleeves : kKitSkin);
  // Widens a sleeved forearm: its top ring grows from 0.043 to 0.051 and still fits inside the
  // upper sleeve, about 0.058 there.
  const float grow = style.longSleeves ? 0.008f : 0;
  body.Column(x, {{1.215f, 0, 0}, {1.20f, 0.043f + grow, 0.043f + grow}, {1.08f, 0.042f + grow, 0.042f + grow},
                  {0.95f, 0.033f + grow, 0.033f + grow}, {0.935f, 0, 0}});
  body.Part(prefix + "Hand", style.handSlot);
  const Vector3 r = style.handRadii;
  // Keeps the top of the hand at y = 0.93 whatever its size: the centre is at 0.865 for the
  // default hand and at 0.845 for the keeper's.
  body.Raw().AddEllipsoid({x, 0.93f - r.z, 0.005f}, kVectorUp, kVectorRight, {r.x, r.y, r.z}, kLimbSides, 4);
}

void AddLeg(BodyBuilder& body, float side) {
  const std::string prefix = side < 0 ? "Bip001 L " : "Bip001 R ";
  const float x = side * 0.1f;
  body.Part(prefix + "Thigh", kKitShorts);
  body.Column(x, {{0.95f, 0, 0}, {0.92f, 0.085f, 0.09f}, {0.80f, 0.085f, 0.088f}, {0.68f, 0.075f, 0.078f},
                  {0.675f, 0, 0}});
  body.Part(prefix + "Thigh", kKitSkin);
  body.Column(x, {{0.70f, 0.068f, 0.068f}, {0.56f, 0.06f, 0.062f}, {0.47f, 0.052f, 0.054f}, {0.45f, 0, 0}});
  body.Part(prefix + "Calf", kKitSkin);
  // Left open at 0.42, inside the wider sock that starts at 0.435.
  body.Column(x, {{0.50f, 0, 0}, {0.49f, 0.05f, 0.052f}, {0.42f, 0.05f, 0.052f}});
  body.Part(prefix + "Calf", kKitSocks);
  body.Column(x, {{0.435f, 0, 0}, {0.43f, 0.054f, 0.056f}, {0.33f, 0.058f, 0.062f, -0.01f}, {0.18f, 0.04f, 0.042f},
                  {0.10f, 0.038f, 0.04f}, {0.09f, 0, 0}});
  body.Part(prefix + "Foot", kKitBoots);
  body.Column(x, {{0.02f, 0.042f, 0.045f}, {0.13f, 0.04f, 0.043f}, {0.135f, 0, 0}});
  // The boot runs heel to toe along +z, its sections across x and y.
  std::vector<LoftSection> boot = {{{x, 0.055f, -0.075f}, 0, 0},         {{x, 0.055f, -0.07f}, 0.045f, 0.05f},
                                   {{x, 0.06f, 0.0f}, 0.05f, 0.06f},     {{x, 0.04f, 0.08f}, 0.05f, 0.04f},
                                   {{x, 0.032f, 0.14f}, 0.045f, 0.03f},  {{x, 0.03f, 0.165f}, 0, 0}};
  // The second axis is up here, so a section's centre height minus its second radius gives the
  // sole: 0.06 - 0.06 = 0 at z = 0 and 0.04 - 0.04 = 0 at z = 0.08.
  body.Raw().AddLoft(boot, kVectorRight, kVectorUp, kLimbSides);
}

std::shared_ptr<Mesh> BuildHumanoid(std::string name, const BodyStyle& style) {
  BodyBuilder body(std::move(name));
  AddTorso(body);
  AddHead(body);
  for (float side : {-1.0f, 1.0f}) {
    AddArm(body, side, style);
    AddLeg(body, side);
  }
  return body.Finish();
}

}  // namespace

std::array<Vector3, kHumanoidBones.size()> HumanoidRestPositions() {
  std::array<Vector3, kHumanoidBones.size()> positions{};
  for (size_t i = 0; i < kHumanoidBones.size(); ++i) {
    const int parent = HumanoidBoneIndex(kHumanoidBones[i].parent);
    // Relies on a parent standing before its children in kHumanoidBones; a parent found later
    // would still be zero here. A bone whose parent is not in the rig counts as a root.
    positions[i] = kHumanoidBones[i].restOffset + (parent >= 0 ? positions[parent] : Vector3(0));
  }
  return positions;
}

int HumanoidBoneIndex(std::string_view bone) {
  for (size_t i = 0; i < kHumanoidBones.size(); ++i) {
    if (kHumanoidBones[i].name == bone) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<Mesh> BuildFieldPlayer() {
  // The first call builds the mesh, and C++ makes that initialisation thread-safe; later calls
  // hand out the same object, so a change through one pointer shows in all of them.
  static const std::shared_ptr<Mesh> mesh = BuildHumanoid("FieldPlayer", {});
  return mesh;
}

std::shared_ptr<Mesh> BuildGoalkeeper() {
  static const std::shared_ptr<Mesh> mesh =
      BuildHumanoid("Goalkeeper", {.longSleeves = true, .handRadii = {0.042f, 0.062f, 0.085f}, .handSlot = kKitDetails});
  return mesh;
}

}  // namespace engine
