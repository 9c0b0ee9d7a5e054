// In a real window at 16:9 and 20:9, with both local ad networks serving: from the main menu with
// its banner into a match, a pause with its interstitial and big banner, and play resumed. In every
// frame of running play no advert, banner background or full-screen advert lies over the stick,
// the buttons, the score or the clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiDrawList.h"
#include "game/Game.h"
#include "game/match/CoreGame.h"
#include "game/match_ui/PauseScript.h"
#include "platform/ads/AdScreen.h"
#include "tests/e2e/DrawOnDemand.h"
#include "tests/e2e/E2e.h"
#include "tests/e2e/LocalAdverts.h"
#include "tests/game/CameraMoments.h"

namespace {

struct ScreenSize {
  int width, height;
};

class AdsCover : public ::testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    adverts_.emplace("ads-cover-" + std::to_string(GetParam().width));
    platform::ClearRecordedAdEvents();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 4});
    ASSERT_TRUE(e2e::AddWindowedSystems(*engine_, GetParam().width, GetParam().height));
    // Every request fills, quickly; adverts close by themselves as with nobody to tap them.
    engine_->AddSystem(std::make_unique<platform::AdScreen>(
        4, true, platform::AdSettings::Parse("Orlim banner latency=0.2\nOrlim big_banner latency=0.2\n", "test")));
    game::RegisterScenes();
  }
  void TearDown() override {
    engine_.reset();
    adverts_.reset();
    engine::Time::timeScale = 1;
  }

  // Runs frames; in each one of running play, checks that nothing of the adverts covers a control.
  void Play(double seconds) {
    const double end = engine::Time::unscaledTime + seconds;
    while (engine::Time::unscaledTime < end) {
      engine_->Step();
      if (Running()) CheckNothingCovers();
    }
  }
  bool Running() const {
    const game::CoreGame* core = game::CoreGame::Instance;
    return core && !core->end && engine::Time::timeScale > 0 && engine_->scene().name() == game::names::kFootballMatchScene;
  }
  void CheckNothingCovers() {
    ++runningFrames;
    const platform::AdScreen& screen = *engine_->GetSystem<platform::AdScreen>();
    ASSERT_FALSE(screen.showing()) << "a full-screen advert over running play at " << engine::Time::unscaledTime;
    const float h = static_cast<float>(engine::Screen::height);
    std::vector<engine::Rect> adverts;
    for (const platform::BannerStrip& strip : screen.banners()) adverts.push_back(strip.rect);
    for (const engine::UiDrawCommand& c : engine::UiDrawList::Commands()) {
      if (c.layer == engine::UiLayer::Overlay && c.kind == engine::UiDrawKind::Texture) adverts.push_back(c.rect);
    }
    for (const auto& [name, control] : game_test::ControlRects(engine_->scene())) {
      // Controls are measured from the bottom; adverts from the top.
      const engine::Rect fromTop{control.x, h - control.yMax(), control.width, control.height};
      for (const engine::Rect& advert : adverts) {
        const engine::Rect overlap = engine::Rect::Intersection(advert, fromTop);
        ASSERT_FALSE(overlap.width > 0 && overlap.height > 0)
            << "an advert at (" << advert.x << ", " << advert.y << ", " << advert.width << " x " << advert.height
            << ") covers " << name << " at " << engine::Time::unscaledTime;
      }
    }
  }
  void Click(const std::string& name) { EXPECT_TRUE(engine_->GetSystem<engine::CanvasSystem>()->ClickByName(name)) << name; }
  int Shown(const std::string& format) const {
    int shown = 0;
    for (const platform::AdEvent& e : platform::RecordedAdEvents()) shown += e.format == format && e.event == "show";
    return shown;
  }

  std::optional<e2e::LocalAdverts> adverts_;
  std::unique_ptr<engine::Engine> engine_;
  int runningFrames = 0;
};

TEST_P(AdsCover, NoAdvertCoversTheControlsOfRunningPlay) {
  ASSERT_TRUE(engine_->Start(game::names::kMainMenuScene));
  Play(1.5);
  EXPECT_EQ(Shown("banner"), 1) << "the menu's banner";
  engine_->sceneManager().LoadScene(game::names::kFootballMatchScene);
  Play(3);
  ASSERT_GT(runningFrames, 60);
  Click(game::names::kPauseButtonObject);
  Play(6);  // the pause's advert break, its interstitial closing by itself, the big banner
  EXPECT_EQ(Shown("interstitial"), 1);
  EXPECT_EQ(Shown("big_banner"), 1);
  ASSERT_TRUE(game::PauseScript::Instance->paused);
  Click("ResumeButton");
  runningFrames = 0;
  Play(3);
  EXPECT_GT(runningFrames, 120);
}

INSTANTIATE_TEST_SUITE_P(Screens, AdsCover, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2400, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& screen) {
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
