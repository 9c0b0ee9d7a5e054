#pragma once
// Stadium looks and the stadium around the pitch: pitch, goals, advertising boards and stepped
// stands with a crowd. BuildStadium returns plain parts (mesh, placement, one material per
// submesh) that the scene builder turns into objects.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Mesh.h"
#include "game/scenes/models/GoalModel.h"
#include "game/scenes/models/PitchModel.h"

namespace game {

/// Shaders the stadium parts ask for: lit diffuse (texture × colour × vertex colour) and its
/// alpha-blended form.
inline constexpr std::string_view kShaderDiffuse = "Mobile/Diffuse";
inline constexpr std::string_view kShaderTransparent = "Transparent/Diffuse";

/// Number of board colours, and of material slots of the boards mesh.
inline constexpr size_t kBoardSlotCount = 4;

/// Colours and light of one stadium.
struct StadiumLook {
  std::string name;
  engine::Color sky;             ///< the camera's clear colour
  engine::Color ambient;         ///< ambient light
  engine::Color light;           ///< directional light colour
  engine::Vector3 lightDirection;  ///< unit direction the light travels (from the sun toward the ground)
  PitchColors grass;
  engine::Color lines;
  engine::Color stands;          ///< concrete of the terraces
  std::array<engine::Color, 4> crowd;  ///< shirt colours the spectators are drawn from
  std::array<engine::Color, kBoardSlotCount> boards;
};

/// The stadium looks, "Day", "Night", "Sunset" and "Snow"; the list lives for the whole run.
const std::vector<StadiumLook>& StadiumLooks();
/// The look called name, or null when there is none.
const StadiumLook* FindStadiumLook(std::string_view name);

/// One material of a part: shader name, colour and an optional square RGBA texture.
struct PartMaterial {
  std::string shader;
  engine::Color color = engine::Color::White();
  int textureSize = 0;                ///< 0: no texture
  std::vector<uint8_t> texturePixels; ///< textureSize² × 4 bytes, rows from v = 0 upward
  bool textureRepeat = false;         ///< wrap instead of clamp
};

/// A piece of the stadium: its mesh, where it stands, and one material per submesh.
struct StadiumPart {
  std::string name;
  std::shared_ptr<engine::Mesh> mesh;
  engine::Vector3 position{0};
  float yawDegrees = 0;  ///< turn about +y
  std::vector<PartMaterial> materials;
  /// A cheaper mesh with the same material slots, drawn from kFarPartDistance on; null when none.
  std::shared_ptr<engine::Mesh> farMesh = nullptr;
};

/// How far from a part's bounds the camera is when its far mesh takes over: a spectator is then
/// at most about 25 pixels tall on a 1080-pixel-high screen.
inline constexpr float kFarPartDistance = 30;

/// The four stands, one beyond each side of the pitch: east at +x, west at -x, north at +z
/// (behind "GoalNorth"), south at -z.
enum class StandSide : uint8_t { East, West, North, South };
inline constexpr size_t kStandCount = 4;
/// "StandEast", "StandWest", "StandNorth", "StandSouth".
std::string_view StandName(StandSide side);

/// How a stand's crowd is drawn: each spectator a shirt and a head (Near), or one quad slanted
/// from the shirt's foot to the back of the head, shaded from the shirt's colour to the head's
/// (Far: half the triangles).
enum class CrowdDetail : uint8_t { Near, Far };

/// Advertising boards around a length × width pitch: a ring of panels standing on the border,
/// each panel in one of kBoardSlotCount slots. A new mesh each call.
std::shared_ptr<engine::Mesh> BuildBoards(float pitchLength, float pitchWidth);
/// One stepped stand beyond the border on that side, with a crowd of coloured blocks (slot 0
/// terraces, slot 1 crowd in vertex colours). The same inputs give the same crowd, at either detail.
std::shared_ptr<engine::Mesh> BuildStand(float pitchLength, float pitchWidth, StandSide side,
                                         const std::array<engine::Color, 4>& crowd, CrowdDetail detail);
/// The whole stadium in one look: "Pitch", "GoalSouth" (at z = -length / 2, opening toward +z),
/// "GoalNorth" (at +length / 2, turned to face -z), "Boards" and, for a run that draws (drawn),
/// the four stands with their far meshes: nothing plays against them. The caller owns them.
std::vector<StadiumPart> BuildStadium(const StadiumLook& look, float pitchLength, float pitchWidth,
                                      const GoalSize& goal = {}, bool drawn = true);

}  // namespace game
