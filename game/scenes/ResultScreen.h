#pragma once
// The end of a match on its HUD canvas: the win and lose panels with the score, each side's
// figures, the coins and the result buttons (the result screen component), and the loading
// screen that covers the match while it is left.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace engine {
class Texture;
}

namespace game {

class CoreGame;
class MatchRecorder;

namespace resultscreen {

/// The coins a won level pays on Next, by career count: entry 0 belongs to no level, 1 to 10 rise.
extern const std::vector<int> kLevelRewardCoins;

/// A stored team's name as the match shows it ("ITALY"), the fallback when the key is absent.
std::string TeamLabel(const char* key, const char* fallback);
/// The shield picture of a stored team.
std::shared_ptr<engine::Texture> TeamShield(const char* key, const char* fallback);

/// A full-screen loading screen on its own canvas above everything, switched off.
engine::GameObject& BuildLoadingScreen(engine::Scene& scene);

/// The win and lose panels (switched off) on the canvas, the result screen component with its
/// buttons bound, and the controller's result fields and reward table.
void Build(engine::GameObject& canvas, CoreGame& core, MatchRecorder& recorder, engine::GameObject& loadingScreen);

}  // namespace resultscreen
}  // namespace game
