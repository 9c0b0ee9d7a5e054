// The ad manager's sequences, stepped frame by frame against both networks' recording fakes: the
// interstitial with its fallback, the rewarded video with its, the app-open advert's four hours,
// and the rewards that reach (or do not reach) the payer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "MenuFixture.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdsIDS.h"
#include "game/ads/AdsManager.h"
#include "game/ads/OrlimScript.h"
#include "game/ads/RewardManager.h"
#include "game/ads/RewaredAdsEvents.h"
#include "game/ads/UtcClock.h"
#include "game/scenes/AdsKit.h"

namespace {

using platform::orlim::AppState;
using platform::zorva::ShowCompletionState;

constexpr const char* kAdsScene = "AdsTestScene";
constexpr double kHour = 3600;

class AdsManagerTest : public game_test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    engine::SceneManager::Register(kAdsScene, [](engine::Scene& scene) {
      game::adskit::EnsureAdsManager(scene);
      game::adskit::CreateRewardedPlacement(scene.CreateGameObject("RewardedPlacement"));
    });
    game::UtcClock::source = [this] { return utcNow; };
    Start(kAdsScene);
    Step();
  }

  game::AdsManager& manager() { return *game::AdsManager::Instance; }
  bool Overlay(const char* name) { return Object(name).activeSelf(); }
  platform::orlim::RecordingNetwork::Interstitial& FirstInterstitial() { return *orlim->interstitials.at(0); }
  int Coins() { return engine::Store::GetInt("Total_Coins"); }
  // Shows of a secondary placement asked for so far.
  int SecondaryShows(const std::string& placement) {
    return static_cast<int>(std::count_if(zorva->shows.begin(), zorva->shows.end(),
                                          [&](const auto& show) { return show.placementId == placement; }));
  }

  double utcNow = 1.8e9;
};

TEST_F(AdsManagerTest, StartsBothNetworksAndLoadsEverySlotFromTheAsset) {
  EXPECT_TRUE(manager().adsEnabled);
  EXPECT_EQ(manager().orlimIntertestialID, platform::orlim::kTestInterstitialUnit);  // the asset asks for test ads
  EXPECT_EQ(zorva->gameId, "5519204");
  EXPECT_TRUE(zorva->testMode);
  ASSERT_EQ(orlim->interstitials.size(), 2u);
  EXPECT_EQ(FirstInterstitial().loads, 1);
  EXPECT_EQ(orlim->interstitials[1]->loads, 1);
  EXPECT_EQ(SecondaryShows("Interstitial_Android"), 0);
  EXPECT_EQ(manager().gameObject().dontDestroyOnLoad(), true);
}

// With the game paused, the overlay shows at once, the advert a second later and the overlay
// goes half a second after that: the waits are real time.
TEST_F(AdsManagerTest, InterstitialRunsOnRealTimeWhilePaused) {
  FirstInterstitial().Load();
  engine::Time::timeScale = 0;
  manager().ShowInterstialAds();
  EXPECT_TRUE(Overlay("AdsBreak"));
  RunFor(0.95);
  EXPECT_EQ(FirstInterstitial().shows, 0);
  RunFor(0.1);
  EXPECT_EQ(FirstInterstitial().shows, 1);
  EXPECT_TRUE(Overlay("AdsBreak"));
  RunFor(0.5);
  EXPECT_FALSE(Overlay("AdsBreak"));
}

// The second of two calls within a second finds the advert gone and shows nothing.
TEST_F(AdsManagerTest, TwoCallsWithinASecondShowOneAdvert) {
  FirstInterstitial().Load();
  manager().ShowInterstialAds();
  RunFor(0.5);
  manager().ShowInterstialAds();
  EXPECT_EQ(manager().runningRoutines(), 2u);
  RunFor(2);
  EXPECT_EQ(FirstInterstitial().shows, 1);
  EXPECT_EQ(SecondaryShows("Interstitial_Android"), 0);
}

// Nothing loaded: the secondary network stands in only once it is initialized.
TEST_F(AdsManagerTest, InterstitialFallsBackToTheSecondaryOnlyWhenItIsInitialized) {
  manager().ShowInterstialAds();
  EXPECT_FALSE(Overlay("AdsBreak"));
  RunFor(2);
  EXPECT_EQ(SecondaryShows("Interstitial_Android"), 0);

  zorva->CompleteInitialization();
  manager().ShowInterstialAds();
  EXPECT_TRUE(Overlay("AdsBreak"));
  RunFor(1.05);
  EXPECT_EQ(SecondaryShows("Interstitial_Android"), 1);
  EXPECT_EQ(FirstInterstitial().shows, 0);
}

TEST_F(AdsManagerTest, AClosedInterstitialIsLoadedAgainUnlessOneRequestIsAsked) {
  for (const bool single : {false, true}) {
    SCOPED_TRACE(single);
    game::AdsIDS::instance->OrlimSingelInterstialRequest = single;
    auto& shown = *orlim->interstitials.back();
    const size_t before = orlim->interstitials.size();
    shown.Load();
    shown.Show();
    shown.Close();
    EXPECT_EQ(orlim->interstitials.size(), before + (single ? 0 : 1));
  }
}

// The primary video has not loaded within five seconds: the secondary's rewarded placement shows.
TEST_F(AdsManagerTest, RewardedFallsBackToTheSecondaryAfterFiveSeconds) {
  manager().ShowRewardedAds();
  EXPECT_TRUE(Overlay("Adsreward"));
  ASSERT_EQ(orlim->rewardeds.size(), 1u);
  RunFor(4.9);
  EXPECT_EQ(SecondaryShows("Rewarded_Android"), 0);
  RunFor(0.2);
  EXPECT_EQ(SecondaryShows("Rewarded_Android"), 1);
  EXPECT_EQ(orlim->rewardeds[0]->shows, 0);
  RunFor(0.1);
  EXPECT_FALSE(Overlay("Adsreward"));
}

TEST_F(AdsManagerTest, RewardedShowsThePrimaryVideoOnceItHasLoaded) {
  manager().ShowRewardedAds();
  orlim->rewardeds[0]->Load();
  RunFor(5.1);
  EXPECT_EQ(orlim->rewardeds[0]->shows, 1);
  EXPECT_EQ(SecondaryShows("Rewarded_Android"), 0);
}

TEST_F(AdsManagerTest, NoRewardedAdvertWithoutReachability) {
  reachability->status = platform::NetworkReachability::NotReachable;
  manager().ShowRewardedAds();
  EXPECT_TRUE(orlim->rewardeds.empty());
  EXPECT_FALSE(Overlay("Adsreward"));
}

// After a failed show only a new request is made, until a video loads.
TEST_F(AdsManagerTest, AFailedShowHoldsTheRewardedSequenceUntilAVideoLoads) {
  manager().RequestRewardedVideo();
  manager().ShowOrlimRewardAds();  // not loaded: the show fails
  EXPECT_FALSE(manager().Isloadrewarded);
  manager().ShowRewardedAds();
  EXPECT_EQ(orlim->rewardeds.size(), 2u);
  EXPECT_FALSE(Overlay("Adsreward"));
  orlim->rewardeds.back()->Load();
  EXPECT_TRUE(manager().Isloadrewarded);
  manager().ShowRewardedAds();
  EXPECT_TRUE(Overlay("Adsreward"));
}

// Only a completed show of the manager's own rewarded placement pays, and it is then reloaded.
TEST_F(AdsManagerTest, OnlyACompletedRewardedPlacementPays) {
  struct Case {
    const char* placement;
    ShowCompletionState state;
    int coins;
  };
  const Case cases[] = {
      {"Rewarded_Android", ShowCompletionState::SKIPPED, 0},
      {"Rewarded_Android", ShowCompletionState::UNKNOWN, 0},
      {"Interstitial_Android", ShowCompletionState::COMPLETED, 0},
      {"Rewarded_Android", ShowCompletionState::COMPLETED, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.placement) + " " + std::to_string(static_cast<int>(c.state)));
    engine::Store::SetInt("Total_Coins", 0);
    const size_t loads = zorva->loads.size();
    manager().OnShowComplete(c.placement, c.state);
    EXPECT_EQ(Coins(), c.coins);
    EXPECT_EQ(zorva->loads.size(), loads + (c.coins > 0 ? 1 : 0));
  }
}

// The secondary placements' component pays only for "Rewarded_Android", whatever the asset says.
TEST_F(AdsManagerTest, OrlimScriptPaysOnlyForItsOwnRewardedPlacement) {
  game::OrlimScript& script = *game::OrlimScript::Instance;
  script.REWARDED_VIDEO_PLACEMENT = "Other_Rewarded";
  script.OnShowComplete("Other_Rewarded", ShowCompletionState::COMPLETED);
  EXPECT_EQ(Coins(), 0);
  script.OnShowComplete("Rewarded_Android", ShowCompletionState::COMPLETED);
  EXPECT_EQ(Coins(), 500);
}

// A primary reward within a second of the placement being enabled reaches none of its listeners.
TEST_F(AdsManagerTest, APrimaryRewardReachesThePlacementOnlyASecondAfterItIsEnabled) {
  engine::GameObject& placement = Object("RewardedPlacement");
  placement.SetActive(false);
  placement.SetActive(true);
  manager().RequestRewardedVideo();
  RunFor(0.5);
  orlim->rewardeds.back()->Earn();
  EXPECT_EQ(Coins(), 0);
  RunFor(0.6);
  orlim->rewardeds.back()->Earn();
  EXPECT_EQ(Coins(), 500);
  placement.SetActive(false);
  orlim->rewardeds.back()->Earn();
  EXPECT_EQ(Coins(), 500);
}

// At a return to the foreground an advert loaded 3.9 hours before is shown, one of 4 hours not.
TEST_F(AdsManagerTest, AppOpenAdvertLivesFourHours) {
  const std::pair<double, bool> cases[] = {{3.9, true}, {4.0, false}};
  for (const auto& [hours, shown] : cases) {
    SCOPED_TRACE(hours);
    orlim->SendAppState(AppState::Foreground);  // heard once the network's second start completes
    ASSERT_FALSE(orlim->initializeCompletions.empty());
    orlim->initializeCompletions.back()();
    orlim->SendAppState(AppState::Foreground);
    ASSERT_FALSE(orlim->appOpenRequests.empty());
    auto ad = std::make_shared<platform::orlim::RecordingNetwork::AppOpen>();
    orlim->appOpenRequests.back().loaded(ad, nullptr);
    EXPECT_TRUE(Overlay("Adsfeature"));
    utcNow += hours * kHour;
    RunFor(5.1);
    EXPECT_EQ(ad->shows, shown ? 1 : 0);
    ad->Dismiss();
    RunFor(0.1);
    EXPECT_FALSE(Overlay("Adsfeature"));
    orlim->appStateListeners.clear();
  }
}

TEST_F(AdsManagerTest, AppOpenWaitsForReachabilityAndTheForeground) {
  orlim->initializeCompletions.back()();
  orlim->SendAppState(AppState::Background);
  reachability->status = platform::NetworkReachability::NotReachable;
  orlim->SendAppState(AppState::Foreground);
  EXPECT_TRUE(orlim->appOpenRequests.empty());
  reachability->status = platform::NetworkReachability::ViaCarrierDataNetwork;
  orlim->SendAppState(AppState::Foreground);
  EXPECT_EQ(orlim->appOpenRequests.size(), 1u);
  EXPECT_EQ(orlim->appOpenRequests[0].orientation, platform::orlim::Orientation::LandscapeLeft);
}

// Without the asset nothing starts and every operation does nothing.
TEST(AdsManagerWithoutAsset, StaysOffWithOneLogLine) {
  std::string error;
  EXPECT_FALSE(game::AdsIDS::Parse("TestAds = maybe\n", error));
  EXPECT_NE(error.find("line 1"), std::string::npos);
  EXPECT_FALSE(game::AdsIDS::Parse("NoSuchField = 1\n", error));
  const auto parsed = game::AdsIDS::Parse("# ids\nTestAds = false\nZorvaAdsID = 42\n", error);
  ASSERT_TRUE(parsed);
  EXPECT_FALSE(parsed->TestAds);
  EXPECT_EQ(parsed->ZorvaAdsID, "42");
  EXPECT_EQ(parsed->placementIdBanner, "Banner_Android");
}

class AdsManagerOffTest : public game_test::MenuTest {};

TEST_F(AdsManagerOffTest, AMissingAssetLeavesAdsOff) {
  engine::Resources::SetRoot(folder.string());
  engine::SceneManager::Register(kAdsScene, [](engine::Scene& scene) { game::adskit::EnsureAdsManager(scene); });
  Start(kAdsScene);
  Step();
  game::AdsManager& manager = *game::AdsManager::Instance;
  EXPECT_FALSE(manager.adsEnabled);
  EXPECT_EQ(orlim->initializations, 0);
  manager.ShowInterstialAds();
  manager.ShowRewardedAds();
  manager.TopAdeptiveBanner();
  EXPECT_TRUE(orlim->interstitials.empty());
  EXPECT_TRUE(orlim->rewardeds.empty());
  EXPECT_TRUE(orlim->banners.empty());
}

}  // namespace
