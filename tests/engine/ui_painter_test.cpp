// The drop shadow: its layers are drawn around the part of the rectangle they all cover, which
// is filled once as dark as the layers together, or not at all under an opaque rectangle.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiPainter.h"

namespace engine {
namespace {

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

// The rectangle of a rounded rectangle that its corners leave whole.
Rect Unrounded(const Rect& r, float radius) {
  return {r.x + radius, r.y + radius, r.width - 2 * radius, r.height - 2 * radius};
}

std::vector<UiDrawCommand> Shadow(const Rect& rect, float radius, Color over, float unitScale = 1.5f) {
  ++Time::frameSerial;  // a fresh draw list
  UiPainter painter(unitScale);
  painter.Shadow(rect, radius, 1, over);
  return UiDrawList::Commands();
}

constexpr Rect kPanel{100, 80, 900, 500};
constexpr Color kGlass{0.1f, 0.1f, 0.2f, 0.9f};

TEST(UiPainterShadow, TheLayersLeaveOutAHoleThatEachOfThemAndTheRectangleCoverWhole) {
  const auto commands = Shadow(kPanel, 36, kGlass);
  ASSERT_EQ(commands.size(), 5u);  // four layers and the hole's own fill
  const Rect hole = commands[0].hole;
  ASSERT_GT(hole.width, 0);
  ASSERT_GT(hole.height, 0);
  EXPECT_TRUE(Inside(hole, Unrounded(kPanel, 36)));
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(commands[i].hole, hole);
    EXPECT_TRUE(Inside(hole, Unrounded(commands[i].rect, commands[i].radius))) << "layer " << i;
  }
  const UiDrawCommand& inside = commands[4];
  EXPECT_EQ(inside.rect, hole);
  EXPECT_EQ(inside.radius, 0);
  EXPECT_NEAR(inside.color.a, 1 - std::pow(1 - commands[0].color.a, 4.0f), 1e-6);
}

TEST(UiPainterShadow, AnOpaqueRectangleHidesTheHoleSoItIsNotFilled) {
  const auto commands = Shadow(kPanel, 36, Color(0.2f, 0.6f, 0.3f, 1));
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_GT(commands[0].hole.width, 0);
}

// Corners too round for the rectangle (ImGui would clamp them) or too small to fan from: plain layers.
TEST(UiPainterShadow, SmallOrFullyRoundedRectanglesKeepWholeLayers) {
  const struct {
    Rect rect;
    float radius;
  } cases[] = {{{0, 0, 200, 60}, 30}, {{0, 0, 200, 60}, 1}, {{0, 0, 40, 20}, 6}};
  for (const auto& c : cases) {
    const auto commands = Shadow(c.rect, c.radius, kGlass);
    ASSERT_EQ(commands.size(), 4u) << c.radius;
    for (const UiDrawCommand& layer : commands) EXPECT_EQ(layer.hole.width, 0) << c.radius;
  }
}

}  // namespace
}  // namespace engine
