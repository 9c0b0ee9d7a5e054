#pragma once
// One side of the arrow team picker of the kit showroom: its shield, the stored team under its
// key, and a 3D player dressed in the team's colours. While a friendly match is stored, the two
// sides never rest on the same team.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class ParticleSystem;
class SkinnedMeshRenderer;
class Text;
class Texture;
}  // namespace engine

namespace game {

class SelectTeamManager : public engine::Component {
 public:
  /// Played on every change of team.
  engine::ParticleSystem* ps = nullptr;
  /// The shield picture: the image on the picker's own object, taken before its first frame.
  engine::Image* escudo = nullptr;
  /// "Local" or "Visit".
  std::string localOrVisiting_PlayerSetting;
  /// The eight team names by index.
  std::vector<std::string> shieldSprites;
  /// Shield sprites, matched to a team by their name.
  std::vector<std::shared_ptr<engine::Texture>> shields;
  /// The picker of the other side.
  SelectTeamManager* otherManager = nullptr;
  /// The player model dressed in the team's colours.
  engine::SkinnedMeshRenderer* meshPlayer = nullptr;
  /// Optional: the caption that names the team shown, by its display name.
  engine::Text* teamName = nullptr;
  /// The team's kit colours, from its team file.
  std::array<engine::Color, 8> colorsTeam{};

  SelectTeamManager();

  void Start() override;

  void Up();
  void Down();
  void IndexChanged();
  /// Reads the team's colours and dresses meshPlayer in them.
  void SetTeamColors(const std::string& team);

  /// The current team index.
  int index() const { return index_; }

 private:
  /// One step; a second one when a friendly would otherwise face the other side's team.
  void Step(int direction);
  std::string StoredTeam() const;

  int index_ = 0;
};

}  // namespace game
