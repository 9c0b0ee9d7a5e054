#pragma once
// What the app asks of the game: its scenes, whether play has ended, its report fields, the bot.
#include <string>

#include "engine/core/Json.h"

namespace game {

/// Registers the builder of every scene of the game.
void RegisterScenes();
/// Applies the player's stored settings that outlive every scene (the picture's quality); call
/// once the store is open.
void ApplySettings();
/// The scene a plain start opens.
std::string FirstScene();
/// True once the match or exercise of the active scene has ended (its result panel shows).
bool HasEnded();
/// Adds the game's fields to the run report: clock, score, result, goals, analytics, ads.
void FillReport(engine::Json& report);
/// Chooses the level or exercise the next match or training scene plays, as the level list does;
/// opening the training scene also sets the training flag.
void OpenLevel(int level, const std::string& scene);
/// Lets a bot play the human's side through the touch-input layer and clicks, as a person would:
/// through the menus along the route ("quick", "career" or "training") and the match itself, as
/// a practised player or, with novice, as one new to the game. False for an unknown route.
bool EnableAutoplay(const std::string& route = "quick", bool novice = false);
/// The log switch's setting (off by default): on, the splash scene switches every log line off.
void SetLogsOff(bool off);

}  // namespace game
