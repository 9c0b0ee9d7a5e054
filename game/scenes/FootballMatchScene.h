#pragma once
// "Football_Match": a match of five field players and a keeper a side on a 70 × 45 pitch, with
// the ball, the goals, the scenery colliders, the camera zones, the HUD, the touch controls and
// the win and lose panels.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/scenes/SceneKit.h"

namespace game {

class Ball;
class CoreGame;
class MatchRecorder;

/// Registers the scene "Football_Match".
void RegisterFootballMatchScene();

/// What the match is built on, for a scene that adds its own players to it.
struct MatchBase {
  engine::GameObject* camera = nullptr;
  CoreGame* core = nullptr;
  Ball* ball = nullptr;
  scenekit::Stadium stadium;
  engine::GameObject* centre = nullptr;
  MatchRecorder* recorder = nullptr;
  /// The canvas of the HUD, the touch controls and the result panels.
  engine::GameObject* hud = nullptr;
};

/// Everything of the match but its sides, goal triggers and camera zones: the camera with the
/// controller, the stadium, the scenery colliders, the ball, the HUD with its panels, the audio.
MatchBase BuildMatchBase(engine::Scene& scene);
/// A field player as the match builds it; home players attack the north goal, away players the south.
engine::GameObject& BuildMatchFieldPlayer(engine::Scene& scene, const MatchBase& base, const std::string& name,
                                          const std::string& tag, engine::Vector3 spot, float yaw);
/// A keeper on its line at z, with its dive trigger and leash area, as the match builds it.
engine::GameObject& BuildMatchKeeper(engine::Scene& scene, MatchBase& base, const std::string& name,
                                     const std::string& tag, float z, float yaw);

}  // namespace game
