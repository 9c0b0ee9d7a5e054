// The back key on the menu screens: it closes the open panel, the topmost first, and with none
// open goes back a screen (on the main menu, asks to quit).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "tests/game/HeldKeys.h"
#include "tests/game/MenuFixture.h"

namespace {

using game_test::HeldKeys;

class BackKeyTest : public game_test::MenuTest {
 protected:
  void Open(const std::string& screen, double settleSeconds = 0.1) {
    Load(screen);
    input->AddSource(keys);
    RunFor(settleSeconds);
  }
  void PressBack() {
    keys->keys = {engine::KeyCode::Back};
    Step();
    keys->keys.clear();
    Step(3);
  }
  bool Shown(const char* panel) { return Object(panel).activeInHierarchy(); }

  std::shared_ptr<HeldKeys> keys = std::make_shared<HeldKeys>();
};

TEST_F(BackKeyTest, MainMenuOpensTheQuitPanelAndClosesItAgain) {
  Open(game::names::kMainMenuScene);
  PressBack();
  EXPECT_TRUE(Shown("Quit_Panel"));
  PressBack();
  EXPECT_FALSE(Shown("Quit_Panel"));
  EXPECT_EQ(scene().name(), game::names::kMainMenuScene);
}

TEST_F(BackKeyTest, MainMenuClosesTheOpenPanelRatherThanAskingToQuit) {
  Open(game::names::kMainMenuScene);
  for (const char* way : {"ON_Setting_Panel", "Quick_Match_Button_Pressed"}) {
    SCOPED_TRACE(way);
    ASSERT_TRUE(Click(way));
    Step(3);
    const char* panel = std::string(way) == "ON_Setting_Panel" ? "Setting_Panel" : "Warning_Panel";
    ASSERT_TRUE(Shown(panel));
    PressBack();
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(Shown("Quit_Panel"));
  }
}

// Each screen: a panel opened by its button, closed by the first back, the second going back.
struct ScreenCase {
  const char* screen;
  double settleSeconds;  // the team screen's opponent reel stops first
  const char* opener;
  const char* panel;
};

class BackKeyScreens : public BackKeyTest, public testing::WithParamInterface<ScreenCase> {};

TEST_P(BackKeyScreens, ClosesThePanelThenGoesBackToTheMainMenu) {
  const ScreenCase& c = GetParam();
  Open(c.screen, c.settleSeconds);
  ASSERT_TRUE(Click(c.opener));
  Step(3);
  ASSERT_TRUE(Shown(c.panel));
  PressBack();
  EXPECT_FALSE(Shown(c.panel));
  PressBack();
  EXPECT_TRUE(RunUntilScene(game::names::kMainMenuScene, 6));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BackKeyScreens,
    testing::Values(ScreenCase{game::names::kSelectTeamsScene, 3, "TeamSelection_Next_Button_Pressed",
                               "Stadium_Selection_Panel"},
                    ScreenCase{game::names::kCareerModeScene, 0.1, "Open_Setting_Panel", "Setting_Panel"}),
    [](const testing::TestParamInfo<ScreenCase>& run) { return std::string(run.param.screen); });

}  // namespace
