// The kit showroom of the main menu: the arrow pickers' wrap-around and their friendly rule,
// the kits they dress their players in, and the parade player's five-second kit cycle.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "tests/game/MenuFixture.h"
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

// The pickers start on Italy and EEUU, whatever was stored, and dress their players in the
// team file's colours.
TEST_F(Showroom, PickersStartOnItalyAndEeuuInTheirTeamsColours) {
  Store::SetString("Local", "France");
  Store::SetString("Visit", "Spain");
  Open();
  EXPECT_EQ(Store::GetString("Local"), "Italy");
  EXPECT_EQ(Store::GetString("Visit"), "EEUU");
  EXPECT_EQ(Store::GetString("CupTeam"), "Italy");
  EXPECT_EQ(ShieldName(*parts.local), "Italy");
  EXPECT_EQ(ShieldName(*parts.visit), "EEUU");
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

// Every 5 s the next kit: from 3 s to 4 s the back model walks up in it and fades in while the
// front fades out; from 4 s the front wears it and fades back in; at 5 s all settles.
TEST_F(Showroom, ParadeFadesToTheNextKitEveryFiveSeconds) {
  Open();
  game::MenuPlayerFadeControl& fade = *parts.parade;
  const engine::Vector3 front = fade.transform().position();
  const engine::Vector3 behind = front - fade.transform().forward();
  EXPECT_LT(glm::distance(fade.backGuy->transform().position(), behind), 1e-4f);
  EXPECT_EQ(TextureName(*fade.matTraje), "player_Argentina_texture");

  RunFor(2.9);
  EXPECT_EQ(fade.matTraje->shaderName(), "Mobile/Diffuse");
  // The waiting model is blended, so its zero opacity really hides it.
  EXPECT_FLOAT_EQ(fade.matTrajeBack->color().a, 0);
  EXPECT_TRUE(fade.matTrajeBack->shader().transparent);
  EXPECT_TRUE(fade.matCarneBack->shader().transparent);

  RunFor(0.6);  // 3.5 s: halfway through the crossfade
  EXPECT_EQ(fade.matTraje->shaderName(), "Transparent/Diffuse");
  EXPECT_EQ(TextureName(*fade.matTrajeBack), "player_EEUU_texture");
  EXPECT_EQ(TextureName(*fade.matTraje), "player_Argentina_texture");
  EXPECT_NEAR(fade.matTraje->color().a, 0.5f, 0.05f);
  EXPECT_NEAR(fade.matCarneBack->color().a, 0.5f, 0.05f);
  EXPECT_NEAR(glm::distance(fade.backGuy->transform().position(), front), 0.5f, 0.05f);

  RunFor(1.0);  // 4.5 s: the front model wears the new kit and comes back
  EXPECT_EQ(TextureName(*fade.matTraje), "player_EEUU_texture");
  EXPECT_NEAR(fade.matCarne->color().a, 0.5f, 0.1f);

  RunFor(0.7);  // past 5 s: settled, the back model waits behind again, unseen
  EXPECT_EQ(fade.matTraje->shaderName(), "Mobile/Diffuse");
  EXPECT_FLOAT_EQ(fade.alpha, 1);
  EXPECT_EQ(fade.indexTeam, 2);
  EXPECT_FLOAT_EQ(fade.matTrajeBack->color().a, 0);
  EXPECT_LT(glm::distance(fade.backGuy->transform().position(), behind), 1e-3f);

  // The rest of the list, then round again after Brazil.
  for (const char* team : {"England", "France", "Germany", "Italy", "Spain", "Brazil", "Argentina", "EEUU"}) {
    RunFor(5.0);
    EXPECT_EQ(TextureName(*fade.matTraje), std::string("player_") + team + "_texture");
  }
}

}  // namespace

namespace {

class MainMenuShowroom : public game_test::MenuTest {};

// The main menu carries the showroom and the free-coins button; the coin text follows the store
// every frame, whoever pays.
TEST_F(MainMenuShowroom, FreeCoinsPayFiveHundredAndTheBadgeFollowsTheStore) {
  Load("MainMenu");
  Step(2);
  ASSERT_NE(scene().FindObjectOfType<game::SelectTeamManager>(), nullptr);
  ASSERT_NE(scene().FindObjectOfType<game::MenuPlayerFadeControl>(), nullptr);
  ASSERT_TRUE(Tap("GetFreeCoins"));
  ASSERT_TRUE(Tap("GetFreeCoins"));
  EXPECT_EQ(Store::GetInt("Total_Coins"), 1000);
  EXPECT_EQ(Component<engine::Text>("CoinAmount").text, "1000");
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
  Step(2);
  for (const auto& [stored, expected] : cases) {
    SCOPED_TRACE(stored);
    Store::SetInt("Total_Coins", stored);
    ASSERT_TRUE(Tap("GetFreeCoins"));
    EXPECT_EQ(Store::GetInt("Total_Coins"), expected);
  }
}

}  // namespace
