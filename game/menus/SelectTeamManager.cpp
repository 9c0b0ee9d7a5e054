/*
 * Steps one side of the picker through a wrapping list of names, keeping shield, caption, stored
 * team and player model on the same one. Up and Down go through Step to IndexChanged, which does
 * the showing and storing. The two pickers compare their teams through the store, each under its
 * own key, so a new team has to be stored before the comparison.
 */
#include "game/menus/SelectTeamManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/TeamFile.h"
#include "game/shared/TeamNames.h"

namespace game {
namespace {

// The teams the showroom starts on: the home side on Italy, the away side on EEUU.
constexpr const char* kFirstLocalTeam = "Italy";
constexpr const char* kFirstVisitTeam = "EEUU";
constexpr const char* kCupTeam = "Italy";

}  // namespace

SelectTeamManager::SelectTeamManager() : shieldSprites(teams::NameList()) {
  DefineOperation("Up", [this] { Up(); });
  DefineOperation("Down", [this] { Down(); });
  DefineOperation("IndexChanged", [this] { IndexChanged(); });
}

void SelectTeamManager::Start() {
  escudo = gameObject().GetComponent<engine::Image>();
  engine::Store::SetString(keys::Local, kFirstLocalTeam);
  engine::Store::SetString(keys::Visit, kFirstVisitTeam);
  // Positions 5 and 6 must hold the two names stored above: each picker's Start writes both keys,
  // so the later one resets what the earlier one stored.
  index_ = localOrVisiting_PlayerSetting == keys::Local ? 5 : 6;
  engine::Store::SetString(keys::CupTeam, kCupTeam);
  IndexChanged();
}

void SelectTeamManager::Up() { Step(+1); }
void SelectTeamManager::Down() { Step(-1); }

void SelectTeamManager::Step(int direction) {
  index_ += direction;
  IndexChanged();
  if (engine::Store::GetString(keys::KindCompetition) != keys::kFriendly || !otherManager) return;
  // IndexChanged has just stored this side's new team, so the two keys can be compared. With the
  // other side on 6, going up from 5 lands on 6 and moves on to 7.
  if (StoredTeam() != engine::Store::GetString(otherManager->localOrVisiting_PlayerSetting)) return;
  index_ += direction;
  IndexChanged();
}

void SelectTeamManager::IndexChanged() {
  const int last = static_cast<int>(shieldSprites.size()) - 1;
  // Wraps both ways: with eight names, -1 becomes 7 and 8 becomes 0.
  if (index_ < 0) index_ = last;
  if (index_ > last) index_ = 0;
  const std::string& team = shieldSprites[index_];
  if (escudo) {
    for (const auto& shield : shields) {
      if (shield && shield->name() == team) escudo->texture = shield;
    }
  }
  if (teamName) teamName->text = teams::DisplayName(team);
  if (ps) ps->Play();
  engine::Store::SetString(localOrVisiting_PlayerSetting, team);
  SetTeamColors(team);
}

void SelectTeamManager::SetTeamColors(const std::string& team) {
  const TeamFile file = LoadTeamFile(team);
  if (!file.ok()) engine::Log::Warning("team picker: ", file.error);
  // Clearing first keeps the previous team's colours out: a file with three colours leaves entries
  // 3 to 7 clear, and materials at those positions are painted clear too.
  colorsTeam.fill(engine::Color::Clear());
  for (size_t i = 0; i < file.colors.size() && i < colorsTeam.size(); ++i) colorsTeam[i] = file.colors[i];
  if (!meshPlayer) return;
  const auto& materials = meshPlayer->materials();
  for (size_t j = 0; j < materials.size() && j < colorsTeam.size(); ++j) {
    materials[j]->SetColor("_Color", colorsTeam[j]);
    materials[j]->SetColor("_UnlitColor", colorsTeam[j]);
  }
}

std::string SelectTeamManager::StoredTeam() const { return engine::Store::GetString(localOrVisiting_PlayerSetting); }

}  // namespace game
