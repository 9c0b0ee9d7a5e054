#pragma once
// The eight national teams the menus offer, in the order of every list kept by team index
// (shields, icons, glows, name labels). A team's name also names its team file, its shield
// picture and its kit texture.
#include <array>
#include <string>
#include <vector>

namespace game::teams {

inline constexpr std::array<const char*, 8> kNames = {"France",    "England", "Spain", "Brazil",
                                                      "Argentina", "Italy",   "EEUU",  "Germany"};
inline constexpr int kCount = static_cast<int>(kNames.size());

/// The name a player reads: "USA" for the team stored and filed as "EEUU", the others as they are.
inline std::string DisplayName(const std::string& team) { return team == "EEUU" ? "USA" : team; }

/// The names as the components' own lists hold them.
inline std::vector<std::string> NameList() { return {kNames.begin(), kNames.end()}; }

/// The shield picture of a team ("Textures/Shields/France").
inline std::string ShieldPath(const std::string& team) { return "Textures/Shields/" + team; }
/// The kit texture the menu player wears ("Textures/player_France_texture").
inline std::string KitTexturePath(const std::string& team) { return "Textures/player_" + team + "_texture"; }
/// The flat kit picture shown beside a shield ("Textures/Kits/France").
inline std::string KitPicturePath(const std::string& team) { return "Textures/Kits/" + team; }

}  // namespace game::teams
