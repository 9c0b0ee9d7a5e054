// Sharing the game's link: what the share service is given, the "Link copied" message of the main
// menu, the result screen's address operation, and ReplaceSpace.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/menus/buttonmanager1.h"
#include "game/services/ShareApp.h"
#include "game/services/ShareNotice.h"
#include "game/services/SocialMedia_Sharing.h"
#include "platform/BuildSettings.h"
#include "tests/game/MenuFixture.h"

namespace {

using game::ShareNotice;
using game::SocialMedia_Sharing;
using game_test::MenuTest;

TEST(ReplaceSpace, WritesEveryBlankAsAnAddressWould) {
  // Each blank is replaced on its own, with no trimming or merging: " two  blanks " has four
  // blanks, so its result has four "%20".
  const std::pair<const char*, const char*> cases[] = {
      {"Play Brenvolt now", "Play%20Brenvolt%20now"},
      {"Brenvolt", "Brenvolt"},
      {"", ""},
      {" two  blanks ", "%20two%20%20blanks%20"},
  };
  for (const auto& [text, replaced] : cases) EXPECT_EQ(SocialMedia_Sharing::ReplaceSpace(text), replaced) << text;
}

class ShareTest : public MenuTest {
 protected:
  void OpenMenu() {
    Load(game::names::kMainMenuScene);
    Step();
  }
};

// The message shows in the frame of the press, for two real seconds, even in a paused game.
TEST_F(ShareTest, TheMenusShareButtonCopiesTheLinkAndSaysSoForAMoment) {
  OpenMenu();
  EXPECT_FALSE(Shown("Share_Notice"));
  ASSERT_TRUE(Click("Share_Button_Pressed"));
  // Asserted because the next line reads the first entry, which would be out of range if nothing
  // had been shared.
  ASSERT_EQ(share->shared.size(), 1u);
  EXPECT_EQ(share->shared[0].text, platform::kGameStoreUrl);
  // No frame is stepped between the click and this check, so the notice must be opened by the
  // press itself and not by a later update.
  ASSERT_TRUE(Shown("Share_Notice"));
  EXPECT_EQ(Component<engine::Text>("Share_Notice_Text").text, "Link copied");
  // Stopped only after the notice is up: a countdown on scaled time would now never end, and the
  // last check of the notice would fail.
  engine::Time::timeScale = 0;
  // The two runs bracket the limit: 0.1 s before it the notice is still up, and 0.2 s later, 0.1 s
  // past it, it is gone.
  RunFor(ShareNotice::kShownSeconds - 0.1);
  EXPECT_TRUE(Shown("Share_Notice"));
  RunFor(0.2);
  EXPECT_FALSE(Shown("Share_Notice"));
  EXPECT_TRUE(browser->urls.empty()) << "no address is opened by a share";
}

TEST_F(ShareTest, AShareSheetNeedsNoMessage) {
  // The outcome is set before the press because the menu decides from it whether to show the
  // notice.
  share->outcome = platform::ShareOutcome::SheetOpened;
  OpenMenu();
  ASSERT_TRUE(Click("Share_Button_Pressed"));
  Step();
  EXPECT_FALSE(Shown("Share_Notice"));
  share->outcome = platform::ShareOutcome::Failed;
  ASSERT_TRUE(Click("Share_Button_Pressed"));
  Step();
  EXPECT_FALSE(Shown("Share_Notice"));
  // Both presses reached the service, so the notice stayed hidden because of the outcome and not
  // because a click was lost.
  EXPECT_EQ(share->shared.size(), 2u);
}

// ShareApp asks the main camera's object for its click first; SocialMedia_Sharing shares under
// its object's name and clicks nothing.
TEST_F(ShareTest, BothShareComponentsHandTheirTextsOver) {
  OpenMenu();
  int clicks = 0;
  engine::GameObject* camera = scene().FindWithTag(game::names::kMainCameraTag);
  ASSERT_NE(camera, nullptr);
  // The handler captures the local counter by reference, so it must not run after this test body
  // has ended.
  camera->AddComponent<engine::Component>().DefineOperation("Click", [&] { ++clicks; });
  auto& app = scene().CreateGameObject("Sharer").AddComponent<game::ShareApp>();
  app.subject = "Brenvolt Football";
  app.body = "https://brenvolt.games/get";
  EXPECT_TRUE(app.RunOperation("shareText"));
  EXPECT_EQ(clicks, 1);
  auto& social = scene().CreateGameObject("Tell your friends").AddComponent<SocialMedia_Sharing>();
  social.AppstoreLink = "https://brenvolt.games/store";
  EXPECT_TRUE(social.RunOperation("ShareOnAllAppsInstalled"));
  // The count is still one from shareText, which shows that the second component made no click of
  // its own.
  EXPECT_EQ(clicks, 1);
  // Shares are recorded in call order, so entry 0 belongs to ShareApp and entry 1 to
  // SocialMedia_Sharing.
  ASSERT_EQ(share->shared.size(), 2u);
  EXPECT_EQ(share->shared[0].subject, "Brenvolt Football");
  EXPECT_EQ(share->shared[0].text, "https://brenvolt.games/get");
  EXPECT_EQ(share->shared[1].subject, "Tell your friends");
  EXPECT_EQ(share->shared[1].text, "https://brenvolt.games/store");
}

TEST_F(ShareTest, OpenurlOpensTheGivenAddressThroughTheBrowser) {
  OpenMenu();
  auto& result = scene().CreateGameObject("Results").AddComponent<game::buttonmanager1>();
  result.openurl(platform::kPrivacyPolicyUrl);
  result.openurl("");
  // Comparing the whole list shows that the empty address never reached the browser, as it would
  // have added a second entry.
  EXPECT_EQ(browser->urls, std::vector<std::string>{platform::kPrivacyPolicyUrl});
}

}  // namespace
