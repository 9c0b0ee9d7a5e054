#pragma once
// How the game goes from scene to scene: every delayed load of the menus and result screens runs
// on scaled game time, and every way out of a match puts the time scale back to 1 first (a
// paused or frozen match must not leave the next scene standing still).
#include <string>

#include "engine/core/Routine.h"

namespace game::flow {

/// Waits seconds of game time, then asks for the scene (loaded at the end of that frame).
engine::Routine LoadSceneAfter(std::string name, float seconds);
/// Asks for the scene now (loaded at the end of this frame).
void LoadScene(const std::string& name);
/// The first step of every path out of a match: game time runs at its normal speed again.
void ResumeTime();

}  // namespace game::flow
