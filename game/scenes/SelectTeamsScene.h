#pragma once
// "SelectTeams": the team screen (the player's team, the opponent reel, the change-team panel)
// and the stadium panel that sells stadiums and starts the match, over a floodlit stadium.
namespace game {
/// Registers the scene "SelectTeams".
void RegisterSelectTeamsScene();
}  // namespace game
