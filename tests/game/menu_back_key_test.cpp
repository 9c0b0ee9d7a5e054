// The back key on the main menu: it closes the open panel, and with none open asks to quit.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/game/MenuFixture.h"
#include "engine/input/Input.h"

namespace {

// Holds keys while asked, as a keyboard would.
class HeldKeys : public engine::InputSource {
 public:
  std::vector<engine::KeyCode> keys;
  void Sample(engine::InputFrame& frame) override { frame.keys.insert(frame.keys.end(), keys.begin(), keys.end()); }
};

class MenuBackKey : public game_test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    Load(game::names::kMainMenuScene);
    input->AddSource(keys);
    Step(5);
  }
  void PressBack() {
    keys->keys = {engine::KeyCode::Back};
    Step();
    keys->keys.clear();
    Step(3);
  }
  bool Open(const char* panel) { return Object(panel).activeInHierarchy(); }

  std::shared_ptr<HeldKeys> keys = std::make_shared<HeldKeys>();
};

TEST_F(MenuBackKey, OpensTheQuitPanelAndClosesItAgain) {
  PressBack();
  EXPECT_TRUE(Open("Quit_Panel"));
  PressBack();
  EXPECT_FALSE(Open("Quit_Panel"));
  EXPECT_EQ(scene().name(), game::names::kMainMenuScene);
}

TEST_F(MenuBackKey, ClosesTheOpenPanelRatherThanAskingToQuit) {
  for (const char* way : {"ON_Setting_Panel", "Quick_Match_Button_Pressed"}) {
    SCOPED_TRACE(way);
    ASSERT_TRUE(Click(way));
    Step(3);
    const char* panel = std::string(way) == "ON_Setting_Panel" ? "Setting_Panel" : "Warning_Panel";
    ASSERT_TRUE(Open(panel));
    PressBack();
    EXPECT_FALSE(Open(panel));
    EXPECT_FALSE(Open("Quit_Panel"));
  }
}

}  // namespace

namespace {

// On the team screen the back key closes the stadium panel first, then goes back to the main menu.
class TeamsBackKey : public game_test::MenuTest {};

TEST_F(TeamsBackKey, ClosesTheStadiumPanelThenGoesBack) {
  Load(game::names::kSelectTeamsScene);
  auto keys = std::make_shared<HeldKeys>();
  input->AddSource(keys);
  RunFor(3);  // the opponent reel has stopped
  ASSERT_TRUE(Click("TeamSelection_Next_Button_Pressed"));
  Step(3);
  ASSERT_TRUE(Object("Stadium_Selection_Panel").activeInHierarchy());
  const auto pressBack = [&] {
    keys->keys = {engine::KeyCode::Back};
    Step();
    keys->keys.clear();
    Step(3);
  };
  pressBack();
  EXPECT_FALSE(Object("Stadium_Selection_Panel").activeInHierarchy());
  pressBack();
  EXPECT_TRUE(RunUntilScene(game::names::kMainMenuScene, 5));
}

}  // namespace

namespace {

// On the career screen the back key closes the settings panel, then goes back to the main menu.
class CareerBackKey : public game_test::MenuTest {};

TEST_F(CareerBackKey, ClosesTheSettingsThenGoesBack) {
  Load(game::names::kCareerModeScene);
  auto keys = std::make_shared<HeldKeys>();
  input->AddSource(keys);
  Step(5);
  ASSERT_TRUE(Click("Open_Setting_Panel"));
  Step(3);
  ASSERT_TRUE(Object("Setting_Panel").activeInHierarchy());
  const auto pressBack = [&] {
    keys->keys = {engine::KeyCode::Back};
    Step();
    keys->keys.clear();
    Step(3);
  };
  pressBack();
  EXPECT_FALSE(Object("Setting_Panel").activeInHierarchy());
  pressBack();
  EXPECT_TRUE(RunUntilScene(game::names::kMainMenuScene, 6));
}

}  // namespace
