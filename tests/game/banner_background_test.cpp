// The banner backgrounds: their sizes from the screen's dpi, where each sits by the safe area,
// and that nothing is drawn while the manager's switch is off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/GUI.h"
#include "engine/ui/UiDrawList.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerBgManager.h"
#include "game/scenes/AdsKit.h"
#include "platform/safe_area/SafeArea.h"

namespace {

using game::BannerAdTypes;
using platform::AdPosition;

constexpr const char* kScene = "BannerBackgroundScene";

class BannerBackgroundTest : public game_test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    engine::SceneManager::Register(kScene, [](engine::Scene& scene) { game::adskit::EnsureAdsManager(scene); });
    Start(kScene);
    backgrounds().ScreenSafeArea = &safeArea;
    safeArea.area = {0, 0, W(), H()};
    Step();
  }
  void TearDown() override {
    engine::Screen::density = 1;
    MenuTest::TearDown();
  }

  game::AdsManager& manager() { return *game::AdsManager::Instance; }
  game::BannerBgManager& backgrounds() { return *manager().bannerBGScript; }
  static float W() { return static_cast<float>(engine::Screen::width); }
  static float H() { return static_cast<float>(engine::Screen::height); }
  // The backgrounds drawn in the last frame: the GUI's textures under the adverts.
  static std::vector<engine::Rect> Drawn() {
    std::vector<engine::Rect> rects;
    for (const engine::UiDrawCommand& c : engine::UiDrawList::Commands()) {
      if (c.kind == engine::UiDrawKind::Texture && c.layer == engine::UiLayer::Overlay) rects.push_back(c.rect);
    }
    return rects;
  }

  platform::RecordingSafeArea safeArea;
};

// On a 480 dpi screen without smart banners: 960 × 165 and 900 × 765 plus the 30 × 20 frame; an
// adaptive banner that reports no size gets the screen's width × 105 plus 30.
TEST_F(BannerBackgroundTest, SizesFollowTheScreensDpi) {
  engine::Screen::density = 3;
  platform::orlim::RecordingNetwork::Banner unsized;
  backgrounds().SetDefaultBannerSize();
  backgrounds().SetDefaultNativeSize();
  backgrounds().SetAdaptivBannerSize(unsized);
  Step();
  ASSERT_TRUE(backgrounds().bannerTexture && backgrounds().nativeTexture && backgrounds().adaptiveTexture);
  EXPECT_EQ(backgrounds().bannerTexture->width(), 990);
  EXPECT_EQ(backgrounds().bannerTexture->height(), 185);
  EXPECT_EQ(backgrounds().nativeTexture->width(), 930);
  EXPECT_EQ(backgrounds().nativeTexture->height(), 785);
  EXPECT_EQ(backgrounds().adaptiveTexture->width(), engine::Screen::width);
  EXPECT_EQ(backgrounds().adaptiveTexture->height(), 135);
  // Made once: later frames reuse the images.
  const engine::Texture* made = backgrounds().bannerTexture.get();
  Step(3);
  EXPECT_EQ(backgrounds().bannerTexture.get(), made);
  EXPECT_EQ(Drawn().size(), 3u);
}

TEST_F(BannerBackgroundTest, ABannerThatReportsItsSizeGetsThatSize) {
  platform::orlim::RecordingNetwork::Banner banner;
  banner.loadedWidth = 400;
  banner.loadedHeight = 60;
  backgrounds().SetBannerSize(banner);
  Step();
  EXPECT_EQ(backgrounds().bannerTexture->width(), 430);
  EXPECT_EQ(backgrounds().bannerTexture->height(), 80);
}

// Held sideways, a bottom background sits 5 pixels lower than the safe area allows; a big one 10.
TEST_F(BannerBackgroundTest, LandscapeBottomBackgroundsSitByTheSafeArea) {
  safeArea.area = {40, 12, W() - 80, H() - 12};
  Step();
  const engine::Texture standard(200, 50, std::vector<uint8_t>(200 * 50 * 4));
  struct Case {
    AdPosition position;
    BannerAdTypes kind;
    float x, y;
  };
  const float w = 200, h = 50, Sx = 40, Sy = 12;
  const Case cases[] = {
      {AdPosition::Bottom, BannerAdTypes::BANNER, W() / 2 - w / 2, H() - h - Sy + 5},
      {AdPosition::Bottom, BannerAdTypes::NATIVE, W() / 2 - w / 2, H() - h - Sy + 10},
      {AdPosition::BottomLeft, BannerAdTypes::NATIVE, Sx - 10, H() - h - Sy + 10},
      {AdPosition::BottomRight, BannerAdTypes::BANNER, W() - w - Sx + 10, H() - h - Sy + 5},
      {AdPosition::Top, BannerAdTypes::BANNER, W() / 2 - w / 2, -10},
      {AdPosition::TopRight, BannerAdTypes::BANNER, W() - w - Sx + 10, -10},
      {AdPosition::Center, BannerAdTypes::BANNER, W() / 2 - w / 2, H() / 2 - h / 2 - 0.5f * Sy},
      {AdPosition::Top, BannerAdTypes::ADAPTIVE, 0, -10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.position) * 10 + static_cast<int>(c.kind));
    const game::BannerPositionValues v = backgrounds().GetBannerPosition(c.position, standard, true, c.kind);
    EXPECT_FLOAT_EQ(v.posX, c.x);
    EXPECT_FLOAT_EQ(v.posY, c.y);
  }
}

TEST_F(BannerBackgroundTest, NothingIsDrawnWhileTheSwitchIsOff) {
  manager().showBannerBackground = false;
  backgrounds().SetDefaultBannerSize();
  backgrounds().SetDefaultNativeSize();
  Step();
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(backgrounds().bannerTexture, nullptr);
  manager().showBannerBackground = true;
  Step();
  EXPECT_EQ(Drawn().size(), 2u);
  manager().DestorySmallBanner();
  manager().DestorybIGBanner();
  Step();
  EXPECT_TRUE(Drawn().empty());
}

// A cut-out on either side moves the standard background and its label right by its width.
TEST_F(BannerBackgroundTest, ANarrowSafeAreaShiftsTheStandardBackgroundRightOnEitherSide) {
  backgrounds().SetDefaultBannerSize();
  Step();
  const float unshifted = Drawn().at(0).x;
  for (const char* phone : {"tall-left", "tall-right"}) {
    SCOPED_TRACE(phone);
    platform::SimulatedSafeArea simulated(*platform::FindSimulatedPhone(phone));
    backgrounds().ScreenSafeArea = &simulated;
    Step();
    const float dx = W() - simulated.SafeArea().width;
    EXPECT_GT(dx, 0);
    EXPECT_FLOAT_EQ(Drawn().at(0).x, unshifted + dx);
    backgrounds().ScreenSafeArea = &safeArea;
  }
}

// The safe area is applied only when it, the screen size or the orientation changes.
TEST_F(BannerBackgroundTest, TheSafeAreaIsAppliedOnAChangeOnly) {
  backgrounds().Logging = true;
  engine::Log::SetCapture(400);
  Step(3);
  const auto applied = [] {
    const std::string log = engine::Log::Captured();
    int count = 0;
    for (size_t at = log.find("safe area applied"); at != std::string::npos; at = log.find("safe area applied", at + 1)) ++count;
    return count;
  };
  EXPECT_EQ(applied(), 0);
  safeArea.area = {60, 0, W() - 60, H()};
  Step(3);
  EXPECT_EQ(applied(), 1);
  EXPECT_FLOAT_EQ(backgrounds().LastSafeArea.x, 60);
}

// A label narrower than its word breaks it ("AD", "VE", "RT" down the frame): each has room for
// its word on one line, at 0.9 of the font's size a letter (more than a bold capital takes), and
// lies on the screen, on a phone's dense screen and on a desktop's.
TEST_F(BannerBackgroundTest, EveryLabelHasRoomForItsWordOnOneLine) {
  for (const float density : {1.0f, 3.0f}) {
    SCOPED_TRACE(density);
    engine::Screen::density = density;
    backgrounds().DestroyBannerBG();
    backgrounds().DestroyNativeG();
    backgrounds().SetDefaultBannerSize();
    backgrounds().SetDefaultNativeSize();
    Step();
    std::vector<std::string> labels;
    for (const engine::UiDrawCommand& c : engine::UiDrawList::Commands()) {
      if (c.kind != engine::UiDrawKind::Text || c.layer != engine::UiLayer::Overlay) continue;
      labels.push_back(c.text);
      EXPECT_GE(c.rect.width, 0.9f * c.style.fontSize * static_cast<float>(c.text.size())) << c.text;
      EXPECT_GE(c.rect.x, 0) << c.text;
      EXPECT_LE(c.rect.xMax(), W()) << c.text;
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"AD", "ADVERTISEMENT"}));
  }
}

// A match's stamina bar leaves the GUI's tint green (or yellow, or red) into the next scene: the
// frames and their "AD" labels still show in their own colours, and the tint is left as it was.
TEST_F(BannerBackgroundTest, FramesAndLabelsKeepTheirColoursUnderATintLeftBehind) {
  const engine::Color green{0, 1, 0, 1};
  engine::GUI::color = green;
  backgrounds().SetDefaultBannerSize();
  backgrounds().SetDefaultNativeSize();
  Step();
  int frames = 0, labels = 0;
  for (const engine::UiDrawCommand& c : engine::UiDrawList::Commands()) {
    if (c.layer != engine::UiLayer::Overlay) continue;
    if (c.kind == engine::UiDrawKind::Texture) {
      ++frames;
      EXPECT_EQ(c.color, engine::Color::White());
    }
    if (c.kind == engine::UiDrawKind::Text) {
      ++labels;
      EXPECT_EQ(c.color, backgrounds().adLabelColor) << c.text;
    }
  }
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(labels, 2);
  EXPECT_EQ(engine::GUI::color, green);
  engine::GUI::color = engine::Color::White();
}

}  // namespace
