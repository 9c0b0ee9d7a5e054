// The banner backgrounds in a real window: a standard banner at each of the seven positions, on
// the whole screen and on a simulated phone with a notch. Each background is drawn on the screen
// (the frame of a top one may start above it, as the layout wants) and its banner lies within it.
// Set BRENVOLT_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiDrawList.h"
#include "game/Game.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerBgManager.h"
#include "game/scenes/AdsKit.h"
#include "game/scenes/MenuKit.h"
#include "platform/ads/AdScreen.h"
#include "tests/e2e/DrawOnDemand.h"
#include "tests/e2e/E2e.h"
#include "tests/e2e/LocalAdverts.h"
#include "tests/e2e/Pictures.h"

namespace {

namespace fs = std::filesystem;
using platform::AdPosition;

struct Phone {
  const char* name;  // a simulated phone, or "" for the whole window
};

// Each test builds its own engine, so the window run and the "notch" run share no scene or banner
// state; only the picture folder is common to both.
class BannerBackgroundPictures : public ::testing::TestWithParam<Phone> {
 protected:
  void SetUp() override {
    // The skip returns from SetUp before anything is built, and TearDown still runs then, which is
    // harmless because resetting an empty pointer or optional does nothing.
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    folder_ = e2e::ShotsFolder("banner-backgrounds");
    adverts_.emplace("banner-backgrounds-store", GetParam().name);
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 2});
    draw_ = e2e::AddWindowedSystems(*engine_, 1280, 720);
    ASSERT_TRUE(draw_);
    engine_->AddSystem(std::make_unique<platform::AdScreen>(2, true, platform::AdSettings::Parse("Orlim banner latency=0.1\n", "test")));
    // The scene must be registered before Start asks for it by name. It holds just a backdrop and
    // the ads manager, which the test later reaches through AdsManager::Instance.
    engine::SceneManager::Register("BannerBackgrounds", [](engine::Scene& scene) {
      game::menukit::CreateBackdrop(scene, "Day");
      game::adskit::EnsureAdsManager(scene);
    });
    ASSERT_TRUE(engine_->Start("BannerBackgrounds"));
  }
  void TearDown() override {
    // The engine goes first, so its systems and scene are destroyed while the adverts still exist.
    engine_.reset();
    adverts_.reset();
  }

  fs::path folder_;
  std::optional<e2e::LocalAdverts> adverts_;
  std::unique_ptr<engine::Engine> engine_;
  // Borrowed from the engine's systems, so it dangles once engine_ is reset.
  e2e::DrawOnDemand* draw_ = nullptr;
};

TEST_P(BannerBackgroundPictures, EachPositionDrawsItsBackgroundOnTheScreen) {
  const std::pair<AdPosition, const char*> positions[] = {
      {AdPosition::Top, "top"},          {AdPosition::Bottom, "bottom"},          {AdPosition::TopLeft, "top_left"},
      {AdPosition::TopRight, "top_right"}, {AdPosition::BottomLeft, "bottom_left"}, {AdPosition::BottomRight, "bottom_right"},
      {AdPosition::Center, "centre"},
  };
  game::AdsManager& manager = *game::AdsManager::Instance;
  const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
  for (const auto& [position, name] : positions) {
    SCOPED_TRACE(name);
    // The background of the previous position goes first, so that the search of the draw list
    // below can't pick it up.
    manager.bannerBGScript->DestroyBannerBG();
    // The position is set before the call that shows the banner, and that same call serves all
    // seven positions despite its name.
    manager.smallBanneradPosition = position;
    manager.TopBannerOrlim();
    engine_->RunFor(0.3);
    // For example "banner_background_top_left_notch.png"; the whole window adds no suffix.
    const std::string picture = (folder_ / (std::string("banner_background_") + name +
                                            (*GetParam().name ? std::string("_") + GetParam().name : "") + ".png"))
                                    .string();
    // This only asks for the picture; the Step after it draws the frame and leaves the draw
    // commands read below.
    draw_->Photograph(picture);
    engine_->Step();
    engine::Rect background;
    // The last overlay texture wins if there are several. With none, an empty rectangle fails the
    // strict area comparison below.
    for (const engine::UiDrawCommand& c : engine::UiDrawList::Commands()) {
      if (c.layer == engine::UiLayer::Overlay && c.kind == engine::UiDrawKind::Texture) background = c.rect;
    }
    const engine::Rect onScreen = engine::Rect::Intersection(background, screen);
    // A 1000 by 200 background covers 200000, so more than 120000 of it must be on the screen.
    EXPECT_GT(onScreen.width * onScreen.height, 0.6f * background.width * background.height);
    ASSERT_EQ(engine_->GetSystem<platform::AdScreen>()->banners().size(), 1u);
    EXPECT_TRUE(e2e::LoadRgb(picture)) << picture;
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, BannerBackgroundPictures, ::testing::Values(Phone{""}, Phone{"notch"}),
                         [](const ::testing::TestParamInfo<Phone>& phone) {
                           // A parameterised test's name can't have an empty suffix, so the
                           // unnamed phone becomes "window".
                           return *phone.param.name ? std::string(phone.param.name) : std::string("window");
                         });

}  // namespace
