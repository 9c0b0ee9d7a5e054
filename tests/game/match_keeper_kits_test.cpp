// The keepers' kits: for every meeting of two shipped teams each keeper's shirt stands clear of
// both kits and of the other keeper's, and the match dresses the keepers in the kits chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/MatchFixture.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/scenes/MatchPieces.h"
#include "game/shared/KeeperKits.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/TeamFile.h"
#include "game/shared/TeamNames.h"

namespace {

using engine::Color;
using game::KitColors;

KitColors KitOf(const std::string& team) {
  const game::TeamFile file = game::LoadTeamFile(team);
  EXPECT_TRUE(file.ok()) << team << ": " << file.error;
  KitColors kit{};
  for (size_t i = 0; i < file.colors.size(); ++i) kit[i] = file.colors[i];
  return kit;
}

KitColors Worn(const game::GoalKeeper& keeper) {
  KitColors kit{};
  const auto& materials = keeper.gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>()->materials();
  for (size_t i = 0; i < kit.size(); ++i) kit[i] = materials[i]->GetColor("_Color");
  return kit;
}

class KeeperKits : public game_test::MatchTest {};

TEST_F(KeeperKits, ColorDifferenceSpansBlackToWhiteAndIgnoresOpacity) {
  EXPECT_NEAR(game::ColorDifference(Color::Black(), Color::White()), 100, 0.1f);
  EXPECT_NEAR(game::ColorDifference({0.3f, 0.6f, 0.2f, 1}, {0.3f, 0.6f, 0.2f, 0}), 0, 1e-4f);
  // Germany's white against the old keepers' light grey: the clash the kits are chosen to avoid.
  EXPECT_LT(game::ColorDifference({0.96f, 0.96f, 0.97f}, {0.85f, 0.85f, 0.85f}), game::kKitClearDifference);
}

TEST_F(KeeperKits, EveryMeetingOfShippedTeamsGivesTwoClearKeepers) {
  const auto& kits = game::matchpieces::kKeeperKits;
  for (const char* homeTeam : game::teams::kNames) {
    for (const char* awayTeam : game::teams::kNames) {
      if (std::string(homeTeam) == awayTeam) continue;
      const KitColors home = KitOf(homeTeam), away = KitOf(awayTeam);
      const game::KeeperKitChoice choice = game::ChooseKeeperKits(kits, home, away);
      const KitColors& homeKeeper = kits[choice.home];
      const KitColors& awayKeeper = kits[choice.away];
      const std::string meeting = std::string(homeTeam) + " v " + awayTeam;
      EXPECT_GE(game::KitClearance(homeKeeper, {&home, &away, &awayKeeper}), game::kKitClearDifference) << meeting;
      EXPECT_GE(game::KitClearance(awayKeeper, {&home, &away, &homeKeeper}), game::kKitClearDifference) << meeting;
    }
  }
}

TEST_F(KeeperKits, WithNoClearKitTheClearestIsTakenAndTheKeepersStillDiffer) {
  const KitColors red{{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}}};
  const KitColors darkRed{{{0.8f, 0, 0}}}, pink{{{1, 0.3f, 0.3f}}}, orange{{{1, 0.4f, 0}}};
  const game::KeeperKitChoice choice = game::ChooseKeeperKits({darkRed, orange, pink}, red, red);
  EXPECT_EQ(choice.home, 2u);  // pink: the farthest from red, though not clear of it
  EXPECT_NE(choice.away, choice.home);
  EXPECT_EQ(game::ChooseKeeperKits({red}, red, red).away, 0u);  // one kit: both wear it
}

// Two white kits at home and away, where the old grey keepers matched both teams.
TEST_F(KeeperKits, MatchDressesBothKeepersInTheirChosenKits) {
  engine::Store::SetString(game::keys::Local, "England");
  engine::Store::SetString(game::keys::Visit, "Germany");
  Load();
  const KitColors home = KitOf("England"), away = KitOf("Germany");
  const game::KeeperKitChoice choice = game::ChooseKeeperKits(game::matchpieces::kKeeperKits, home, away);
  EXPECT_EQ(Worn(*match.homeKeeper), game::matchpieces::kKeeperKits[choice.home]);
  EXPECT_EQ(Worn(*match.awayKeeper), game::matchpieces::kKeeperKits[choice.away]);
  const KitColors homeKeeper = Worn(*match.homeKeeper), awayKeeper = Worn(*match.awayKeeper);
  EXPECT_GE(game::KitClearance(homeKeeper, {&home, &away, &awayKeeper}), game::kKitClearDifference);
}

}  // namespace
