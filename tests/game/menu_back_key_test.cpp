// The back key on the main menu: it closes the open panel, and with none open asks to quit.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MenuFixture.h"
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
