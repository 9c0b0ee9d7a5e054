// The match HUD as the match scene builds it: the pause button's face, the panels clear of the
// scorecard at every screen size, and the bars over players lying under the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "tests/game/MatchFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerBgManager.h"
#include "game/match/CoreGame.h"
#include "game/match_ui/PauseScript.h"
#include "game/match_ui/ScorerTimeHUD.h"
#include "game/scenes/FootballMatchScene.h"
#include "game/shared/Names.h"
#include "game/shared/UiKit.h"

namespace {

using engine::GameObject;
using engine::Rect;

// Shared helpers for tests that inspect the built HUD. LoadMatch has to run first: pause(), core()
// and Object() dereference the scene's singletons and objects without a null check.
class HudScreenTest : public game_test::MatchTest {
 protected:
  void LoadMatch() {
    game::RegisterFootballMatchScene();
    // The match scene is registered on every call, but the main menu gets an empty builder only if
    // nobody has registered one yet, so an existing menu scene is kept and repeated loads add no
    // second entry.
    if (!engine::SceneManager::IsRegistered(game::names::kMainMenuScene))
      engine::SceneManager::Register(game::names::kMainMenuScene, [](engine::Scene&) {});
    LoadGameScene(game::names::kFootballMatchScene);
    Step();
  }
  game::PauseScript& pause() { return *game::PauseScript::Instance; }
  game::CoreGame& core() { return *game::CoreGame::Instance; }
  // The search includes inactive objects, so a hidden panel can be looked up before it appears.
  // The name must exist in the scene, since the result is dereferenced at once.
  GameObject& Object(const std::string& name) { return *scene().FindIncludingInactive(name); }
  // Returned as a bare pointer to be compared by address with UiPicture. That works as long as
  // LoadTexture hands out the same texture object for the same path.
  const engine::UiTexture* PauseIcon() { return Object("PauseIcon").GetComponent<engine::Image>()->texture.get(); }
  const engine::UiTexture* UiPicture(const std::string& name) {
    return engine::LoadTexture("Textures/UI/" + name).get();
  }
  /// The element's rectangle on the screen, as of the last layout; none while it is not shown.
  std::optional<Rect> Shown(const std::string& name) {
    GameObject& object = Object(name);
    if (!object.activeInHierarchy()) return std::nullopt;
    return object.GetComponent<engine::RectTransform>()->screenRect();
  }
};

enum class PauseWay { Button, PauseInput, Background };

class PauseFaceTest : public HudScreenTest, public testing::WithParamInterface<PauseWay> {
 protected:
  // A failed ASSERT in here leaves only this helper, not the test, so the test asserts the paused
  // state itself before it looks at the icon.
  void PauseThatWay() {
    switch (GetParam()) {
      case PauseWay::Button: ASSERT_TRUE(ui->ClickByName(game::names::kPauseButtonObject)); break;
      case PauseWay::PauseInput:
        // The button is held for exactly one step and then released, so the later steps see no
        // second press that could toggle the pause back.
        input->SetVirtualButton("Pause", true);
        Step();
        input->SetVirtualButton("Pause", false);
        break;
      case PauseWay::Background:
        // The application goes to the background and returns at once. The match has to stay paused
        // after the return, which the test checks ten frames later.
        engine().NotifyApplicationPause(true);
        engine().NotifyApplicationPause(false);
        break;
    }
  }
};

TEST_P(PauseFaceTest, ThePauseButtonShowsPlayWhilePaused) {
  LoadMatch();
  EXPECT_EQ(PauseIcon(), UiPicture("icon_pause"));
  PauseThatWay();
  Step(10);
  ASSERT_TRUE(pause().paused);
  EXPECT_EQ(PauseIcon(), UiPicture("icon_play"));
  // The same button resumes, whichever way the pause began, and the icon has to follow back.
  ASSERT_TRUE(ui->ClickByName(game::names::kPauseButtonObject));
  Step();
  EXPECT_FALSE(pause().paused);
  EXPECT_EQ(PauseIcon(), UiPicture("icon_pause"));
}

INSTANTIATE_TEST_SUITE_P(Ways, PauseFaceTest,
                         testing::Values(PauseWay::Button, PauseWay::PauseInput, PauseWay::Background),
                         [](const testing::TestParamInfo<PauseWay>& way) {
                           // These become part of the test names, so they have to be unique and
                           // free of spaces and punctuation.
                           return std::string(way.param == PauseWay::Button       ? "Button"
                                              : way.param == PauseWay::PauseInput ? "PauseInput"
                                                                                  : "Background");
                         });

struct ScreenSize {
  int width, height;
  // GoogleTest finds this by argument-dependent lookup and prints a failing size as 1280x720
  // instead of raw bytes.
  friend void PrintTo(const ScreenSize& s, std::ostream* out) { *out << s.width << "x" << s.height; }
};

class PanelPlacementTest : public HudScreenTest, public testing::WithParamInterface<ScreenSize> {
 protected:
  // Every panel shown now lies on the screen and leaves the shown score and clock uncovered.
  void ExpectClear(const std::string& panelName) {
    const std::optional<Rect> panel = Shown(panelName);
    // Stops here when the panel is hidden, because the checks below dereference the rectangle.
    ASSERT_TRUE(panel) << panelName << " is not shown";
    const auto [width, height] = GetParam();
    // Touching the screen edge is allowed: at 1280x720 a panel may end exactly at x 1280 and y
    // 720.
    EXPECT_GE(panel->x, 0) << panelName;
    EXPECT_GE(panel->y, 0) << panelName;
    EXPECT_LE(panel->xMax(), width) << panelName;
    EXPECT_LE(panel->yMax(), height) << panelName;
    for (const char* hud : {"Score", "ClockPanel"}) {
      const std::optional<Rect> covered = Shown(hud);
      // A hidden score or clock cannot be covered, so it is skipped. A test that relies on one
      // being compared has to assert that it is shown first, as the pause test does with the
      // clock.
      if (!covered) continue;
      // Panels that only share an edge give an intersection of zero width or height and pass; an
      // overlap needs both to be above zero.
      const Rect overlap = Rect::Intersection(*panel, *covered);
      EXPECT_TRUE(overlap.width == 0 || overlap.height == 0) << panelName << " covers " << hud;
    }
  }
  // Shown reports the last layout, so call this after stepping and before measuring. Otherwise the
  // rectangles could belong to another screen size or to an earlier state of the panels.
  void Layout() {
    const auto [width, height] = GetParam();
    ui->SetScreenSize(width, height);
    ui->Layout(scene());
  }
};

TEST_P(PanelPlacementTest, ThePausePanelLeavesTheClockUncovered) {
  LoadMatch();
  pause().pause();
  Step(10);
  Layout();
  ASSERT_TRUE(Shown("ClockPanel"));  // the clock stays up behind the pause
  ExpectClear("PauseMenu");
}

// A phone's medium rectangle (300 × 250 at its density) sits at the bottom left while the game is
// paused: the panel moves clear of its background, and back once it goes.
TEST_P(PanelPlacementTest, ThePausePanelLeavesTheBigBannerUncovered) {
  const auto [width, height] = GetParam();
  // Set before loading so that everything built with the scene sees it. At 720 rows the density is
  // 2 and the rectangle takes 600 × 500 pixels; at 1080 rows it is 3, giving 900 × 750.
  engine::Screen::density = static_cast<float>(height) / 360;  // 320 dpi at 720 rows, 480 at 1080
  LoadMatch();
  pause().pause();
  Step(10);
  game::AdsManager& ads = *game::AdsManager::Instance;
  ASSERT_TRUE(ads.showBannerBackground && ads.bannerBGScript);
  ads.bannerBGScript->SetDefaultNativeSize();
  // The panel gets a few frames to react to the banner before it is laid out and measured.
  Step(3);
  Layout();
  const std::optional<Rect> banner = ads.bannerBGScript->NativeBackgroundRect();
  ASSERT_TRUE(banner);
  ExpectClear("PauseMenu");
  const Rect overlap = Rect::Intersection(*Shown("PauseMenu"), *banner);
  EXPECT_TRUE(overlap.width == 0 || overlap.height == 0) << "the pause panel lies under the big banner";

  ads.bannerBGScript->DestroyNativeG();
  Step(3);
  Layout();
  // With the banner gone the panel is centred again: its middle is at x 640 on a 1280 wide screen
  // and at 1200 on a 2400 wide one.
  EXPECT_FLOAT_EQ(Shown("PauseMenu")->x + Shown("PauseMenu")->width / 2, width / 2.0f);
  // The density is static and outlives this test, so it goes back to 1 for the tests that follow.
  engine::Screen::density = 1;
}

TEST_P(PanelPlacementTest, TheResultPanelsLeaveTheScorecardUncovered) {
  // Each result starts from a freshly loaded match, and core() is fetched again each time because
  // loading replaces the scene it belongs to.
  for (const bool won : {true, false}) {
    SCOPED_TRACE(won ? "won" : "lost");
    LoadMatch();
    // Only the local score is set. One goal must bring up the win panel, while zero must bring up
    // the failure screen.
    core().score_local = won ? 1 : 0;
    // Moves the clock to 1860 instead of playing the match out, so full time is reached during the
    // run below.
    core().scorerTime->timeMatch = 31 * 60;
    RunFor(game::CoreGame::kResultPanelDelay + 0.1);  // the panel comes in after the full-time score
    ASSERT_TRUE(core().end);
    Layout();
    // Checked apart from ExpectClear, because Shown only says that the object is active, not that
    // it is in view.
    ASSERT_TRUE(game::uikit::InView(Object(won ? game::names::kWinPanelObject : "Level_failed_Screen")));
    ExpectClear(won ? game::names::kWinPanelObject : "Level_failed_Screen");
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, PanelPlacementTest,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080}, ScreenSize{2400, 1080}),
                         [](const testing::TestParamInfo<ScreenSize>& size) {
                           return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

// The kick-off caption shows for the first seconds of play: a pause then covers it.
TEST_F(HudScreenTest, ThePausePanelCoversTheKickOffCaption) {
  LoadMatch();
  ASSERT_TRUE(Shown("AttackCaption"));
  pause().pause();
  Step(10);
  ASSERT_TRUE(Shown("AttackCaption") && Shown("PauseMenu"));
  const auto& commands = engine::UiDrawList::Commands();
  // Finds the first text command containing the given words, or end() when none was drawn.
  const auto drawn = [&](std::string_view text) {
    return std::find_if(commands.begin(), commands.end(), [&](const engine::UiDrawCommand& c) {
      return c.kind == engine::UiDrawKind::Text && c.text.find(text) != std::string::npos;
    });
  };
  ASSERT_NE(drawn("ATTACK THIS WAY"), commands.end());
  // Both texts must be found before their order is compared: end() lies behind every command, so a
  // missing RESUME would pass the comparison below.
  ASSERT_NE(drawn("RESUME"), commands.end());
  // The list is in drawing order, so the later command is painted over the earlier one.
  EXPECT_LT(drawn("ATTACK THIS WAY"), drawn("RESUME"));
}

TEST_F(HudScreenTest, BarsOverPlayersLieUnderTheHud) {
  LoadMatch();
  Step(90);  // past the players' start-up pause: the ball has chosen the controlled player, whose stamina bar shows
  const auto& commands = engine::UiDrawList::Commands();
  const auto isWorld = [](const engine::UiDrawCommand& c) { return c.layer == engine::UiLayer::World; };
  // Searched from the back to get the last world-layer command; if even that one precedes the
  // first interface command, all of them do.
  const auto lastWorld = std::find_if(commands.rbegin(), commands.rend(), isWorld);
  ASSERT_NE(lastWorld, commands.rend());
  EXPECT_EQ(lastWorld->kind, engine::UiDrawKind::Texture);
  const auto firstHud = std::find_if(commands.begin(), commands.end(), [](const engine::UiDrawCommand& c) {
    return c.layer == engine::UiLayer::Interface;
  });
  ASSERT_NE(firstHud, commands.end());
  // Turns the reverse iterator into a forward index. With five commands and the last world one at
  // index 2, rend() - lastWorld is 3, less 1 gives 2, which must be below the index of the first
  // interface command.
  EXPECT_LT(commands.rend() - lastWorld - 1, firstHud - commands.begin());
}

}  // namespace
