// What each kind of reward pays, on the screens that offer it, and that a kind whose panel or
// list is not live pays nothing; the double of a career win's advert bonus.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Adswithreward.h"
#include "game/ads/RewardManager.h"
#include "game/menus/Level_Selection.h"

namespace {

using game::RewardManager;

class AdsRewardsTest : public game_test::MenuTest {
 protected:
  RewardManager& payer() { return *RewardManager::Instance; }
  int Coins() { return engine::Store::GetInt("Total_Coins"); }
  // Presses an offer and plays its advert through the primary network to the reward.
  void WatchOffer(const std::string& button) {
    RunFor(1.1);  // the screen's placement hears rewards a second after it opens
    ASSERT_TRUE(Tap(button)) << button;
    ASSERT_FALSE(orlim->rewardeds.empty());
    orlim->rewardeds.back()->Load();
    RunFor(5.1);
    orlim->rewardeds.back()->Earn();
  }
};

// Kinds 1 and 2 pay into a panel or a list: with neither live, nothing is paid. Other kinds none.
TEST_F(AdsRewardsTest, KindsWithNothingLivePayNothing) {
  Start("MainMenu");
  Step();
  for (const int kind : {int{RewardManager::kDoubleWin}, int{RewardManager::kNextLevel}, 4, -1}) {
    SCOPED_TRACE(kind);
    payer()._ID = kind;
    payer().OnEndRewardedAds();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(engine::Store::GetInt("Unlocked_Levels_Of_Panel1", 1), 1);
    EXPECT_FALSE(RewardManager::CanPay(kind));
  }
}

// The main menu's free coins: kind 0, paid only by the advert's reward.
TEST_F(AdsRewardsTest, FreeCoinsOfferPaysFiveHundred) {
  Start("MainMenu");
  WatchOffer("GetFreeCoins");
  EXPECT_EQ(payer()._ID, RewardManager::kCoins);
  EXPECT_EQ(Coins(), 500);
}

// The warning panel's skip: kind 3 finishes training and the menu lights its mode buttons at once.
TEST_F(AdsRewardsTest, SkippingTrainingFinishesItAndLightsTheModeButtons) {
  Start("MainMenu");
  Step();
  ASSERT_TRUE(Click("Quick_Match_Button_Pressed"));
  Step();
  ASSERT_TRUE(Shown("Warning_Panel"));
  WatchOffer("Warning_Panel.SkipTraining");
  EXPECT_EQ(engine::Store::GetInt("IsTrainingModeCompleted"), 1);
  EXPECT_EQ(Component<engine::Image>("Quick_Match_Button_Pressed").color, engine::Color::White());
  EXPECT_EQ(Coins(), 0);
}

// The level list's free unlock: kind 2 opens the next level of the list on screen.
TEST_F(AdsRewardsTest, FreeUnlockOpensTheNextLevel) {
  Start("Career_Mode");
  Step(2);
  ASSERT_TRUE(Shown("Career_Levels_Panel.FreeUnlock 2"));
  WatchOffer("Career_Levels_Panel.FreeUnlock 2");
  EXPECT_EQ(payer()._ID, RewardManager::kNextLevel);
  EXPECT_EQ(engine::Store::GetInt("Unlocked_Levels_Of_Panel1"), 2);
  Step();
  EXPECT_TRUE(Shown("Career_Levels_Panel.FreeUnlock 3"));
  EXPECT_FALSE(Shown("Career_Levels_Panel.FreeUnlock 2"));
}

// The reward panel pays 500 each time it is enabled; its double pays 500 once, then is spent.
TEST_F(AdsRewardsTest, RewardPanelPaysOnEachEnableAndDoublesOnce) {
  Start("MainMenu");
  Step();
  engine::GameObject& panel = scene().CreateGameObject("RewardPanel");
  panel.SetActive(false);
  auto& reward = panel.AddComponent<game::Adswithreward>();
  engine::GameObject& label = scene().CreateGameObject("RewardText", &panel.transform());
  reward.rewardText = &label.AddComponent<engine::Text>();
  reward.dbl_btn = &scene().CreateGameObject("Double", &panel.transform()).AddComponent<engine::Button>();
  panel.SetActive(true);
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(reward.rewardText->text, "500");
  panel.SetActive(false);
  EXPECT_FALSE(RewardManager::CanPay(RewardManager::kDoubleWin));  // gone with its panel
  panel.SetActive(true);
  EXPECT_EQ(Coins(), 1000);

  payer()._ID = RewardManager::kDoubleWin;
  payer().OnEndRewardedAds();
  EXPECT_EQ(Coins(), 1500);
  EXPECT_EQ(reward.rewardText->text, "1000");
  EXPECT_FALSE(reward.dbl_btn->interactable);
}

}  // namespace
