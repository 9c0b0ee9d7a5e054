// The shared menu look: big buttons stay full touch targets and on screen at every supported
// screen size, rows and columns are centred without overlaps, a modal's veil catches touches.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/MenuKit.h"

namespace {

using engine::Vector2;
namespace menukit = game::menukit;

void BuildKitScene(engine::Scene& scene) {
  engine::GameObject& target = scene.CreateGameObject("Target");
  engine::GameObject& canvas = menukit::CreateMenuCanvas(scene, "Canvas");
  const auto column = menukit::Column(4, {420, menukit::kBigButtonHeight}, {0, 0.5f}, {40, 0});
  for (int i = 0; i < 4; ++i) {
    menukit::CreateBigButton(canvas, "Button " + std::to_string(i), column[i], "GO", game::uikit::kGreen, target);
  }
  menukit::CreateCoinBadge(canvas, {{1, 1}, {-24, -24}, {220, 64}});
  menukit::Modal modal = menukit::CreateModal(canvas, "Modal", {640, 420}, "TITLE");
  menukit::CreateBigButton(*modal.dialog, "Inside",
                           {{0.5f, 0}, {0, 40}, {300, menukit::kBigButtonHeight}}, "OK", game::uikit::kGreen, target);
}

struct ScreenSize {
  int width, height;
};

class MenuKitLayout : public testing::TestWithParam<ScreenSize> {};

TEST_P(MenuKitLayout, BigButtonsAreFullTouchTargetsOnScreenAndApart) {
  const ScreenSize size = GetParam();
  engine::SceneManager::Register("MenuKitTest", BuildKitScene);
  engine::Engine engine;
  auto& ui = engine.AddSystem(std::make_unique<engine::CanvasSystem>(size.width, size.height));
  ASSERT_TRUE(engine.Start("MenuKitTest"));
  ui.Layout(engine.scene());

  // The canvas keeps the reference height, so one canvas unit is height / 720 pixels.
  const float pixelsPerUnit = size.height / menukit::kCanvasHeight;
  engine::Rect previous{};
  for (int i = 0; i < 4; ++i) {
    const engine::Rect r = engine.scene().Find("Button " + std::to_string(i))->GetComponent<engine::RectTransform>()->screenRect();
    EXPECT_GE(r.height / pixelsPerUnit, game::uikit::kMinTouchHeight);
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.width, size.width);
    EXPECT_LE(r.y + r.height, size.height);
    if (i > 0) {
      EXPECT_LT(r.y + r.height, previous.y) << "button " << i << " overlaps the one above";
    }
    previous = r;
  }
  const engine::Rect badge = engine.scene().Find("CoinBadge")->GetComponent<engine::RectTransform>()->screenRect();
  EXPECT_LE(badge.x + badge.width, size.width);
  EXPECT_LE(badge.y + badge.height, size.height);

  // The veil covers the first button; the dialog's own button is what a finger there reaches.
  const Vector2 behind = engine.scene().Find("Button 0")->GetComponent<engine::RectTransform>()->screenRect().center();
  EXPECT_EQ(&ui.ElementAt(behind)->gameObject(), engine.scene().Find("Modal"));
  const Vector2 inside = engine.scene().Find("Inside")->GetComponent<engine::RectTransform>()->screenRect().center();
  EXPECT_EQ(ui.ElementAt(inside)->gameObject().GetComponentInParent<engine::Button>(),
            engine.scene().Find("Inside")->GetComponent<engine::Button>());
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuKitLayout,
                         testing::Values(ScreenSize{1280, 720}, ScreenSize{1920, 1080}, ScreenSize{2400, 1080}),
                         [](const testing::TestParamInfo<ScreenSize>& screen) {
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

// Rows and columns are centred on their point, in order, a gap apart.
TEST(MenuKitLines, RowsAndColumnsAreCentredAndSpacedByTheGap) {
  const auto row = menukit::Row(3, {200, 80}, {0.5f, 0.5f}, {0, 10}, 20);
  ASSERT_EQ(row.size(), 3u);
  EXPECT_FLOAT_EQ(row[0].offset.x, -220);
  EXPECT_FLOAT_EQ(row[1].offset.x, 0);
  EXPECT_FLOAT_EQ(row[2].offset.x, 220);
  EXPECT_FLOAT_EQ(row[2].offset.y, 10);
  const auto column = menukit::Column(2, {200, 80}, {0.5f, 0.5f}, {5, 0}, 20);
  EXPECT_FLOAT_EQ(column[0].offset.y, 50);  // the first is the top one
  EXPECT_FLOAT_EQ(column[1].offset.y, -50);
  EXPECT_FLOAT_EQ(column[1].offset.x, 5);
}

}  // namespace
