#pragma once
// "Football_Match": a match of five field players and a keeper a side on a 70 × 45 pitch, with
// the ball, the goals, the scenery colliders, the camera zones, the HUD, the touch controls and
// the win and lose panels.
#include "engine/core/Scene.h"
#include "game/scenes/MatchPieces.h"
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
  matchpieces::Keepers keepers;

  /// What the keepers and goals built on this base look up.
  matchpieces::MatchLinks links() const { return {core, ball, centre ? &centre->transform() : nullptr}; }
};

/// Everything of the match but its sides, goal triggers and camera zones: the camera with the
/// controller, the stadium, the scenery colliders, the ball, the HUD with its panels, the audio.
MatchBase BuildMatchBase(engine::Scene& scene);

}  // namespace game
