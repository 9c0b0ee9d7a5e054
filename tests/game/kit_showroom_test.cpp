// The kit showroom of the main menu: the arrow pickers' wrap-around and their friendly rule,
// the kits they dress their players in and the names they show, and the parade player's
// five-second kit cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuPlayerFadeControl.h"
#include "game/menus/SelectTeamManager.h"
#include "game/scenes/KitShowroom.h"
#include "game/scenes/MenuKit.h"
#include "game/shared/TeamFile.h"
#include "game/shared/TeamNames.h"
#include "tests/game/MenuFixture.h"

namespace {

using engine::Store;

constexpr const char* kSceneName = "KitShowroomTest";

class Showroom : public game_test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    engine::SceneManager::Register(kSceneName, [this](engine::Scene& scene) {
      engine::GameObject& canvas = game::menukit::CreateMenuCanvas(scene, "Canvas");
      engine::GameObject& area = game::uikit::CreateGroup(canvas, "ShowroomArea");
      auto* rect = area.GetComponent<engine::RectTransform>();
      rect->anchorMin = {0.45f, 0.14f};
      rect->anchorMax = {1, 0.84f};
      parts = game::CreateKitShowroom(scene, area);
    });
  }
  void Open() {
    Load(kSceneName);
    Step();
  }
  static std::string ShieldName(const game::SelectTeamManager& picker) {
    return static_cast<engine::Texture*>(picker.escudo->texture.get())->name();
  }

  game::KitShowroom parts;
};

// The pickers start on Italy and EEUU, whatever was stored, name them by their display names and
// dress their players in the team file's colours.
TEST_F(Showroom, PickersStartOnItalyAndEeuuInTheirTeamsColours) {
  Store::SetString("Local", "France");
  Store::SetString("Visit", "Spain");
  Open();
  EXPECT_EQ(Store::GetString("Local"), "Italy");
  EXPECT_EQ(Store::GetString("Visit"), "EEUU");
  EXPECT_EQ(Store::GetString("CupTeam"), "Italy");
  EXPECT_EQ(ShieldName(*parts.local), "Italy");
  EXPECT_EQ(ShieldName(*parts.visit), "EEUU");
  EXPECT_EQ(Component<engine::Text>("LocalTeamName").text, "Italy");
  EXPECT_EQ(Component<engine::Text>("VisitTeamName").text, "USA");
  const game::TeamFile file = game::LoadTeamFile("EEUU");
  const auto& materials = parts.visit->meshPlayer->materials();
  ASSERT_EQ(materials.size(), file.colors.size());
  for (size_t i = 0; i < materials.size(); ++i) {
    EXPECT_EQ(materials[i]->GetColor("_Color"), file.colors[i]) << "slot " << i;
    EXPECT_EQ(materials[i]->GetColor("_UnlitColor"), file.colors[i]) << "slot " << i;
  }
}

// The left arrow steps down through its direct binding, the right one up through OnClickUp; the
// list wraps at both ends.
TEST_F(Showroom, ArrowsWrapFromFranceToGermanyAndBack) {
  Open();
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Tap("Local.Down"));
  EXPECT_EQ(parts.local->index(), 0);
  EXPECT_EQ(Store::GetString("Local"), "France");
  ASSERT_TRUE(Tap("Local.Down"));
  EXPECT_EQ(parts.local->index(), 7);
  EXPECT_EQ(Store::GetString("Local"), "Germany");
  EXPECT_EQ(ShieldName(*parts.local), "Germany");
  EXPECT_EQ(Component<engine::Text>("LocalTeamName").text, "Germany");
  ASSERT_TRUE(Tap("Local.Up"));
  EXPECT_EQ(Store::GetString("Local"), "France");
  EXPECT_EQ(ShieldName(*parts.local), "France");
}

struct StepCase {
  const char* name;
  bool friendly;
  std::vector<const char*> taps;
  const char* local;
  const char* visit;
};

class ShowroomSteps : public Showroom, public testing::WithParamInterface<StepCase> {};

// While a friendly is stored an arrow never leaves both sides on one team: it steps once more.
TEST_P(ShowroomSteps, FriendlyStepsOverTheOtherSidesTeam) {
  const StepCase& c = GetParam();
  if (c.friendly) Store::SetString("KindCompetition", "Friendly");
  Open();
  for (const char* tap : c.taps) ASSERT_TRUE(Tap(tap)) << tap;
  EXPECT_EQ(Store::GetString("Local"), c.local);
  EXPECT_EQ(Store::GetString("Visit"), c.visit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShowroomSteps,
    testing::Values(StepCase{"FriendlyUpSkipsTheOther", true, {"Local.Up"}, "Germany", "EEUU"},
                    StepCase{"FriendlyDownSkipsTheOther", true, {"Visit.Down"}, "Italy", "Argentina"},
                    StepCase{"FriendlySkipWrapsPastTheEnd", true, {"Local.Up", "Visit.Up"}, "Germany", "France"},
                    StepCase{"OtherKindsMayMeet", false, {"Local.Up"}, "EEUU", "EEUU"}),
    [](const testing::TestParamInfo<StepCase>& step) { return std::string(step.param.name); });

std::string TextureName(const engine::Material& material) {
  return material.mainTexture() ? material.mainTexture()->name() : "";
}

// Every 5 s the next kit, worn by the one parade player: it fades out fully from 3 s to 4 s, puts
// the next kit on while unseen and fades back in until 5 s. Frame by frame over a whole round of
// the list, no kit ever changes while any of the player shows, and its caption names the kit worn.
TEST_F(Showroom, ParadeChangesKitOnlyWhileItsOnePlayerIsUnseen) {
  Open();
  game::MenuPlayerFadeControl& fade = *parts.parade;
  EXPECT_EQ(Object("ParadePedestal").GetComponentsInChildren<engine::SkinnedMeshRenderer>(true).size(), 1u);
  const engine::Text& caption = Component<engine::Text>("ParadeTeamName");
  std::vector<std::string> worn = {TextureName(*fade.matTraje)};
  float lowest = 1;
  for (int frame = 0; frame < 60 * 41; ++frame) {
    const float before = fade.matTraje->color().a;
    Step();
    const float alpha = fade.matTraje->color().a;
    ASSERT_EQ(fade.matCarne->color().a, alpha) << "frame " << frame;
    lowest = std::min(lowest, alpha);
    if (alpha < 1) {
      ASSERT_TRUE(fade.matTraje->shader().transparent) << "frame " << frame;
    }
    const std::string kit = TextureName(*fade.matTraje);
    if (kit != worn.back()) {
      EXPECT_LT(before, 0.02f) << "the kit changed in sight at frame " << frame;
      EXPECT_LT(alpha, 0.02f) << "the kit changed in sight at frame " << frame;
      worn.push_back(kit);
    }
    if (alpha > 0.02f) {
      const std::string team = kit.substr(std::string("player_").size(), kit.size() - std::string("player__texture").size());
      ASSERT_EQ(caption.text, game::teams::DisplayName(team)) << "frame " << frame;
    }
  }
  EXPECT_LT(lowest, 0.02f);
  EXPECT_EQ(fade.matTraje->shaderName(), "Mobile/Diffuse");
  // The list from the second team on, then round again after Brazil.
  const std::vector<std::string> expected = {"Argentina", "EEUU", "England", "France", "Germany",
                                             "Italy",     "Spain", "Brazil", "Argentina"};
  ASSERT_EQ(worn.size(), expected.size());
  for (size_t i = 0; i < worn.size(); ++i) EXPECT_EQ(worn[i], "player_" + expected[i] + "_texture");
  EXPECT_EQ(caption.text, "Argentina");
}

}  // namespace

namespace {

class MainMenuShowroom : public game_test::MenuTest {};

// The main menu carries the showroom and the free-coins button. The button asks for a rewarded
// advert and pays nothing by itself; the advert's reward pays 500, and the coin text follows the
// store every frame, whoever pays.
TEST_F(MainMenuShowroom, FreeCoinsComeWithTheAdvertsRewardAndTheBadgeFollowsTheStore) {
  Load("MainMenu");
  Step(2);
  ASSERT_NE(scene().FindObjectOfType<game::SelectTeamManager>(), nullptr);
  ASSERT_NE(scene().FindObjectOfType<game::MenuPlayerFadeControl>(), nullptr);
  RunFor(1.1);  // the placement hears rewards a second after the menu opens
  ASSERT_TRUE(Tap("GetFreeCoins"));
  EXPECT_EQ(Store::GetInt("Total_Coins"), 0);
  ASSERT_EQ(orlim->rewardeds.size(), 1u);
  orlim->rewardeds[0]->Load();
  RunFor(5.1);
  EXPECT_EQ(orlim->rewardeds[0]->shows, 1);
  orlim->rewardeds[0]->Earn();
  EXPECT_EQ(Store::GetInt("Total_Coins"), 500);
  Step();
  EXPECT_EQ(Component<engine::Text>("CoinAmount").text, "500");
  Store::SetInt("Total_Coins", 1234);
  Step();
  EXPECT_EQ(Component<engine::Text>("CoinAmount").text, "1234");
}

// Each panel of the menu covers the free-coins button as it covers the badge beside it.
TEST_F(MainMenuShowroom, APanelCoversTheFreeCoinsButton) {
  for (const char* opener : {"ON_Setting_Panel", "ON_Quit_Panel", "Quick_Match_Button_Pressed"}) {
    SCOPED_TRACE(opener);
    Load("MainMenu");
    Step(2);
    ASSERT_TRUE(Click(opener));
    Step();
    EXPECT_FALSE(Click("GetFreeCoins"));
    ASSERT_TRUE(Tap("GetFreeCoins"));
    EXPECT_EQ(Store::GetInt("Total_Coins"), 0);
  }
}

// The free coins stop at the top of the integer range and count a negative stored balance as none.
TEST_F(MainMenuShowroom, FreeCoinsSaturateAtTheTopAndCountANegativeBalanceAsNone) {
  const std::pair<int, int> cases[] = {{INT_MAX, INT_MAX}, {INT_MAX - 100, INT_MAX}, {-40, 500}, {INT_MIN, 500}};
  Load("MainMenu");
  RunFor(1.1);
  ASSERT_TRUE(Tap("GetFreeCoins"));
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    Store::SetInt("Total_Coins", stored);
    orlim->rewardeds.back()->Earn();
    EXPECT_EQ(Store::GetInt("Total_Coins"), expected);
  }
}

}  // namespace
