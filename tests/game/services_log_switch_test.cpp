// The log switch: off by default; set, it silences every later line of the game, the platform
// services and the engine from the splash scene on, across scene loads.
#include <gtest/gtest.h>

#include <string>

#include "game/services/DisableLogs.h"
#include "game/services/events_manager.h"
#include "platform/analytics/Analytics.h"
#include "tests/game/MenuFixture.h"

namespace {

using game::DisableLogs;
using game_test::MenuTest;

class LogSwitch : public MenuTest {
 protected:
  void TearDown() override {
    game::SetLogsOff(false);
    engine::Log::SetEnabled(true);
    MenuTest::TearDown();
  }
  // Lines of several kinds: an analytics event and a failed dependency check, a store value read
  // as the wrong kind, an empty address, a refused notification, a scene load.
  void SayThings() {
    auto local = std::make_shared<platform::LocalAnalytics>();
    local->ReportMissingDependency(true);
    platform::Analytics::Set(local);
    if (game::events_manager::Instance) game::events_manager::Instance->play_quick_btn_event();
    engine::Store::SetString("Total_Coins", "many");
    engine::Store::GetInt("Total_Coins");
    platform::OpenUrl("");
    platform::LocalNotifications().Schedule({"t", "x", {}}, "no_channel");
    engine().sceneManager().LoadSceneNow(game::names::kSplashScene);  // its check logs the dependency
    Step(2);
  }
};

TEST_F(LogSwitch, IsOffByDefault) {
  Load(game::names::kSplashScene);
  Step();
  ASSERT_NE(DisableLogs::Instance, nullptr);
  EXPECT_FALSE(DisableLogs::Instance->disable);
  SayThings();
  const std::string log = engine::Log::Captured();
  for (const char* line :
       {"Analytics event: Play_button_quick", "Could not resolve all Nuvetta dependencies",
        "\"Total_Coins\" holds a text", "an empty address", "no channel \"no_channel\"", "Scene loaded: Splash"}) {
    EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
  }
}

TEST_F(LogSwitch, SetItSilencesEveryLineForTheRestOfTheRun) {
  game::SetLogsOff(true);
  Load(game::names::kSplashScene);
  Step();
  ASSERT_NE(DisableLogs::Instance, nullptr);
  EXPECT_TRUE(DisableLogs::Instance->disable);
  DisableLogs* first = DisableLogs::Instance;
  engine().sceneManager().LoadSceneNow(game::names::kMainMenuScene);
  EXPECT_EQ(DisableLogs::Instance, first) << "it lives on across scene loads";
  SayThings();
  EXPECT_EQ(DisableLogs::Instance, first) << "and the splash scene makes no second one";
  EXPECT_FALSE(engine::Log::Enabled());
  EXPECT_EQ(engine::Log::Captured(), "");
}

}  // namespace
