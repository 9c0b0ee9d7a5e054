// Feeds arbitrary bytes to the team-file reader, parsed the way the resources loader parses XML.
#include <pugixml.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/shared/TeamFile.h"

namespace {

// What the header promises of whatever was read, error or not.
bool Sound(const game::TeamFile& file) {
  if (file.colors.size() > game::TeamFile::kMaxColors) return false;
  for (const engine::Color& c : file.colors) {
    for (float channel : {c.r, c.g, c.b}) {
      if (!(channel >= 0 && channel <= 1)) return false;
    }
    if (c.a != 1) return false;
  }
  for (const game::TeamPlayerEntry& entry : file.players) {
    if (!std::isfinite(entry.speed)) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pugi::xml_document doc;
  if (!doc.load_buffer(data, size, pugi::parse_default | pugi::parse_declaration)) return 0;
  const game::TeamFile file = game::ReadTeamFile(doc);
  if (!Sound(file)) std::abort();
  for (const game::TeamPlayerEntry& entry : file.players) (void)game::RoleFromTeamWord(entry.type);
  return 0;
}
