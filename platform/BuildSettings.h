#pragma once
// Settings of the build: identifiers the phone services know the game by, and the web addresses
// the game opens.

namespace platform {

/// The game-services leaderboard that receives the player's career goal total.
inline constexpr const char* kGoalsLeaderboardId = "brenvolt_total_goals";

// ---- The web addresses of the main menu
/// The game's page in the store (rate us).
inline constexpr const char* kGameStoreUrl = "https://play.google.com/store/apps/details?id=games.brenvolt.football";
/// The maker's other games in the store (more games).
inline constexpr const char* kMakerStoreUrl = "https://play.google.com/store/apps/developer?id=Brenvolt+Games";
/// The privacy policy the splash screen's notice points to.
inline constexpr const char* kPrivacyPolicyUrl = "https://brenvolt.games/privacy";

}  // namespace platform
