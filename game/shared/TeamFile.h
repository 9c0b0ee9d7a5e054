#pragma once
// A team file ("Teams/<name>"): the kit colours and, per player entry, a name, a shirt-number
// texture, a running speed and a role. Entry 0 is the goalkeeper's. Shared by the match and the
// team selection screen.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/shared/ActorStates.h"

namespace pugi {
class xml_document;
}

namespace game {

struct TeamPlayerEntry {
  std::string name;
  std::string skin;  ///< texture name under "Textures/Numbers/"
  float speed = 0;   ///< finite
  std::string type;  ///< "Striker", "Middler", "Defender" or anything else
};

struct TeamFile {
  static constexpr size_t kMaxColors = 8;

  std::vector<engine::Color> colors;  ///< opaque, components 0..1, at most kMaxColors
  std::vector<TeamPlayerEntry> players;
  /// Empty when the whole file was read; else why reading stopped. What came before it is kept.
  std::string error;

  bool ok() const { return error.empty(); }
};

/// Reads "Teams/<teamName>". Reading stops at the first data error (missing or malformed file,
/// more than 8 colours, a missing or malformed attribute); the result keeps what came before it.
TeamFile LoadTeamFile(std::string_view teamName);

/// Reads a team file already parsed (with its XML declaration kept), with the same rules as
/// LoadTeamFile; the result owns its data.
TeamFile ReadTeamFile(const pugi::xml_document& doc);

/// The role a team-file word names; none for a word that is not a role.
std::optional<TypePlayer> RoleFromTeamWord(std::string_view word);

}  // namespace game
