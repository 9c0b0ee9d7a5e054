#pragma once
// "Training_Gameplay": the five training exercises on the match's own pitch, ball, players,
// keeper, HUD and result panels, each exercise with its players, target zone and objective. The
// main menu's selected number says which exercise is played.
namespace game {
/// Registers the scene "Training_Gameplay".
void RegisterTrainingScene();
}
