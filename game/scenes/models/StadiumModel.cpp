/*
 * Holds the table of stadium looks and assembles a stadium from one of them. BuildStadium combines
 * the pitch and goal meshes with the boards and stands built here, and gives each part its
 * materials in the order of its mesh's slots. Boards and stands take their distance from the
 * border that PitchMarkingsFor computes, so they move with the pitch's size. Each stand is
 * described by a StandPlace, from which AddTerraces makes the steps and AddCrowd the spectators.
 * The crowd comes from a hash of stand, row and seat rather than a random generator, so the near
 * and far meshes show the same people.
 */
#include "game/scenes/models/StadiumModel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/models/MeshBuilder.h"

namespace game {

using engine::Color;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Vector3;
using engine::kVectorRight;
using engine::kVectorUp;

namespace {

constexpr float kBoardHeight = 0.8f;
constexpr float kBoardThickness = 0.08f;
// The longest a panel may be; AddBoardRow shortens panels to fit a whole number into the row.
constexpr float kBoardPanelLength = 4;
constexpr int kStandRows = 7;
constexpr float kStandRise = 0.45f;
constexpr float kStandTread = 0.85f;
constexpr float kStandFrontWall = 1.0f;
constexpr float kParapet = 1.2f;
constexpr float kSeatSpacing = 0.7f;
// Along the row, upward, and away from the pitch. The width of 0.42 leaves 0.28 between neighbours
// at kSeatSpacing.
constexpr Vector3 kSpectatorSize{0.42f, 0.55f, 0.3f};
constexpr float kFarHeadShare = 0.55f;
constexpr std::array<Color, 3> kHeads = {Color(0.93f, 0.76f, 0.6f), Color(0.55f, 0.38f, 0.26f), Color(0.2f, 0.15f, 0.1f)};

// The values are positional, so they must follow the field order of StadiumLook; a field inserted
// there shifts the ones after it here. dir gives the light direction unit length: (-0.3, -1, 0.4)
// becomes about (-0.27, -0.89, 0.36).
std::vector<StadiumLook> MakeLooks() {
  auto dir = [](float x, float y, float z) { return glm::normalize(Vector3(x, y, z)); };
  return {
      {"Day", {0.53f, 0.74f, 0.93f}, {0.45f, 0.47f, 0.5f}, {1, 0.97f, 0.9f}, dir(-0.3f, -1, 0.4f),
       {{0.34f, 0.63f, 0.26f}, {0.29f, 0.56f, 0.22f}, {0.23f, 0.46f, 0.19f}}, Color::White(), {0.62f, 0.62f, 0.65f},
       {Color(0.85f, 0.2f, 0.2f), Color(0.15f, 0.35f, 0.8f), Color(0.95f, 0.85f, 0.2f), Color(0.95f, 0.95f, 0.95f)},
       {Color(0.85f, 0.15f, 0.15f), Color(0.1f, 0.35f, 0.8f), Color(0.95f, 0.8f, 0.1f), Color(0.1f, 0.6f, 0.3f)}},
      {"Night", {0.04f, 0.05f, 0.12f}, {0.25f, 0.27f, 0.35f}, {0.9f, 0.93f, 1}, dir(0.2f, -1, -0.1f),
       {{0.25f, 0.52f, 0.24f}, {0.21f, 0.46f, 0.2f}, {0.15f, 0.33f, 0.15f}}, {0.95f, 0.95f, 1}, {0.35f, 0.36f, 0.42f},
       {Color(0.7f, 0.2f, 0.25f), Color(0.2f, 0.3f, 0.6f), Color(0.8f, 0.75f, 0.3f), Color(0.7f, 0.7f, 0.75f)},
       {Color(0.1f, 0.85f, 0.95f), Color(0.95f, 0.2f, 0.7f), Color(0.6f, 0.95f, 0.2f), Color(1, 0.6f, 0.1f)}},
      {"Sunset", {0.98f, 0.6f, 0.35f}, {0.45f, 0.36f, 0.36f}, {1, 0.75f, 0.5f}, dir(0.8f, -0.35f, 0.2f),
       {{0.4f, 0.6f, 0.24f}, {0.35f, 0.53f, 0.2f}, {0.28f, 0.42f, 0.17f}}, {1, 0.95f, 0.88f}, {0.6f, 0.52f, 0.48f},
       {Color(0.9f, 0.35f, 0.2f), Color(0.3f, 0.25f, 0.6f), Color(0.95f, 0.7f, 0.3f), Color(0.9f, 0.85f, 0.8f)},
       {Color(0.6f, 0.1f, 0.3f), Color(0.95f, 0.5f, 0.1f), Color(0.2f, 0.2f, 0.5f), Color(0.95f, 0.9f, 0.6f)}},
      {"Snow", {0.78f, 0.82f, 0.88f}, {0.6f, 0.62f, 0.66f}, {0.95f, 0.96f, 1}, dir(-0.2f, -1, 0.3f),
       {{0.55f, 0.7f, 0.55f}, {0.5f, 0.65f, 0.5f}, {0.92f, 0.94f, 0.97f}}, {0.2f, 0.35f, 0.9f}, {0.8f, 0.82f, 0.86f},
       {Color(0.75f, 0.1f, 0.15f), Color(0.1f, 0.2f, 0.45f), Color(0.2f, 0.45f, 0.25f), Color(0.3f, 0.3f, 0.3f)},
       {Color(0.1f, 0.25f, 0.7f), Color(0.8f, 0.1f, 0.1f), Color(0.15f, 0.15f, 0.15f), Color(0.2f, 0.6f, 0.9f)}},
  };
}

// Mixes three numbers into 32 bits, the same on every run. Unsigned overflow wraps by definition,
// and the added constants let row 0 and seat 0 contribute too. The shifts fold high bits into low
// ones, which AddCrowd reads with %. Changing a constant reseats the whole crowd.
uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return h;
}

// Boards from -halfLength to +halfLength along one axis at `offset` on the other.
void AddBoardRow(MeshBuilder& b, bool alongZ, float offset, float halfLength, int firstSlot) {
  // Rounding up keeps panels within kBoardPanelLength. On a 60 m long pitch a side row is about
  // 65.5 m, which gives 17 panels of about 3.85 m.
  const int panels = std::max(1, static_cast<int>(std::ceil(2 * halfLength / kBoardPanelLength)));
  const float length = 2 * halfLength / panels;
  for (int i = 0; i < panels; ++i) {
    // Slots repeat along the row, so neighbouring panels differ in colour; a row starting at 2
    // goes 2, 3, 0, 1.
    b.SetSlot((firstSlot + i) % kBoardSlotCount);
    const float along = -halfLength + length * (i + 0.5f);
    const Vector3 centre = alongZ ? Vector3(offset, kBoardHeight * 0.5f, along) : Vector3(along, kBoardHeight * 0.5f, offset);
    const Vector3 half = alongZ ? Vector3(kBoardThickness, kBoardHeight, length) * 0.5f
                                : Vector3(length, kBoardHeight, kBoardThickness) * 0.5f;
    b.AddBox(centre, half);
  }
}

// One straight stand: front edge centred on `front`, running ±halfLength along `along`, rising
// away from the pitch along `outward`.
struct StandPlace {
  // The two directions must be horizontal unit vectors at right angles, because they are
  // multiplied by metres.
  Vector3 front;
  Vector3 along;
  Vector3 outward;
  float halfLength;
  // Different for each stand, so that the four crowds differ.
  uint32_t seed;
};

// Height of a row's tread above the ground: 1.0 for row 0, 3.7 for row 6.
float RowHeight(int row) { return kStandFrontWall + row * kStandRise; }

// Builds the stand as a shell of rectangles, each given the direction it must face, because
// BuildStand has back faces culled. `start` is the front corner at the negative end of `along`,
// and the other pieces are offset from it.
void AddTerraces(MeshBuilder& b, const StandPlace& s) {
  const Vector3 start = s.front - s.along * s.halfLength;
  const Vector3 span = s.along * (2 * s.halfLength);
  const Vector3 inward = -s.outward;
  b.AddRectFacing(start, span, kVectorUp * kStandFrontWall, inward);
  for (int row = 0; row < kStandRows; ++row) {
    const Vector3 depth = s.outward * (row * kStandTread);
    const float h = RowHeight(row);
    b.AddRectFacing(start + depth + kVectorUp * h, span, s.outward * kStandTread, kVectorUp);
    // The riser up from the row before; row 0 has none, as the front wall already reaches its
    // tread.
    if (row > 0) b.AddRectFacing(start + depth + kVectorUp * RowHeight(row - 1), span, kVectorUp * kStandRise, inward);
    for (float end : {0.0f, 1.0f}) {
      // Closes the stand's end with one strip per row, from the ground to that row's tread, which
      // together follow the steps. end * 2 - 1 turns 0 and 1 into -1 and +1, so each strip faces
      // outward along the stand.
      b.AddRectFacing(start + span * end + depth, s.outward * kStandTread, kVectorUp * h, s.along * (end * 2 - 1));
    }
  }
  const Vector3 back = start + s.outward * (kStandRows * kStandTread);
  const float top = RowHeight(kStandRows - 1);
  // The parapet's inner face starts at the last tread (3.7) and the outer wall at the ground; both
  // end at 4.9.
  b.AddRectFacing(back + kVectorUp * top, span, kVectorUp * kParapet, inward);
  b.AddRectFacing(back, span, kVectorUp * (top + kParapet), s.outward);
}

// A spectator seen from afar: one quad from the shirt's foot to the back of the head, which
// covers what the shirt's front and the head's top cover as seen from the pitch. Its foot has
// the shirt's colour and the front's normal; its top leans toward the head's colour and the
// normal up by kFarHeadShare, so that over the quad the head takes about the quarter of the
// look it has from the match camera's height.
void AddSlantedSpectator(MeshBuilder& b, Vector3 corner, Vector3 width, Vector3 rise, Vector3 front, Color shirt, Color head) {
  // Which way width × rise points depends on the stand: for East it is toward the pitch and up,
  // for West the opposite. The quad's vertex order is reversed in the second case, or culling
  // would hide the spectator from the pitch.
  const bool flip = glm::dot(glm::cross(width, rise), front + kVectorUp) < 0;
  b.SetColor(shirt);
  const uint32_t foot = b.AddVertex(corner, front), footEnd = b.AddVertex(corner + width, front);
  const auto mix = [](float a, float c) { return a + (c - a) * kFarHeadShare; };
  // The builder's colour applies to the vertices added next, so it is changed between foot and
  // top. A shirt channel of 0.9 and a head channel of 0.2 give 0.515.
  b.SetColor({mix(shirt.r, head.r), mix(shirt.g, head.g), mix(shirt.b, head.b), 1});
  const Vector3 up = engine::Lerp(front, kVectorUp, kFarHeadShare);
  const uint32_t topEnd = b.AddVertex(corner + width + rise, up), top = b.AddVertex(corner + rise, up);
  flip ? b.AddQuad(foot, top, topEnd, footEnd) : b.AddQuad(foot, footEnd, topEnd, top);
}

void AddCrowd(MeshBuilder& b, const StandPlace& s, const std::array<Color, 4>& palette, CrowdDetail detail) {
  // Rounds down, so the last seat stays on the stand: 69.1 m of stand gives 98 seats.
  const int seats = static_cast<int>(2 * s.halfLength / kSeatSpacing);
  const Vector3 width = s.along * kSpectatorSize.x;
  const Vector3 depth = s.outward * kSpectatorSize.z;
  const Vector3 height = kVectorUp * kSpectatorSize.y;
  for (int row = 0; row < kStandRows; ++row) {
    for (int seat = 0; seat < seats; ++seat) {
      // One hash per seat supplies every choice below from different bits. detail plays no part in
      // it, so both meshes agree on who sits where and in what colours.
      const uint32_t h = Hash(s.seed, static_cast<uint32_t>(row), static_cast<uint32_t>(seat));
      if (h % 100 < 12) continue;  // empty seat
      const Color shirt = palette[(h >> 8) % palette.size()];
      // Brightness between 0.8 and 1.1, so that equal shirts do not look identical.
      const float shade = 0.8f + 0.3f * static_cast<float>((h >> 16) % 256) / 255;
      const Color head = kHeads[(h >> 24) % kHeads.size()];
      // The seat's centre along the row, moved back by half the spectator's width to the corner.
      // The front stands 0.34 behind the tread's edge, and with a depth of 0.3 the spectator ends
      // at 0.64, within the 0.85 tread.
      const Vector3 corner = s.front - s.along * s.halfLength + s.along * (kSeatSpacing * (seat + 0.5f)) - width * 0.5f +
                             s.outward * (row * kStandTread + kStandTread * 0.4f) + kVectorUp * RowHeight(row);
      const Color shaded{shirt.r * shade, shirt.g * shade, shirt.b * shade, 1};
      if (detail == CrowdDetail::Far) {
        // The quad rises by the full height and leans back by the full depth, spanning both Near
        // rectangles.
        AddSlantedSpectator(b, corner, width, height + depth, -s.outward, shaded, head);
        continue;
      }
      b.SetColor(shaded);
      b.AddRectFacing(corner, width, height, -s.outward);
      b.SetColor(head);
      b.AddRectFacing(corner + height, width, depth, kVectorUp);
    }
  }
}

std::vector<StandPlace> StandPlaces(float pitchLength, float pitchWidth) {
  const PitchMarkings m = PitchMarkingsFor(pitchLength, pitchWidth);
  // Half a metre beyond the border. The stands themselves are only as long as the bordered pitch,
  // so neighbouring ones do not meet at the corners.
  const float x = pitchWidth * 0.5f + m.border + 0.5f;
  const float z = pitchLength * 0.5f + m.border + 0.5f;
  const float halfSide = pitchLength * 0.5f + m.border;
  const float halfEnd = pitchWidth * 0.5f + m.border;
  const Vector3 right = kVectorRight;
  const Vector3 forward{0, 0, 1};
  // The order must match StandSide, whose value BuildStand uses as the index.
  return {{{x, 0, 0}, forward, right, halfSide, 1},
          {{-x, 0, 0}, forward, -right, halfSide, 2},
          {{0, 0, z}, right, forward, halfEnd, 3},
          {{0, 0, -z}, right, -forward, halfEnd, 4}};
}

PartMaterial Diffuse(Color color) {
  PartMaterial material;
  material.shader = kShaderDiffuse;
  material.color = color;
  return material;
}

}  // namespace

// Built on the first call and kept, so references and pointers into the list stay valid.
const std::vector<StadiumLook>& StadiumLooks() {
  static const std::vector<StadiumLook> looks = MakeLooks();
  return looks;
}

// The match is exact, including case. The pointer refers to the shared list, so the caller must
// not delete it.
const StadiumLook* FindStadiumLook(std::string_view name) {
  for (const StadiumLook& look : StadiumLooks()) {
    if (look.name == name) return &look;
  }
  return nullptr;
}

std::shared_ptr<Mesh> BuildBoards(float pitchLength, float pitchWidth) {
  const PitchMarkings m = PitchMarkingsFor(pitchLength, pitchWidth);
  MeshBuilder b("Boards", kBoardSlotCount);
  // The side rows stand at 45% of the border and the end rows at 60%. With the smallest border of
  // 3 m that is 1.8 m behind the goal line, clear of the default goal's 1.5 m depth.
  const float x = pitchWidth * 0.5f + m.border * 0.45f;
  const float z = pitchLength * 0.5f + m.border * 0.6f;
  // Each row runs as far as the other pair's offset, so the four close at the corners. Each starts
  // at a different slot.
  AddBoardRow(b, true, x, z, 0);
  AddBoardRow(b, true, -x, z, 1);
  AddBoardRow(b, false, z, x, 2);
  AddBoardRow(b, false, -z, x, 3);
  std::shared_ptr<Mesh> boards = b.Finish();
  boards->cullBackFaces = true;  // closed boxes
  return boards;
}

std::shared_ptr<Mesh> BuildStand(float pitchLength, float pitchWidth, StandSide side, const std::array<Color, 4>& crowd,
                                 CrowdDetail detail) {
  // Copied, because the vector it comes from is gone after this statement.
  const StandPlace place = StandPlaces(pitchLength, pitchWidth)[static_cast<size_t>(side)];
  MeshBuilder b(std::string(StandName(side)), 2);
  AddTerraces(b, place);
  b.SetSlot(1);
  AddCrowd(b, place, crowd, detail);
  std::shared_ptr<Mesh> stand = b.Finish();
  stand->cullBackFaces = true;  // every face turns toward the pitch, where the cameras are
  return stand;
}

std::string_view StandName(StandSide side) {
  static constexpr std::array<std::string_view, kStandCount> names = {"StandEast", "StandWest", "StandNorth", "StandSouth"};
  return names[static_cast<size_t>(side)];
}

std::vector<StadiumPart> BuildStadium(const StadiumLook& look, float pitchLength, float pitchWidth,
                                      const GoalSize& goal, bool drawn) {
  std::vector<StadiumPart> parts;
  // The pitch's grass colours are already in its vertices, so its first material is white; the
  // lines are white in the mesh and coloured by the second.
  parts.push_back({"Pitch", BuildPitch(pitchLength, pitchWidth, look.grass), {0, 0, 0}, 0,
                   {Diffuse(Color::White()), Diffuse(look.lines)}});

  PartMaterial net = Diffuse(Color::White());
  net.shader = kShaderTransparent;
  net.textureSize = 32;
  net.texturePixels = BuildNetTexturePixels(net.textureSize);
  // The net's uvs run far past 1, so the single cell must wrap.
  net.textureRepeat = true;
  std::shared_ptr<Mesh> goalMesh = BuildGoal(goal);
  // Both goals share one mesh and differ only in placement; the materials are in slot order, frame
  // then net.
  parts.push_back({"GoalSouth", goalMesh, {0, 0, -pitchLength * 0.5f}, 0, {Diffuse(Color::White()), net}});
  // The half turn makes the mouth, which opens toward +z in the mesh, face the pitch from this
  // end.
  parts.push_back({"GoalNorth", goalMesh, {0, 0, pitchLength * 0.5f}, 180, {Diffuse(Color::White()), net}});

  std::vector<PartMaterial> boards;
  for (const Color& c : look.boards) boards.push_back(Diffuse(c));
  parts.push_back({"Boards", BuildBoards(pitchLength, pitchWidth), {0, 0, 0}, 0, boards});
  if (!drawn) return parts;  // nothing plays against the stands
  for (size_t i = 0; i < kStandCount; ++i) {
    const auto side = static_cast<StandSide>(i);
    StadiumPart stand{std::string(StandName(side)), BuildStand(pitchLength, pitchWidth, side, look.crowd, CrowdDetail::Near),
                      {0, 0, 0}, 0, {Diffuse(look.stands), Diffuse(Color::White())}};
    // Same side and palette as the near mesh, so spectators keep their seats and colours when the
    // two are swapped.
    stand.farMesh = BuildStand(pitchLength, pitchWidth, side, look.crowd, CrowdDetail::Far);
    parts.push_back(std::move(stand));
  }
  return parts;
}

}  // namespace game
