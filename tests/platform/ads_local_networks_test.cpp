// The local ad networks on the ad screen, headless: what fills and how late comes from the
// settings and the networks' own generator; a full-screen advert takes the input, mutes the game
// and closes by itself at its close time; a skipped video pays nothing; every step is logged.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/GUI.h"
#include "engine/ui/UiDrawList.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/Orlim.h"
#include "platform/ads/Zorva.h"
#include "platform/reachability/Reachability.h"
#include "platform/safe_area/SafeArea.h"

namespace {

using platform::AdFormat;
using platform::AdScreen;
using platform::AdSettings;
using platform::FullScreenAd;
namespace orlim = platform::orlim;
namespace zorva = platform::zorva;

constexpr const char* kSettings = R"(
Orlim init latency=0.1
Orlim interstitial fill=1 latency=0.5
Orlim rewarded fill=1 latency=0.5
Orlim banner fill=1 latency=0.2
Zorva init latency=0.1
Zorva rewarded fill=1 latency=0.5
placement Rewarded_Android rewarded
)";

// Hears a secondary show's end.
struct Shows : zorva::ShowListener {
  void OnShowFailure(const std::string&, zorva::ShowError, const std::string&) override { ++failures; }
  void OnShowStart(const std::string&) override { ++starts; }
  void OnShowClick(const std::string&) override {}
  void OnShowComplete(const std::string&, zorva::ShowCompletionState s) override { states.push_back(s); }
  int failures = 0, starts = 0;
  std::vector<zorva::ShowCompletionState> states;
};

class LocalNetworks : public testing::Test {
 protected:
  void SetUp() override { Make(true); }
  void TearDown() override {
    engine_.reset();
    platform::Reachability::Set(nullptr);
    engine::AudioListener::SetMuted(false);
  }

  void Make(bool closesByItself) {
    engine_.reset();
    platform::ClearRecordedAdEvents();
    engine::SceneManager::Register("Empty", [](engine::Scene&) {});
    engine_ = std::make_unique<engine::Engine>();
    input = &engine_->AddSystem(std::make_unique<engine::InputSystem>());
    screen = &engine_->AddSystem(std::make_unique<AdScreen>(7, closesByItself, AdSettings::Parse(kSettings, "test")));
    ASSERT_TRUE(engine_->Start("Empty"));
  }
  void RunFor(double seconds) { engine_->RunFor(seconds); }
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const auto& e : platform::RecordedAdEvents()) events.push_back(e.network + " " + e.format + " " + e.event);
    return events;
  }

  std::unique_ptr<engine::Engine> engine_;
  engine::InputSystem* input = nullptr;
  AdScreen* screen = nullptr;
  orlim::LocalNetwork primary;
};

TEST(AdSettingsTest, ReadsEachNetworkAndFormatAndSkipsBadLines) {
  const AdSettings settings = AdSettings::Parse(
      "Orlim rewarded fill=0.5 latency=1..2 show_failure=0.1\n"
      "Orlim banner fill=2\n"          // a share above 1
      "Orlim nonsense fill=1\n"        // no such format
      "Zorva interstitial latency=3\n"
      "placement Rewarded_Android rewarded\n",
      "test");
  const platform::AdServing rewarded = settings.For("Orlim", AdFormat::Rewarded);
  EXPECT_DOUBLE_EQ(rewarded.fill, 0.5);
  EXPECT_DOUBLE_EQ(rewarded.latencyMin, 1);
  EXPECT_DOUBLE_EQ(rewarded.latencyMax, 2);
  EXPECT_DOUBLE_EQ(rewarded.showFailure, 0.1);
  EXPECT_DOUBLE_EQ(settings.For("Orlim", AdFormat::Banner).fill, 1);  // the bad line left the default
  EXPECT_DOUBLE_EQ(settings.For("Zorva", AdFormat::Interstitial).latencyMax, 3);
  EXPECT_EQ(settings.PlacementFormat("Rewarded_Android"), AdFormat::Rewarded);
  EXPECT_EQ(settings.PlacementFormat("Unknown"), AdFormat::Interstitial);
}

// An anchored adaptive banner takes a twelfth of the width, at most 90 dp and 15% of the screen's
// height, and never less than 50 dp.
TEST(AdSizeTest, AnAdaptiveBannerKeepsWithinTheScreensHeightShare) {
  const struct {
    int widthDp, heightDp, height;
  } cases[] = {
      {1000, 720, 83},  // a twelfth of the width
      {2000, 720, 90},  // never above 90 dp
      {851, 393, 58},   // a 458 dpi phone at 2436 x 1125: 15% of its height
      {447, 251, 50},   // that phone's density at 1280 x 720: 15% is 37, below the floor
      {300, 800, 50},   // a narrow screen: the floor
  };
  for (const auto& c : cases) {
    const platform::AdSize size = platform::AdSize::AnchoredAdaptive(c.widthDp, c.heightDp);
    EXPECT_EQ(size.height, c.height) << c.widthDp << " x " << c.heightDp << " dp";
    EXPECT_EQ(size.width, c.widthDp);
    EXPECT_TRUE(size.fullWidth);
  }
}

// The networks draw from their own generator: the engine's numbers come out the same with adverts.
TEST_F(LocalNetworks, AdvertsLeaveTheEnginesRandomNumbersAlone) {
  engine::Random::Seed(3);
  const float expected = engine::Random::Value();
  engine::Random::Seed(3);
  for (int i = 0; i < 20; ++i) primary.CreateInterstitial("unit")->LoadAd();
  RunFor(1);
  EXPECT_FLOAT_EQ(engine::Random::Value(), expected);
}

// Shown, it takes the input and the sound; headless it closes when its close control would appear.
TEST_F(LocalNetworks, InterstitialTakesInputAndSoundUntilItClosesByItself) {
  auto ad = primary.CreateInterstitial("unit");
  int closed = 0;
  ad->OnAdClosed = [&] { ++closed; };
  ad->LoadAd();
  EXPECT_FALSE(ad->IsLoaded());
  RunFor(0.6);
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  EXPECT_TRUE(screen->showing());
  EXPECT_TRUE(engine::AudioListener::muted());
  input->virtualControls().SetButton("Pause", true);
  RunFor(0.1);
  EXPECT_TRUE(input->captured());
  EXPECT_FALSE(input->GetButton("Pause"));
  EXPECT_EQ(screen->CloseRect().width, 0);  // no close control for three seconds
  RunFor(3);
  EXPECT_FALSE(screen->showing());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(engine::AudioListener::muted());
  RunFor(0.1);
  EXPECT_TRUE(input->GetButton("Pause"));
  EXPECT_FALSE(ad->IsLoaded());  // an advert shows once
  EXPECT_EQ(Events(), (std::vector<std::string>{"Orlim interstitial load", "Orlim interstitial show",
                                                 "Orlim interstitial close"}));
}

// The networks' views lie over the game as a phone's native views do: a tint the game's own GUI
// leaves set (a match's stamina bars leave it green) colours none of them.
TEST_F(LocalNetworks, AdvertsKeepTheirColoursWhateverTintTheGameLeaves) {
  Make(false);
  engine_->SetComputeUnseen(true);
  screen->AddBanner({"Orlim", AdFormat::Banner, 0, {0, 0, 320, 50}});
  screen->AddBanner({"Orlim", AdFormat::BigBanner, 1, {0, 400, 300, 250}});
  const auto advertColours = [&](engine::Color tint) {
    engine::GUI::color = tint;
    engine_->Step();
    std::vector<std::string> colours;
    for (const engine::UiDrawCommand& c : engine::UiDrawList::Commands()) {
      if (c.layer != engine::UiLayer::Advert) continue;
      colours.push_back(std::to_string(static_cast<int>(c.kind)) + " " + std::to_string(c.color.r) + " " +
                        std::to_string(c.color.g) + " " + std::to_string(c.color.b) + " " + std::to_string(c.color.a));
    }
    engine::GUI::color = engine::Color::White();
    return colours;
  };
  const struct {
    const char* name;
    AdFormat format;
  } fullScreen[] = {{"interstitial", AdFormat::Interstitial}, {"rewarded", AdFormat::Rewarded}, {"app-open", AdFormat::AppOpen}};
  for (const auto& ad : fullScreen) {
    SCOPED_TRACE(ad.name);
    ASSERT_TRUE(screen->Show({"Orlim", ad.format, 2, {}, {}}));
    const std::vector<std::string> untinted = advertColours(engine::Color::White());
    ASSERT_GT(untinted.size(), 10u);
    EXPECT_EQ(advertColours({0, 1, 0, 1}), untinted);
    RunFor(FullScreenAd::kCloseControlSeconds + 0.1);
    screen->PressSkip();
    screen->PressClose();
    ASSERT_FALSE(screen->showing());
  }
}

// By hand, a tap on the close control closes it once it shows; skipping a video pays nothing.
TEST_F(LocalNetworks, ATapClosesAnInterstitialAndSkippingAVideoReportsSkipped) {
  Make(false);
  auto ad = primary.CreateInterstitial("unit");
  ad->LoadAd();
  RunFor(0.6);
  ad->Show();
  RunFor(5);
  EXPECT_TRUE(screen->showing());  // nobody tapped
  const engine::Rect close = screen->CloseRect();
  ASSERT_GT(close.width, 0);
  input->pointerInput().Press(1, {close.center().x, static_cast<float>(engine::Screen::height) - close.center().y});
  RunFor(0.05);
  EXPECT_FALSE(screen->showing());

  zorva::LocalNetwork secondary;
  Shows shows;
  secondary.Initialize("game", true, nullptr);
  secondary.Load("Rewarded_Android", nullptr);
  RunFor(0.6);
  secondary.Show("Rewarded_Android", &shows);
  EXPECT_EQ(shows.starts, 1);
  RunFor(1);
  screen->PressSkip();
  EXPECT_EQ(shows.states, std::vector<zorva::ShowCompletionState>{zorva::ShowCompletionState::SKIPPED});
  for (const auto& e : platform::RecordedAdEvents()) EXPECT_NE(e.event, "reward");
}

TEST_F(LocalNetworks, RewardedVideoRewardsAtTheEndOfItsCountdown) {
  auto ad = primary.CreateRewarded("unit");
  int rewards = 0, closes = 0;
  ad->OnUserEarnedReward = [&](const orlim::Reward&) { ++rewards; };
  ad->OnAdClosed = [&] { ++closes; };
  ad->LoadAd();
  RunFor(0.6);
  ad->Show();
  RunFor(4.9);
  EXPECT_EQ(rewards, 0);
  EXPECT_GT(screen->SkipRect().width, 0);
  RunFor(0.2);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 1);
}

// A rewarded advert that was never loaded fails to show, and says so.
TEST_F(LocalNetworks, AVideoNotLoadedFailsToShow) {
  auto ad = primary.CreateRewarded("unit");
  int failures = 0;
  ad->OnAdFailedToShow = [&](const orlim::AdError&) { ++failures; };
  ad->Show();
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(screen->showing());
}

// Offline nothing fills; a listener destroyed before its answer hears nothing.
TEST_F(LocalNetworks, OfflineNothingFillsAndAGoneListenerHearsNothing) {
  platform::Reachability::Set(std::make_shared<platform::LocalReachability>(true));
  auto ad = primary.CreateInterstitial("unit");
  int failures = 0;
  ad->OnAdFailedToLoad = [&](const orlim::AdError&) { ++failures; };
  ad->LoadAd();
  RunFor(0.6);
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(ad->IsLoaded());

  zorva::LocalNetwork secondary;
  secondary.Initialize("game", true, nullptr);
  auto shows = std::make_unique<Shows>();
  secondary.Show("Rewarded_Android", shows.get());  // not initialized yet: the failure is posted
  shows.reset();
  RunFor(0.1);
  SUCCEED();  // reaching here without touching the gone listener is the point (ASan checks)
}

// Banners sit at their position inside the safe area (top-left origin here, bottom-left in the
// provider's), as a phone's ad views keep clear of its notch and cut-outs; a full-width one spans
// the safe width alone.
class LocalBannersTest : public LocalNetworks, public testing::WithParamInterface<engine::Rect> {
 protected:
  void SetUp() override {
    LocalNetworks::SetUp();
    engine::Screen::density = 1;
    safeArea->area = GetParam();
    platform::SafeAreaProvider::Set(safeArea);
    area = {safeArea->area.x, H - safeArea->area.yMax(), safeArea->area.width, safeArea->area.height};
  }
  void TearDown() override {
    platform::SafeAreaProvider::Set(nullptr);
    LocalNetworks::TearDown();
  }
  // Where a w × h banner sits: fx, fy of the way across and down the safe area.
  engine::Rect At(float fx, float fy, float w, float h) const {
    return {area.x + fx * (area.width - w), area.y + fy * (area.height - h), w, h};
  }

  const float W = static_cast<float>(engine::Screen::width), H = static_cast<float>(engine::Screen::height);
  std::shared_ptr<platform::RecordingSafeArea> safeArea = std::make_shared<platform::RecordingSafeArea>();
  engine::Rect area;  ///< the safe area, top-left origin
};

struct Place {
  float fx, fy;
};

TEST_P(LocalBannersTest, PrimaryBannersSitAtTheirPositionInTheSafeAreaAndLeaveWithTheirView) {
  const std::pair<platform::AdPosition, Place> cases[] = {
      {platform::AdPosition::Top, {0.5f, 0}},      {platform::AdPosition::Bottom, {0.5f, 1}},
      {platform::AdPosition::TopLeft, {0, 0}},     {platform::AdPosition::TopRight, {1, 0}},
      {platform::AdPosition::BottomLeft, {0, 1}},  {platform::AdPosition::BottomRight, {1, 1}},
      {platform::AdPosition::Center, {0.5f, 0.5f}},
  };
  for (const auto& [position, place] : cases) {
    SCOPED_TRACE(static_cast<int>(position));
    auto banner = primary.CreateBanner("unit", platform::AdSize::Banner(), position);
    banner->LoadAd();
    RunFor(0.3);
    ASSERT_EQ(screen->banners().size(), 1u);
    EXPECT_EQ(screen->banners()[0].rect, At(place.fx, place.fy, 320, 50));
    EXPECT_FLOAT_EQ(banner->GetHeightInPixels(), 50);
    banner->Destroy();
    banner->Destroy();  // twice is harmless
    EXPECT_TRUE(screen->banners().empty());
  }
}

TEST_P(LocalBannersTest, AFullWidthBannerSpansTheSafeWidth) {
  auto banner = primary.CreateBanner("unit", platform::AdSize::AnchoredAdaptive(1000, 720), platform::AdPosition::Top);
  banner->LoadAd();
  RunFor(0.3);
  ASSERT_EQ(screen->banners().size(), 1u);
  EXPECT_EQ(screen->banners()[0].rect, At(0, 0, area.width, 83));
  EXPECT_FLOAT_EQ(banner->GetWidthInPixels(), area.width);
}

TEST_P(LocalBannersTest, SecondaryBannersSitAtTheirPositionInTheSafeArea) {
  const std::pair<zorva::BannerPosition, Place> cases[] = {
      {zorva::BannerPosition::TOP_LEFT, {0, 0}},      {zorva::BannerPosition::TOP_CENTER, {0.5f, 0}},
      {zorva::BannerPosition::TOP_RIGHT, {1, 0}},     {zorva::BannerPosition::BOTTOM_LEFT, {0, 1}},
      {zorva::BannerPosition::BOTTOM_CENTER, {0.5f, 1}}, {zorva::BannerPosition::BOTTOM_RIGHT, {1, 1}},
      {zorva::BannerPosition::CENTER, {0.5f, 0.5f}},
  };
  zorva::LocalNetwork secondary;
  for (const auto& [position, place] : cases) {
    SCOPED_TRACE(static_cast<int>(position));
    secondary.SetBannerPosition(position);
    secondary.ShowBanner("banner");
    RunFor(1.6);
    ASSERT_EQ(screen->banners().size(), 1u);
    EXPECT_EQ(screen->banners()[0].rect, At(place.fx, place.fy, 320, 50));
    secondary.HideBanner();
    EXPECT_TRUE(screen->banners().empty());
  }
}

std::string SafeAreaName(const testing::TestParamInfo<engine::Rect>& area) {
  const char* names[] = {"WholeScreen", "NotchSideways", "CutOutLeft"};
  return names[area.index];
}

// On the 1280 × 720 screen: all of it, a notched phone held sideways (cut-outs left and right, the
// home bar below), and a cut-out on the left alone.
INSTANTIATE_TEST_SUITE_P(SafeAreas, LocalBannersTest,
                         testing::Values(engine::Rect(0, 0, 1280, 720), engine::Rect(69, 40, 1142, 680),
                                         engine::Rect(74, 0, 1206, 720)),
                         SafeAreaName);

}  // namespace
