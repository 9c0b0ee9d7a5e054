/*
 * Turns team XML into colours and player entries. LoadTeamFile fetches the document and hands it
 * to ReadTeamFile, which runs the colour reader and then, only if that left no error, the player
 * reader. Both readers append straight into the result and return an error text, empty for
 * success, so whatever was read before a failure stays in it.
 */
#include "game/shared/TeamFile.h"

#include <pugixml.hpp>

#include <iterator>

#include "engine/core/TextParsing.h"
#include "engine/resources/Resources.h"

namespace game {
namespace {

// The attribute as a finite number; none when it is missing or anything else.
std::optional<float> ParseNumber(const pugi::xml_node& node, const char* attribute) {
  const pugi::xml_attribute a = node.attribute(attribute);
  if (!a) return std::nullopt;
  return engine::ParseFiniteNumber<float>(a.value());
}

// A colour channel: a number from 0 to 255, scaled to 0..1.
std::optional<float> ParseChannel(const pugi::xml_node& node, const char* attribute) {
  const std::optional<float> value = ParseNumber(node, attribute);
  // Both ends are allowed: 255 gives 1.0 and 51 gives 0.2, while 256 or -1 gives none.
  if (!value || *value < 0 || *value > 255) return std::nullopt;
  return *value / 255.0f;
}

std::string ReadColors(const pugi::xml_node& team, TeamFile& file) {
  size_t index = 0;
  for (const pugi::xml_node& entry : team.child("colors").children()) {
    // Nodes that are not elements are skipped and do not advance the index named in the error
    // texts.
    if (entry.type() != pugi::node_element) continue;
    // Tested before the append, so eight colours pass and a ninth element stops the reading,
    // whatever its attributes hold.
    if (file.colors.size() == TeamFile::kMaxColors) return "more than 8 colours";
    const auto r = ParseChannel(entry, "red"), g = ParseChannel(entry, "green"), b = ParseChannel(entry, "blue");
    if (!r || !g || !b) return "colour " + std::to_string(index) + " needs red, green and blue from 0 to 255";
    file.colors.emplace_back(*r, *g, *b, 1.0f);
    ++index;
  }
  return "";
}

std::string ReadPlayers(const pugi::xml_node& team, TeamFile& file) {
  for (const pugi::xml_node& entry : team.child("players").children()) {
    if (entry.type() != pugi::node_element) continue;
    const std::string where = "player entry " + std::to_string(file.players.size());
    // Only presence is tested here: an empty name, skin or type passes, while speed must also
    // parse below.
    for (const char* attribute : {"name", "skin", "speed", "type"}) {
      if (!entry.attribute(attribute)) return where + " lacks the attribute \"" + attribute + "\"";
    }
    const std::optional<float> speed = ParseNumber(entry, "speed");
    if (!speed) return where + " has a speed that is not a number";
    file.players.push_back({entry.attribute("name").value(), entry.attribute("skin").value(), *speed,
                            entry.attribute("type").value()});
  }
  return "";
}

}  // namespace

TeamFile LoadTeamFile(std::string_view teamName) {
  pugi::xml_document doc;
  if (!engine::Resources::LoadXml("Teams/" + std::string(teamName), doc)) {
    TeamFile file;
    file.error = "missing or not valid XML";
    return file;
  }
  return ReadTeamFile(doc);
}

TeamFile ReadTeamFile(const pugi::xml_document& doc) {
  TeamFile file;
  // The first top-level node is the declaration; the team element comes second.
  auto top = doc.children().begin();
  // The order of the tests matters: the increment runs only once the document is known not to be
  // empty, and the type is read only once a second node is known to exist. Without a kept
  // declaration the team element would itself be stepped over as the first node.
  if (top == doc.children().end() || ++top == doc.children().end() || top->type() != pugi::node_element) {
    file.error = "has no team element after the XML declaration";
    return file;
  }
  file.error = ReadColors(*top, file);
  if (file.ok()) file.error = ReadPlayers(*top, file);
  return file;
}

std::optional<TypePlayer> RoleFromTeamWord(std::string_view word) {
  if (word == "Striker") return TypePlayer::ATTACKER;
  if (word == "Middler") return TypePlayer::MIDDLER;
  if (word == "Defender") return TypePlayer::DEFENDER;
  return std::nullopt;
}

}  // namespace game
