// The main menu's top strip in a real window, on the whole screen and on dense phones (458 dpi,
// where a banner is 50 dp at least): the menu's banner and its background lie above the title,
// the coins, the free-coins button, the cross-promotion and the mode buttons, all of which stay
// on the screen. Set BRENVOLT_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "game/Game.h"
#include "game/shared/Names.h"
#include "platform/ads/AdScreen.h"
#include "tests/e2e/DrawOnDemand.h"
#include "tests/e2e/E2e.h"
#include "tests/e2e/LocalAdverts.h"
#include "tests/e2e/Pictures.h"

namespace {

namespace fs = std::filesystem;

struct Phone {
  const char* name;  // a simulated phone, or "" for the whole window
  int width, height;
};

// "notch_max_2688x1242": a test name and a file name.
std::string Label(const Phone& phone) {
  std::string name = *phone.name ? phone.name : "window";
  std::replace(name.begin(), name.end(), '-', '_');
  return name + "_" + std::to_string(phone.width) + "x" + std::to_string(phone.height);
}

class MenuBannerStrip : public ::testing::TestWithParam<Phone> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    folder_ = e2e::ShotsFolder("menu-banner-strip");
    adverts_.emplace("menu-banner-strip-store", GetParam().name);
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 6});
    draw_ = e2e::AddWindowedSystems(*engine_, GetParam().width, GetParam().height);
    ASSERT_TRUE(draw_);
    screen_ = &engine_->AddSystem(std::make_unique<platform::AdScreen>(
        6, true, platform::AdSettings::Parse("Orlim banner fill=1 latency=0.2\n", "test")));
    game::RegisterScenes();
  }
  void TearDown() override {
    engine_.reset();
    adverts_.reset();
  }

  // The top-row elements and the first mode button, in pixels from the top.
  std::vector<std::pair<std::string, engine::Rect>> TopOfTheMenu() {
    std::vector<std::string> names = {"GameTitle", "GameSubtitle", "CoinBadge", "GetFreeCoins",
                                      "Quick_Match_Button_Pressed"};
    if (const engine::GameObject* promotions = engine_->scene().Find("InhouseAds")) {
      for (const engine::Transform* child : promotions->transform().children()) {
        if (child->gameObject().activeSelf()) names.push_back(child->gameObject().name());
      }
    }
    const float h = static_cast<float>(engine::Screen::height);
    std::vector<std::pair<std::string, engine::Rect>> rects;
    for (const std::string& name : names) {
      const engine::GameObject* object = engine_->scene().Find(name);
      const auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
      if (!rect) {
        ADD_FAILURE() << "no " << name;
        continue;
      }
      const engine::Rect r = rect->screenRect();
      rects.emplace_back(name, engine::Rect{r.x, h - r.yMax(), r.width, r.height});
    }
    return rects;
  }

  fs::path folder_;
  std::optional<e2e::LocalAdverts> adverts_;
  std::unique_ptr<engine::Engine> engine_;
  e2e::DrawOnDemand* draw_ = nullptr;
  platform::AdScreen* screen_ = nullptr;
};

TEST_P(MenuBannerStrip, TheBannerAndItsBackgroundLieAboveTheMenu) {
  ASSERT_TRUE(engine_->Start(game::names::kMainMenuScene));
  engine_->RunFor(1.5);
  const std::string picture = (folder_ / ("menu_banner_strip_" + Label(GetParam()) + ".png")).string();
  draw_->Photograph(picture);
  engine_->Step();
  EXPECT_TRUE(e2e::LoadRgb(picture)) << picture;

  ASSERT_EQ(screen_->banners().size(), 1u);
  float covered = screen_->banners()[0].rect.yMax();
  for (const engine::UiDrawCommand& c : engine::UiDrawList::Commands()) {
    if (c.layer == engine::UiLayer::Overlay) covered = std::max(covered, c.rect.yMax());  // its background and label
  }
  const auto rects = TopOfTheMenu();
  ASSERT_GE(rects.size(), 6u) << "a cross-promotion button shows";
  for (const auto& [name, rect] : rects) {
    EXPECT_GE(rect.y, covered) << name << " lies under the banner";
    EXPECT_LE(rect.yMax(), static_cast<float>(engine::Screen::height)) << name;
    EXPECT_GE(rect.x, 0) << name;
    EXPECT_LE(rect.xMax(), static_cast<float>(engine::Screen::width)) << name;
  }
}

INSTANTIATE_TEST_SUITE_P(Phones, MenuBannerStrip,
                         ::testing::Values(Phone{"", 1280, 720}, Phone{"notch", 1280, 720}, Phone{"notch", 2436, 1125},
                                           Phone{"notch-max", 2688, 1242}),
                         [](const ::testing::TestParamInfo<Phone>& phone) { return Label(phone.param); });

}  // namespace
