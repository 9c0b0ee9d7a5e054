#pragma once
// Settings of the build: identifiers the phone services know the game by.

namespace platform {

/// The game-services leaderboard that receives the player's career goal total.
inline constexpr const char* kGoalsLeaderboardId = "brenvolt_total_goals";

}  // namespace platform
