#pragma once
// "Football_Match": a match of five field players and a keeper a side on a 70 × 45 pitch, with
// the ball, the goals, the scenery colliders, the camera zones, the HUD, the touch controls and
// the win and lose panels.
namespace game {
/// Registers the scene "Football_Match".
void RegisterFootballMatchScene();
}
