// The way from the splash scene to the modes: the privacy notice once, the loading bar and its
// percentages, the main menu's seeding, mode buttons, panels, store links and delays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/MenuFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/Loading.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Splash_Screen.h"
#include "game/shared/StoreKeys.h"
#include "platform/BuildSettings.h"

namespace {

using engine::Store;
using game::MainMenu;
using game_test::MenuTest;
namespace keys = game::keys;
namespace names = game::names;

class SplashFlow : public MenuTest {};

// A first launch shows the notice and no loading screen; after OK the store holds the consent,
// the bar fills and the main menu follows; the next launch goes straight to the loading screen.
TEST_F(SplashFlow, FirstLaunchAsksOnceThenTheLoadingScreenLeadsToTheMenu) {
  Load(names::kSplashScene);
  Step();
  EXPECT_TRUE(Store::HasKey(keys::SetPrivacy));
  EXPECT_EQ(Store::GetInt(keys::SetPrivacy), 0);
  EXPECT_TRUE(Object("Privacy_Screen").activeSelf());
  EXPECT_FALSE(Object("Loading_screen").activeSelf());
  RunFor(3);
  EXPECT_EQ(scene().name(), names::kSplashScene) << "nothing moves on before the player agrees";

  ASSERT_TRUE(Click("Ok_Button_Pressed"));
  EXPECT_EQ(Store::GetInt(keys::SetPrivacy), 1);
  EXPECT_TRUE(Object("Loading_screen").activeSelf());
  EXPECT_FALSE(Click("Ok_Button_Pressed")) << "the notice is gone: a second OK cannot start a second fill";
  const double okAt = engine::Time::time;
  ASSERT_TRUE(RunUntilScene(names::kMainMenuScene, 10));
  // 1 s, a hundred frames of fill, 2.5 s.
  EXPECT_NEAR(notes->loads.back().gameSeconds - okAt, 1 + 100 / 60.0 + 2.5, 0.05);

  Load(names::kSplashScene);
  Step();
  EXPECT_FALSE(Object("Privacy_Screen").activeSelf());
  EXPECT_TRUE(Object("Loading_screen").activeSelf());
  ASSERT_TRUE(RunUntilScene(names::kMainMenuScene, 10));
  EXPECT_NEAR(notes->loads.back().gameSeconds, 1 + 100 / 60.0 + 2.5, 0.05);
}

// The percentages a player reads, frame by frame: the single-precision count skips 15, shows 29
// twice and reads "100%" for the last three steps, so 97 to 99 never show.
TEST_F(SplashFlow, LoadingPercentagesFollowTheBarsOwnCount) {
  Store::SetInt(keys::SetPrivacy, 1);
  Load(names::kSplashScene);
  auto& text = Component<engine::Text>("txtLoading");
  const game::Loading& loading = *game::Loading::Instance;
  std::vector<std::string> shown;  // the text of every frame that moved the bar
  float last = 0;
  while (scene().name() == names::kSplashScene && engine::Time::unscaledTime < 10) {
    Step();
    if (scene().name() != names::kSplashScene || loading.fillMount == last) continue;
    last = loading.fillMount;
    shown.push_back(text.text);
  }
  ASSERT_EQ(shown.size(), 100u);
  EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 6),
            (std::vector<std::string>{"1%", "2%", "3%", "4%", "4%", "5%"}));
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "15%"), 0);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "29%"), 2);
  EXPECT_EQ(shown[96], "96%");
  EXPECT_EQ(std::vector<std::string>(shown.end() - 3, shown.end()), (std::vector<std::string>(3, "100%")));
  for (const char* never : {"97%", "98%", "99%"}) EXPECT_EQ(std::count(shown.begin(), shown.end(), never), 0) << never;
  EXPECT_EQ(scene().name(), names::kMainMenuScene);
}

// The splash controller without a bar, on a scene of its two screens: the notice on a first
// launch; the main menu 4 s of game time after OK, or after the start once consent is stored.
TEST_F(SplashFlow, SplashScreenWaitsFourSecondsAfterConsent) {
  engine::SceneManager::Register("BareSplash", [](engine::Scene& s) {
    auto& splash = s.CreateGameObject("Splash").AddComponent<game::Splash_Screen>();
    splash.Privacy_Screen = &s.CreateGameObject("Privacy_Screen");
    splash.Loading_screen = &s.CreateGameObject("Loading_screen");
  });
  for (const bool consented : {false, true}) {
    Load("BareSplash");
    Step();
    EXPECT_EQ(Store::GetInt(keys::SetPrivacy), consented ? 1 : 0);
    EXPECT_EQ(Object("Privacy_Screen").activeSelf(), !consented);
    EXPECT_EQ(Object("Loading_screen").activeSelf(), consented);
    double okAt = 0;
    if (!consented) {
      RunFor(2);
      EXPECT_EQ(scene().name(), "BareSplash") << "no consent, no way on";
      Component<game::Splash_Screen>("Splash").Ok_Button_Pressed();
      EXPECT_EQ(Store::GetInt(keys::SetPrivacy), 1);
      EXPECT_TRUE(Object("Loading_screen").activeSelf());
      okAt = engine::Time::time;
    }
    ASSERT_TRUE(RunUntilScene(names::kMainMenuScene, 6));
    EXPECT_NEAR(notes->loads.back().gameSeconds - okAt, game::Splash_Screen::kLoadingSeconds, 1.5 / 60);
  }
}

class MainMenuFlow : public MenuTest {
 protected:
  void Open(int trainingFinished) {
    Store::SetInt(keys::IsTrainingModeCompleted, trainingFinished);
    Load(names::kMainMenuScene);
    Step();
  }
  engine::Color Colour(const std::string& button) { return Component<engine::Image>(button).color; }
};

// A fresh store: the menu seeds the balance and training keys, shows 0 coins and dims both mode
// buttons; training itself is never dimmed.
TEST_F(MainMenuFlow, FreshStoreSeedsZeroCoinsAndDimsTheModeButtons) {
  Load(names::kMainMenuScene);
  Step();
  EXPECT_TRUE(Store::HasKey(keys::Total_Coins));
  EXPECT_TRUE(Store::HasKey(keys::IsTrainingModeCompleted));
  EXPECT_EQ(Store::GetInt(keys::Total_Coins), 0);
  EXPECT_EQ(Component<engine::Text>("CoinAmount").text, "0");
  EXPECT_EQ(Colour("Quick_Match_Button_Pressed"), MainMenu::kDimmedModeButton);
  EXPECT_EQ(Colour("Career_Mode_Button_Pressed"), MainMenu::kDimmedModeButton);
  EXPECT_EQ(Colour("Training_Mode_Button_Pressed"), engine::Color::White());
}

// The enable step run again in place (a reward finishing training) lights the buttons at once.
TEST_F(MainMenuFlow, EnableStepRunAgainLightsTheModeButtonsInPlace) {
  Open(0);
  Store::SetInt(keys::IsTrainingModeCompleted, 1);
  Store::SetInt(keys::Total_Coins, 500);
  MainMenu::Instance->OnEnable();
  EXPECT_EQ(Colour("Quick_Match_Button_Pressed"), engine::Color::White());
  EXPECT_EQ(Colour("Career_Mode_Button_Pressed"), engine::Color::White());
  EXPECT_EQ(Component<engine::Text>("CoinAmount").text, "500");
}

struct ModeCase {
  const char* button;
  int trainingFinished;
  const char* event;
  const char* scene;  // null: the warning panel instead
  bool storesFriendly;
};

class ModeButtons : public MainMenuFlow, public testing::WithParamInterface<ModeCase> {};

// Quick match and career open their mode 0.1 s later only with training finished, otherwise the
// warning panel; both clear the training flag and report their event either way. Training
// always opens the career screen in training mode.
TEST_P(ModeButtons, OpenTheirModeOrTheWarning) {
  const ModeCase c = GetParam();
  MainMenu::is_Training_Mode = std::string(c.button) != "Training_Mode_Button_Pressed";
  Open(c.trainingFinished);
  const double clickedAt = engine::Time::time;
  ASSERT_TRUE(Click(c.button));
  EXPECT_EQ(game::PlayerChoice::is_Training_Mode, std::string(c.button) == "Training_Mode_Button_Pressed");
  EXPECT_EQ(EventCount(c.event), 1);
  EXPECT_EQ(Object("Warning_Panel").activeSelf(), c.scene == nullptr);
  EXPECT_EQ(Store::GetString(keys::KindCompetition), c.storesFriendly ? keys::kFriendly : "");
  if (!c.scene) {
    EXPECT_FALSE(Store::HasKey(keys::warningpanel));
    RunFor(1);
    EXPECT_EQ(scene().name(), names::kMainMenuScene);
    return;
  }
  ASSERT_TRUE(RunUntilScene(c.scene, 1));
  EXPECT_NEAR(notes->loads.back().gameSeconds - clickedAt, MainMenu::kLoadDelay, 1.5 / 60);
}

INSTANTIATE_TEST_SUITE_P(
    Menu, ModeButtons,
    testing::Values(ModeCase{"Quick_Match_Button_Pressed", 0, "Play_button_quick", nullptr, false},
                    ModeCase{"Career_Mode_Button_Pressed", 0, "Play_button_career", nullptr, false},
                    ModeCase{"Quick_Match_Button_Pressed", 1, "Play_button_quick", names::kSelectTeamsScene, true},
                    ModeCase{"Career_Mode_Button_Pressed", 1, "Play_button_career", names::kCareerModeScene, false},
                    ModeCase{"Training_Mode_Button_Pressed", 0, "Play_button_training", names::kCareerModeScene, false},
                    ModeCase{"Training_Mode_Button_Pressed", 1, "Play_button_training", names::kCareerModeScene, false}),
    [](const testing::TestParamInfo<ModeCase>& mode) {
      return std::string(mode.param.button).substr(0, 5) + (mode.param.trainingFinished ? "Finished" : "Unfinished");
    });

// The warning panel's ways on do not test training; back closes it; while it is open the menu
// behind it cannot be pressed.
TEST_F(MainMenuFlow, WarningPanelGoesOnOrBackAndCoversTheMenu) {
  struct Way {
    const char* button;
    const char* scene;
  };
  for (const Way way : {Way{"Close_Warning", names::kSelectTeamsScene}, Way{"Close_Warning_Panel", names::kCareerModeScene},
                        Way{"Warning_Panel.Training_Mode_Button_Pressed", names::kCareerModeScene}}) {
    Open(0);
    ASSERT_TRUE(Click("Quick_Match_Button_Pressed"));
    EXPECT_FALSE(Click("Career_Mode_Button_Pressed")) << "covered by the warning panel";
    ASSERT_TRUE(Click(way.button));
    EXPECT_TRUE(RunUntilScene(way.scene, 1)) << way.button;
  }
  Open(0);
  ASSERT_TRUE(Click("Career_Mode_Button_Pressed"));
  ASSERT_TRUE(Click("Back"));
  EXPECT_FALSE(Object("Warning_Panel").activeSelf());
  EXPECT_TRUE(Click("Career_Mode_Button_Pressed"));
}

// Settings and quit panels open and close; "no" on the quit panel closes the quit panel (not the
// settings one); quit ends the run.
TEST_F(MainMenuFlow, SettingsAndQuitPanelsOpenCloseAndQuit) {
  Open(0);
  ASSERT_TRUE(Click("ON_Setting_Panel"));
  EXPECT_TRUE(Object("Setting_Panel").activeSelf());
  ASSERT_TRUE(Click("OFF_Setting_Panel"));
  EXPECT_FALSE(Object("Setting_Panel").activeSelf());

  ASSERT_TRUE(Click("ON_Quit_Panel"));
  EXPECT_TRUE(Object("Quit_Panel").activeSelf());
  ASSERT_TRUE(Click("Do_Not_Quit_Game"));
  EXPECT_FALSE(Object("Quit_Panel").activeSelf());
  EXPECT_FALSE(engine().quitRequested());
  ASSERT_TRUE(Click("ON_Quit_Panel"));
  ASSERT_TRUE(Click("Quit_Game"));
  EXPECT_TRUE(engine().quitRequested());
}

// The store links go to the browser service (recorded here, never opened); share opens the
// game's store page, the address a share would carry.
TEST_F(MainMenuFlow, StoreLinksAndShareOpenTheirAddresses) {
  Open(0);
  for (const char* button : {"Rate_Us_Button_Pressed", "More_Games_Button_Pressed", "Privacy_Button_Pressed", "Share_Button_Pressed"}) {
    ASSERT_TRUE(Click(button)) << button;
  }
  EXPECT_EQ(browser->urls, (std::vector<std::string>{platform::kGameStoreUrl, platform::kMakerStoreUrl,
                                                      platform::kPrivacyPolicyUrl, platform::kGameStoreUrl}));
  EXPECT_EQ(std::vector<std::string>(platform::OpenedUrls().end() - 4, platform::OpenedUrls().end()), browser->urls);
}

}  // namespace
