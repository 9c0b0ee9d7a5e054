#pragma once
// Builders shared by the game's scenes: the stadium, the camera and sun, the humanoid players and
// keepers with their kits and clips, and the ball's looks.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace game {
struct StadiumLook;
}  // namespace game

namespace game::scenekit {

/// Pitch size of every match scene: the length lies along z (goal lines at ±length/2). Short
/// enough that the computer's attacks reach shooting range, wide enough to run past a chaser.
inline constexpr float kPitchLength = 50;
inline constexpr float kPitchWidth = 40;

/// The goal mouth of every match scene (width × height, in world units): larger than life, so
/// that a shot past the keeper or over its head scores about one time in three.
inline constexpr float kGoalWidth = 8.5f;
inline constexpr float kGoalHeight = 3.2f;

/// Kit colours in the player model's material order (shirt, sleeves, shorts, socks, boots,
/// details, skin, hair); the team files list their colours in the same order.
using Kit = std::array<engine::Color, 8>;

/// The look of a stadium by name ("Day", "Night", "Sunset", "Snow"); the first for an unknown name.
const StadiumLook& Look(const std::string& name);

/// The main camera object, tagged "MainCamera", with the look's sky as its clear colour.
engine::Camera& CreateCamera(engine::Scene& scene, const std::string& name, const StadiumLook& look);
/// The directional light of the look.
void CreateSun(engine::Scene& scene, const StadiumLook& look);

struct Stadium {
  engine::GameObject* root = nullptr;
  engine::GameObject* goalSouth = nullptr;  ///< at z = -length/2, mouth toward +z
  engine::GameObject* goalNorth = nullptr;  ///< at z = +length/2, mouth toward -z
};
/// Pitch, goals, boards and stands, drawn only (the match scene adds the colliders).
Stadium CreateStadium(engine::Scene& scene, const StadiumLook& look);

/// A player or keeper model: the bone rig, a skinned mesh with eight "Kit" materials, an
/// Animation holding its own copies of every game clip, a stopped dust trail and a blob shadow.
engine::GameObject& CreateHumanoid(engine::Scene& scene, const std::string& name, bool goalkeeper);
/// Colours every kit material of a humanoid ("_Color" and "_UnlitColor") and prints the number.
void DressHumanoid(engine::GameObject& humanoid, const Kit& kit, std::shared_ptr<engine::Texture> number);
/// The names of every clip a humanoid holds.
const std::vector<std::string>& ClipNames();

/// The ball's mesh and panelled texture on an object (radius 1 before the object's scale).
void AddBallLooks(engine::GameObject& ball);

}  // namespace game::scenekit
