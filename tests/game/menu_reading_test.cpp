// What a player reads at a glance on the menus, at the screen sizes phones have: every caption of a
// level or exercise tile lies inside its tile and fits there in the game's own font, the three
// mode buttons speak in one size, the kit showroom's captions stand apart, and the menus' dialogs
// stand clear of the coins with nothing drawn over them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiElement.h"
#include "game/shared/StoreKeys.h"
#include "tests/game/MenuFixture.h"
#include "tests/game/TextFit.h"

namespace {

using engine::Rect;
using engine::Store;
namespace keys = game::keys;
namespace names = game::names;

struct Screen {
  int width, height;
};
constexpr Screen kScreens[] = {{1280, 720}, {1560, 720}, {2400, 1080}};

void PrintTo(const Screen& screen, std::ostream* out);

std::string ScreenName(const Screen& screen) { return std::to_string(screen.width) + "x" + std::to_string(screen.height); }

void PrintTo(const Screen& screen, std::ostream* out) { *out << ScreenName(screen); }

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
         inner.yMax() <= outer.yMax() + 0.5f;
}

std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " × " +
         std::to_string(r.height) + ")";
}

class MenuReading : public game_test::MenuTest {
 protected:
  Rect RectOf(const engine::GameObject& object) { return object.GetComponent<engine::RectTransform>()->screenRect(); }
  Rect RectOf(const std::string& name) { return RectOf(Object(name)); }
  /// Canvas units per pixel: every menu canvas keeps the 720-unit height.
  float Units(const Screen& screen) const { return 720.0f / static_cast<float>(screen.height); }
  /// The label's text fits its own rectangle in the game's font.
  void ExpectFits(const engine::Text& label, const Screen& screen) {
    const Rect r = RectOf(label.gameObject());
    const ImVec2 size{r.width * Units(screen), r.height * Units(screen)};
    EXPECT_TRUE(fit.Fits(label, size)) << label.gameObject().name() << ": " << fit.Describe(label, size);
  }

  game_test::TextFit fit;
};

// ---- Level and exercise tiles

struct TileCase {
  bool training;
  int tiles;
  Screen screen;
};

void PrintTo(const TileCase& c, std::ostream* out) {
  *out << (c.training ? "exercises" : "levels") << " at " << ScreenName(c.screen);
}

class TileCaptions : public MenuReading, public testing::WithParamInterface<TileCase> {};

// With only the first tile open, every tile shows its open face and, over it, its locked face:
// each caption of both faces, the lock and the free-unlock badge lie inside the tile, and each
// caption's text fits its label.
TEST_P(TileCaptions, LieInsideTheirTileAndFitThere) {
  const TileCase c = GetParam();
  ASSERT_TRUE(fit.loaded());
  game::PlayerChoice::is_Training_Mode = c.training;
  Store::SetInt(keys::Unlocked_Levels_Of_Panel1, 1);
  Store::SetInt(keys::Unlocked_Levels_Of_Training_Mode, 1);
  Load(names::kCareerModeScene, c.screen.width, c.screen.height);
  Step();
  ui->Layout(scene());
  const std::string list = c.training ? "Training_Levels_Panel" : "Career_Levels_Panel";
  int captions = 0;
  for (int tile = 1; tile <= c.tiles; ++tile) {
    SCOPED_TRACE("tile " + std::to_string(tile));
    engine::GameObject& slot = Object(list + ".LevelSlot " + std::to_string(tile));
    const Rect bounds = RectOf(slot);
    for (engine::Text* label : slot.GetComponentsInChildren<engine::Text>()) {
      ++captions;
      EXPECT_TRUE(Inside(RectOf(label->gameObject()), bounds))
          << label->gameObject().name() << " " << Describe(RectOf(label->gameObject())) << " outside " << Describe(bounds);
      ExpectFits(*label, c.screen);
    }
    for (const char* part : {"LockIcon", "FreeUnlock"}) {
      if (engine::GameObject* shown = Find(list + "." + part + " " + std::to_string(tile))) {
        EXPECT_TRUE(Inside(RectOf(*shown), bounds)) << shown->name();
      }
    }
  }
  // Both faces of every tile were measured (and the badge's words on the second).
  EXPECT_GE(captions, 2 * c.tiles - 1);
}

std::vector<TileCase> TileCases() {
  std::vector<TileCase> cases;
  for (const Screen& screen : kScreens) {
    cases.push_back({false, keys::kCareerLevels, screen});
    cases.push_back({true, keys::kTrainingExercises, screen});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Lists, TileCaptions, testing::ValuesIn(TileCases()),
                         [](const testing::TestParamInfo<TileCase>& tile) {
                           return std::string(tile.param.training ? "Exercises" : "Levels") + "_" +
                                  ScreenName(tile.param.screen);
                         });

// ---- The three mode buttons

// Quick match, career and training read as one set, on the menu and on the warning panel that
// offers them again: one caption size each time, and each caption fits its button.
TEST_F(MenuReading, TheThreeModeButtonsShareOneCaptionSize) {
  ASSERT_TRUE(fit.loaded());
  const std::vector<std::vector<std::string>> sets = {
      {"Quick_Match_Button_Pressed", "Career_Mode_Button_Pressed", "Training_Mode_Button_Pressed"},
      {"Close_Warning", "Close_Warning_Panel", "Warning_Panel.Training_Mode_Button_Pressed"}};
  Load(names::kMainMenuScene);
  Step();
  ASSERT_TRUE(Click("Quick_Match_Button_Pressed"));  // training unfinished: the warning panel
  Step();
  ui->Layout(scene());
  for (const auto& set : sets) {
    std::vector<float> sizes;
    for (const std::string& button : set) {
      const engine::Text& caption = Component<engine::Text>(button + " Caption");
      sizes.push_back(caption.fontSize);
      const Rect r = RectOf(button);
      const ImVec2 room{r.width * Units({1280, 720}), r.height * Units({1280, 720})};
      EXPECT_TRUE(fit.Fits(caption, room)) << button << ": " << fit.Describe(caption, room);
    }
    EXPECT_EQ(sizes, std::vector<float>(set.size(), sizes.front())) << set.front();
  }
}

// ---- The kit showroom's captions

class ShowroomCaptions : public MenuReading, public testing::WithParamInterface<Screen> {};

// The three team names under the players and the strip that says what the showroom is stand
// apart from each other, from the mode buttons, the row of small buttons and the share notice.
TEST_P(ShowroomCaptions, StandApartFromEachOtherAndFromTheButtons) {
  const Screen screen = GetParam();
  Load(names::kMainMenuScene, screen.width, screen.height);
  Step();
  ASSERT_TRUE(Click("Share_Button_Pressed"));  // the notice shows for a while
  Step();
  ui->Layout(scene());
  const std::vector<std::string> captions = {"LocalTeamNamePill", "ParadeTeamNamePill", "VisitTeamNamePill",
                                             "ShowroomStrip"};
  std::vector<std::string> others = {"Share_Notice", "Quick_Match_Button_Pressed", "Career_Mode_Button_Pressed",
                                     "Training_Mode_Button_Pressed", "ON_Setting_Panel", "Rate_Us_Button_Pressed",
                                     "More_Games_Button_Pressed", "Share_Button_Pressed", "Privacy_Button_Pressed",
                                     "ON_Quit_Panel"};
  for (size_t i = 0; i < captions.size(); ++i) {
    ASSERT_TRUE(Shown(captions[i])) << captions[i];
    std::vector<std::string> apart(captions.begin() + static_cast<long>(i) + 1, captions.end());
    apart.insert(apart.end(), others.begin(), others.end());
    for (const std::string& other : apart) {
      ASSERT_TRUE(Shown(other)) << other;
      const Rect overlap = Rect::Intersection(RectOf(captions[i]), RectOf(other));
      EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0) << captions[i] << " meets " << other;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ShowroomCaptions, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& screen) { return ScreenName(screen.param); });

// ---- The modal dialogs: settings on every menu screen, the main menu's warning and quit panels

struct ModalCase {
  const char* scene;
  const char* opener;
  const char* modal;
  Screen screen;
};

void PrintTo(const ModalCase& c, std::ostream* out) { *out << c.modal << " of " << c.scene << " at " << ScreenName(c.screen); }

class ModalDialog : public MenuReading, public testing::WithParamInterface<ModalCase> {};

// Once open, the dialog keeps clear of the coin badge and the free-coins button of the top strip
// and lies on the screen, and the modal is all a finger can reach anywhere on the screen: nothing
// is drawn over it, the menu's cross-promotion included.
TEST_P(ModalDialog, StandsClearOfTheCoinsWithNothingOverIt) {
  const ModalCase c = GetParam();
  Load(c.scene, c.screen.width, c.screen.height);
  RunFor(1.5);  // the cross-promotion's first button is up by then
  ASSERT_TRUE(Click(c.opener));
  Step();
  ui->Layout(scene());
  const Rect dialog = RectOf(std::string(c.modal) + " Dialog");
  EXPECT_TRUE(Inside(dialog, {0, 0, static_cast<float>(c.screen.width), static_cast<float>(c.screen.height)}))
      << Describe(dialog);
  for (const char* top : {"CoinBadge", "GetFreeCoins"}) {
    engine::GameObject* shown = Find(top);
    if (!shown) continue;
    const Rect overlap = Rect::Intersection(dialog, RectOf(*shown));
    EXPECT_TRUE(overlap.width <= 0 || overlap.height <= 0)
        << top << " " << Describe(RectOf(*shown)) << " meets the dialog " << Describe(dialog);
  }
  const engine::Transform& modal = Object(c.modal).transform();
  for (float x = 4; x < c.screen.width; x += 24) {
    for (float y = 4; y < c.screen.height; y += 24) {
      const engine::UiElement* hit = ui->ElementAt({x, y});
      ASSERT_NE(hit, nullptr) << x << ", " << y;
      const engine::Transform& at = hit->gameObject().transform();
      ASSERT_TRUE(&at == &modal || at.IsChildOf(modal)) << hit->gameObject().name() << " at " << x << ", " << y;
    }
  }
}

std::vector<ModalCase> ModalCases() {
  std::vector<ModalCase> cases;
  for (const Screen& screen : kScreens) {
    cases.push_back({names::kMainMenuScene, "ON_Setting_Panel", "Setting_Panel", screen});
    cases.push_back({names::kCareerModeScene, "Open_Setting_Panel", "Setting_Panel", screen});
    cases.push_back({names::kSelectTeamsScene, "Open_Setting_Panel", "Setting_Panel", screen});
    // A fresh store has training unfinished: the quick-match button opens the warning.
    cases.push_back({names::kMainMenuScene, "Quick_Match_Button_Pressed", "Warning_Panel", screen});
    cases.push_back({names::kMainMenuScene, "ON_Quit_Panel", "Quit_Panel", screen});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, ModalDialog, testing::ValuesIn(ModalCases()),
                         [](const testing::TestParamInfo<ModalCase>& modal) {
                           return std::string(modal.param.scene) + "_" + modal.param.modal + "_" +
                                  ScreenName(modal.param.screen);
                         });

}  // namespace
