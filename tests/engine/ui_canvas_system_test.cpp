/*
 * Builds small scenes in code, feeds them simulated fingers and checks what the UI ran, painted or
 * laid out. The fixtures register a scene builder, hand a canvas system of a fixed screen size to
 * the engine, start the scene and step once, so rectangles exist before a test asks where to tap.
 * Bindings end in a counting component, which turns "was it clicked" into a number. Paint tests
 * read the recorded draw commands instead of pixels. The layout tests that need no input resolve
 * rectangles directly, without an engine. Log capture, the GUI colour and the draw list are static
 * state, so tests that alter the first two put them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/CanvasSystem.h"

namespace engine {
namespace {

// Counts how often its "Pressed" operation ran.
class Counter : public Component {
 public:
  int count = 0;
  // Bindings find the operation by this string, so it must match the "Pressed" given to AddBinding
  // in the scene builders.
  void Awake() override { DefineOperation("Pressed", [this] { ++count; }); }
};

// Position and size are in canvas units, which layout multiplies by the canvas scale. The anchor
// also decides which point of the rectangle is placed: anchored at {1, 1}, an offset of {-24, -24}
// leaves a gap of 24 units to the far edges.
RectTransform& AddRect(GameObject& o, Vector2 anchor, Vector2 position, Vector2 size) {
  auto& rt = o.AddComponent<RectTransform>();
  rt.SetAnchor(anchor);
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return rt;
}

// A canvas with a panel holding a "Play" button bound to the "Pressed" operation of "Target".
void BuildMenu(Scene& s) {
  // Created first because the button's binding below looks it up by name while the scene is still
  // being built.
  s.CreateGameObject("Target").AddComponent<Counter>();
  auto& canvasObject = s.CreateGameObject("Canvas");
  canvasObject.AddComponent<Canvas>();
  auto& panel = s.CreateGameObject("Panel", &canvasObject.transform());
  panel.AddComponent<RectTransform>().Stretch(40);
  panel.AddComponent<Image>().color = Color(0.1f, 0.1f, 0.2f, 0.9f);
  auto& play = s.CreateGameObject("Play", &panel.transform());
  AddRect(play, {0.5f, 0.5f}, {0, 0}, {240, 90});
  auto& image = play.AddComponent<Image>();
  image.cornerRadius = 20;
  image.shadow = true;
  play.AddComponent<Button>().onClick.AddBinding(*s.Find("Target"), "Pressed");
  auto& label = s.CreateGameObject("Label", &play.transform());
  label.AddComponent<RectTransform>().Stretch();
  label.AddComponent<Text>().text = "PLAY";
}

// The engine owns the canvas system; ui_ is a plain pointer into it, usable as long as engine_
// lives. At 1280x720 the canvas scale is 1, so canvas units and pixels are the same number in
// these tests.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Register("UiTest", BuildMenu);
    ui_ = &engine_.AddSystem(std::make_unique<CanvasSystem>(1280, 720));
    ASSERT_TRUE(engine_.Start("UiTest"));
    // Lays the scene out for the first time; Centre() reads rectangles that a layout has filled
    // in.
    engine_.Step();
  }

  // Includes inactive objects so that tests can still measure a button whose panel is hidden. The
  // result is dereferenced unchecked, so the name must exist.
  GameObject& Object(const std::string& name) { return *engine_.scene().FindIncludingInactive(name); }
  int presses() { return Object("Target").GetComponent<Counter>()->count; }
  Vector2 Centre(const std::string& name) { return Object(name).GetComponent<RectTransform>()->screenRect().center(); }
  // Both events carry the same pointer id, which makes them one finger. Counts are read after the
  // step, whereas ClickByName shows its effect at once.
  void Tap(Vector2 down, Vector2 up) {
    ui_->PointerDown(1, down.x, down.y);
    ui_->PointerUp(1, up.x, up.y);
    engine_.Step();
  }

  Engine engine_;
  CanvasSystem* ui_ = nullptr;
};

TEST_F(UiTest, TapOnAButtonRunsItsBindingOnce) {
  Tap(Centre("Play"), Centre("Play"));
  EXPECT_EQ(presses(), 1);
  // A second step with no new input shows that the tap was used up and is not replayed.
  engine_.Step();
  EXPECT_EQ(presses(), 1);
}

TEST_F(UiTest, CallbacksRunAfterBindings) {
  std::string order;
  // The listener reads the counter while the click is being handled: 1 means the binding has
  // already run. Since it appends, the exact match with "after" also proves that it ran just once.
  Object("Play").GetComponent<Button>()->onClick.AddListener([&] { order += presses() == 1 ? "after" : "before"; });
  ASSERT_TRUE(ui_->ClickByName("Play"));
  EXPECT_EQ(order, "after");
}

// A way to make the button unreachable. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores; arrange is a plain function pointer, so its lambdas cannot
// capture.
struct BlockedCase {
  const char* what;
  void (*arrange)(Scene&);
};

// Uses WithParamInterface rather than TestWithParam, because UiTest already derives from Test and
// a second Test base would be ambiguous.
class UiBlockedTest : public UiTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(UiBlockedTest, NeitherATapNorAClickByNameRunsAnything) {
  GetParam().arrange(engine_.scene());
  // Applies the arrangement to the layout before the button is measured, so the tap aims at where
  // the button is now. For OffScreen that is x = 640 + 2000 = 2640 on a screen 1280 wide.
  engine_.Step();
  const Vector2 centre = Centre("Play");
  Tap(centre, centre);
  EXPECT_FALSE(ui_->ClickByName("Play"));
  EXPECT_EQ(presses(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UiBlockedTest,
    ::testing::Values(
        BlockedCase{"NotInteractable", [](Scene& s) { s.Find("Play")->GetComponent<Button>()->interactable = false; }},
        BlockedCase{"PanelHidden", [](Scene& s) { s.Find("Panel")->SetActive(false); }},
        BlockedCase{"ButtonDisabled", [](Scene& s) { s.Find("Play")->GetComponent<Button>()->SetEnabled(false); }},
        BlockedCase{"Covered",
                    [](Scene& s) {
                      // Added to the canvas after the panel, so it lies on top of it; being half
                      // transparent does not stop it from catching the finger.
                      auto& cover = s.CreateGameObject("Cover", &s.Find("Canvas")->transform());
                      cover.AddComponent<RectTransform>().Stretch();
                      cover.AddComponent<Image>().color = Color(0, 0, 0, 0.5f);
                    }},
        BlockedCase{"OffScreen", [](Scene& s) { s.Find("Play")->GetComponent<RectTransform>()->anchoredPosition = {2000, 0}; }}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(UiTest, ReleaseAwayFromTheButtonIsNoClick) {
  // The press lands on the button but the release at {10, 10} is outside even the panel, which
  // starts 40 px in.
  Tap(Centre("Play"), {10, 10});
  EXPECT_EQ(presses(), 0);
}

// A click by name is a finger on the button's middle: a panel over that point takes it, one over
// another part of the screen does not.
TEST_F(UiTest, APanelOverTheButtonsMiddleTakesTheClickByName) {
  Scene& s = engine_.scene();
  auto& cover = s.CreateGameObject("Cover", &Object("Canvas").transform());
  // Covers 0 to 200 on both axes, well clear of the button's middle at (640, 360).
  AddRect(cover, {0, 0}, {0, 0}, {200, 200});
  cover.AddComponent<Image>();
  engine_.Step();
  EXPECT_TRUE(ui_->ClickByName("Play"));
  // No step follows, so the click by name must take the new rectangle into account by itself.
  cover.GetComponent<RectTransform>()->Stretch();
  EXPECT_FALSE(ui_->ClickByName("Play"));
  EXPECT_EQ(presses(), 1);
}

TEST_F(UiTest, ACoverAtZeroScaleLetsTheTapThroughUntilItIsScaledUp) {
  auto& cover = engine_.scene().CreateGameObject("Cover", &Object("Canvas").transform());
  cover.AddComponent<RectTransform>().Stretch();
  cover.AddComponent<Image>().color = Color(0, 0, 0, 1);
  cover.transform().SetLocalScale(Vector3(0));
  engine_.Step();
  Tap(Centre("Play"), Centre("Play"));
  EXPECT_EQ(presses(), 1);
  // The count staying at 1 after this shows that the same cover, once it has a size, takes the
  // second tap.
  cover.transform().SetLocalScale(Vector3(1));
  engine_.Step();
  Tap(Centre("Play"), Centre("Play"));
  EXPECT_EQ(presses(), 1);
}

TEST_F(UiTest, ClickByNameLogsWhyItCannotClick) {
  Log::SetCapture(5);
  EXPECT_FALSE(ui_->ClickByName("Nowhere"));
  EXPECT_NE(Log::Captured().find("Nowhere: no such object"), std::string::npos);
  EXPECT_FALSE(ui_->ClickByName("Label"));
  EXPECT_NE(Log::Captured().find("Label: it is not a button"), std::string::npos);
  // Reached even when a check above fails, since EXPECT does not leave the test; otherwise capture
  // would stay on for later tests.
  Log::SetCapture(0);
}

TEST_F(UiTest, ABindingToADestroyedObjectIsSkipped) {
  engine_.scene().Destroy(Object("Target"));
  engine_.Step();
  // The click still counts as delivered though its one binding has nothing left to run. The
  // counter went with "Target", so presses() cannot be used here.
  EXPECT_TRUE(ui_->ClickByName("Play"));
}

TEST_F(UiTest, PressedButtonIsPaintedDarkerAndSmaller) {
  // Returns a copy, because the next step records a new list and the normal look has to outlive
  // it. Each fill overwrites the one before, so the panel's gives way to the button's.
  auto fillOf = [&] {
    // The button's own fill: the last fill before its label's text.
    const auto& commands = UiDrawList::Commands();
    UiDrawCommand fill;
    for (const auto& c : commands) {
      if (c.kind == UiDrawKind::Fill) fill = c;
      if (c.kind == UiDrawKind::Text) break;
    }
    return fill;
  };
  const UiDrawCommand normal = fillOf();
  // There is no release, so the button is still held when the step paints it.
  ui_->PointerDown(1, Centre("Play").x, Centre("Play").y);
  engine_.Step();
  const UiDrawCommand pressed = fillOf();
  EXPECT_LT(pressed.rect.width, normal.rect.width);
  EXPECT_LT(pressed.color.r, normal.color.r);
  // An unchanged centre means that it shrinks about its middle rather than towards a corner.
  EXPECT_NEAR(pressed.rect.center().x, normal.rect.center().x, 0.01);

  Object("Play").GetComponent<Button>()->interactable = false;
  engine_.Step();
  EXPECT_LT(fillOf().color.a, normal.color.a);
}

// Draws, from OnGUI, a mark that follows the 3D picture and a caption over everything.
class Marks : public Component {
 public:
  void OnGUI() override {
    GUI::DrawTexture({600, 340, 64, 8}, texture, UiLayer::World);
    GUI::Label({10, 10, 200, 40}, "CAPTION");
  }

 private:
  struct Blank : UiTexture {
    uint32_t glTextureId() const override { return 0; }
    int width() const override { return 1; }
    int height() const override { return 1; }
  } texture;
};

// OnGUI runs after the canvases are painted; its world marks must still lie under them.
TEST_F(UiTest, WorldMarksLieUnderTheCanvasAndTheGuiOverIt) {
  engine_.scene().CreateGameObject("Marks").AddComponent<Marks>();
  engine_.Step();
  const auto& commands = UiDrawList::Commands();
  // Gives the index of the first match, or the size of the list when there is none. A missing
  // caption would therefore count as "after" the button's text, which is why both are asserted to
  // be found before the order is compared.
  const auto first = [&](auto pred) { return std::find_if(commands.begin(), commands.end(), pred) - commands.begin(); };
  const auto mark = first([](const UiDrawCommand& c) { return c.kind == UiDrawKind::Texture; });
  const auto caption = first([](const UiDrawCommand& c) { return c.text == "CAPTION"; });
  const auto panel = first([](const UiDrawCommand& c) { return c.kind == UiDrawKind::Fill; });
  const auto play = first([](const UiDrawCommand& c) { return c.text == "PLAY"; });
  ASSERT_LT(play, static_cast<long>(commands.size()));
  ASSERT_LT(caption, static_cast<long>(commands.size()));
  EXPECT_LT(mark, panel);
  EXPECT_GT(caption, play);
  EXPECT_TRUE(std::is_sorted(commands.begin(), commands.end(),
                             [](const UiDrawCommand& a, const UiDrawCommand& b) { return a.layer < b.layer; }));
}

TEST_F(UiTest, HeadlessFrameRecordsTheUiTopLeftAndGuiOnTop) {
  GUI::color = Color(1, 1, 1, 0.5f);
  // Called outside OnGUI, after the fixture's step, so the label is appended to the finished frame
  // and is its last command.
  GUI::Label({10, 20, 200, 40}, "AD", GUIStyle{.fontSize = 15, .bold = true});
  // The tint is static and would carry over into whatever is drawn next.
  GUI::color = Color::White();
  const auto& commands = UiDrawList::Commands();
  ASSERT_FALSE(commands.empty());
  const UiDrawCommand& label = commands.back();
  EXPECT_EQ(label.kind, UiDrawKind::Text);
  EXPECT_EQ(label.text, "AD");
  EXPECT_FLOAT_EQ(label.color.a, 0.5f);
  EXPECT_TRUE(label.style.bold);

  // The panel is inset 40 px: at the top-left origin its top edge is at y = 40.
  const auto panel = std::find_if(commands.begin(), commands.end(), [](const UiDrawCommand& c) {
    // At scale 1 the panel is 1280 - 2 * 40 = 1200 wide, which tells it from the 240 wide button.
    return c.kind == UiDrawKind::Fill && c.rect.width == 1200;
  });
  ASSERT_NE(panel, commands.end());
  EXPECT_FLOAT_EQ(panel->rect.y, 40);
}

// ---- Layout across screens

struct ScreenCase {
  int width, height;
  float scale;
};

class UiLayoutTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(UiLayoutTest, CornerButtonsStayOnScreenWithScaledMargins) {
  const ScreenCase c = GetParam();
  Scene scene("Layout");
  auto& root = scene.CreateGameObject("Canvas");
  const Canvas& canvas = root.AddComponent<Canvas>();
  // The expected scales are the geometric mean of the width and height ratios to 1280x720: for
  // 2400x1080, sqrt(1.875 * 1.5) = 1.6771.
  EXPECT_NEAR(canvas.ScaleFor({static_cast<float>(c.width), static_cast<float>(c.height)}), c.scale, 0.001);

  const float margin = 24;
  const Vector2 size{180, 90};
  const Rect screen{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)};
  for (Vector2 corner : {Vector2{0, 0}, Vector2{1, 0}, Vector2{0, 1}, Vector2{1, 1}}) {
    RectTransform rt;
    rt.SetAnchor(corner);
    // Turns the margin inward at each corner: the factor is 1 for a coordinate of 0 and -1 for 1.
    // At 1920x1080 the far corner is moved by -24 * 1.5 = -36 px, leaving a gap of 36.
    rt.anchoredPosition = (Vector2{1, 1} - 2.0f * corner) * margin;
    rt.sizeDelta = size;
    const Rect r = rt.Resolve(screen, c.scale);
    EXPECT_NEAR(r.width, size.x * c.scale, 0.01);
    const float gapX = corner.x == 0 ? r.x : screen.width - r.xMax();
    const float gapY = corner.y == 0 ? r.y : screen.height - r.yMax();
    EXPECT_NEAR(gapX, margin * c.scale, 0.01) << corner.x << "," << corner.y;
    EXPECT_NEAR(gapY, margin * c.scale, 0.01) << corner.x << "," << corner.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, UiLayoutTest,
                         ::testing::Values(ScreenCase{1280, 720, 1}, ScreenCase{1920, 1080, 1.5f},
                                           ScreenCase{2400, 1080, 1.6771f}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

TEST(RectTransformTest, ChildrenResolveInsideTheirParent) {
  RectTransform parent, child;
  parent.SetAnchor({0, 0});
  parent.anchoredPosition = {100, 50};
  parent.sizeDelta = {400, 200};
  const Rect p = parent.Resolve({0, 0, 1280, 720}, 2);
  EXPECT_EQ(p, Rect(200, 100, 800, 400));
  child.Stretch(10);
  // The inset is scaled as well: 10 * 2 = 20 px per side, so x is 200 + 20 and the width 800 - 40.
  EXPECT_EQ(child.Resolve(p, 2), Rect(220, 120, 760, 360));
}

// ---- Layout kept between steps

// What a layout leaves: every rectangle, and what a finger would hit on a grid over the screen.
struct LaidOut {
  std::vector<Rect> rects;
  std::vector<const UiElement*> hits;
  bool operator==(const LaidOut&) const = default;
};

LaidOut Snapshot(Scene& scene, const CanvasSystem& ui) {
  LaidOut out;
  for (RectTransform* rt : scene.FindObjectsOfType<RectTransform>(true)) out.rects.push_back(rt->screenRect());
  // Samples the middle of each 40 px cell of the 1280x720 screen, 32 by 18 points.
  for (float x = 20; x < 1280; x += 40) {
    for (float y = 20; y < 720; y += 40) out.hits.push_back(ui.ElementAt({x, y}));
  }
  return out;
}

// A step keeps the last layout when nothing it reads changed, and lays out again (whole or in
// part) when something did: after each change, one step must leave what a full layout gives.
TEST_F(UiTest, AStepLeavesWhatAFullLayoutWouldAfterEveryKindOfChange) {
  engine_.SetComputeUnseen(false);  // as headless: no paint, which lays out afresh, after the step
  using Change = std::pair<const char*, std::function<void(Scene&)>>;
  // The changes pile up on one scene and their order matters: switching on needs the switching off
  // before it, and the last two need the cover.
  const std::vector<Change> changes = {
      {"nothing", [](Scene&) {}},
      {"a button moved", [](Scene& s) { s.Find("Play")->GetComponent<RectTransform>()->anchoredPosition = {300, -120}; }},
      {"its parent resized", [](Scene& s) { s.Find("Panel")->GetComponent<RectTransform>()->Stretch(200); }},
      {"a pivot and anchors", [](Scene& s) {
         auto* rt = s.Find("Play")->GetComponent<RectTransform>();
         rt->pivot = {0, 1};
         rt->anchorMax = {1, 0.5f};
       }},
      {"a label no longer catches fingers", [](Scene& s) { s.Find("Play")->GetComponent<Image>()->raycastTarget = false; }},
      {"the panel switched off", [](Scene& s) { s.Find("Panel")->SetActive(false); }},
      {"and on again", [](Scene& s) { s.FindIncludingInactive("Panel")->SetActive(true); }},
      {"the button at zero scale", [](Scene& s) { s.Find("Play")->transform().SetLocalScale({0, 1, 1}); }},
      {"and scaled up", [](Scene& s) { s.Find("Play")->transform().SetLocalScale({1, 1, 1}); }},
      {"the canvas's reference", [](Scene& s) { s.Find("Canvas")->GetComponent<Canvas>()->referenceResolution = {640, 360}; }},
      {"a new cover", [](Scene& s) {
         auto& cover = s.CreateGameObject("Cover", &s.Find("Canvas")->transform());
         cover.AddComponent<RectTransform>().Stretch();
         cover.AddComponent<Image>();
       }},
      {"the cover moved under the panel", [](Scene& s) { s.Find("Cover")->transform().SetSiblingIndex(0); }},
      {"the cover gone", [](Scene& s) { s.Destroy(*s.Find("Cover")); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change(engine_.scene());
    engine_.Step();
    const LaidOut kept = Snapshot(engine_.scene(), *ui_);
    // Recomputes everything in place, giving the reference to compare with; the next change then
    // starts from a complete layout.
    ui_->Layout(engine_.scene());
    EXPECT_EQ(kept, Snapshot(engine_.scene(), *ui_));
  }
  // What a finger finds follows a rectangle moved by its fields alone.
  Object("Play").GetComponent<RectTransform>()->anchoredPosition = {-400, 200};
  engine_.Step();
  const UiElement* hit = ui_->ElementAt(Centre("Play"));
  ASSERT_NE(hit, nullptr);
  // The list above stopped the button's own image from catching fingers, so the label that fills
  // the same rectangle is accepted too.
  EXPECT_TRUE(&hit->gameObject() == &Object("Play") || &hit->gameObject() == &Object("Label"));
}

// ---- Slider and scroll view

void BuildSettings(Scene& s) {
  s.CreateGameObject("Target").AddComponent<Counter>();
  auto& canvas = s.CreateGameObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto& slider = s.CreateGameObject("Slider_Music", &canvas.transform());
  AddRect(slider, {0.5f, 0.5f}, {0, 200}, {440, 40});
  slider.AddComponent<Slider>().onValueChanged.AddBinding(*s.Find("Target"), "Pressed");

  auto& view = s.CreateGameObject("List", &canvas.transform());
  AddRect(view, {0.5f, 0.5f}, {0, -100}, {400, 300});
  auto& content = s.CreateGameObject("Content", &view.transform());
  auto& contentRect = content.AddComponent<RectTransform>();
  // Spans the view's width and hangs from its top edge, with the pivot on that edge, so
  // anchoredPosition.y is the distance scrolled up.
  contentRect.anchorMin = {0, 1};
  contentRect.anchorMax = {1, 1};
  contentRect.pivot = {0.5f, 1};
  contentRect.sizeDelta = {0, 900};
  view.AddComponent<ScrollRect>().content = &contentRect;
  auto& item = s.CreateGameObject("Item", &content.transform());
  AddRect(item, {0.5f, 1}, {0, -60}, {300, 100});
  item.AddComponent<Image>();
  item.AddComponent<Button>().onClick.AddBinding(*s.Find("Target"), "Pressed");
}

class UiControlsTest : public UiTest {
 protected:
  // Replaces the base set-up without calling it, so the engine gets one canvas system and one
  // scene. At 1920x1080 the canvas scale is 1.5.
  void SetUp() override {
    SceneManager::Register("Settings", BuildSettings);
    ui_ = &engine_.AddSystem(std::make_unique<CanvasSystem>(1920, 1080));
    ASSERT_TRUE(engine_.Start("Settings"));
    engine_.Step();
  }
};

TEST_F(UiControlsTest, DraggingTheSliderMovesItsValueAndCallsItsBinding) {
  auto* slider = Object("Slider_Music").GetComponent<Slider>();
  const Rect r = Object("Slider_Music").GetComponent<RectTransform>()->screenRect();
  // The handle is as wide as the slider is high, and its centre travels from half a handle inside
  // one end to half a handle inside the other. Here that is 660 - 60 = 600 px, so 0.75 lies 450 px
  // along.
  const float handle = r.height;
  ui_->PointerDown(3, r.x + handle * 0.5f, r.center().y);
  // Moving 40 px up leaves the slider, which reaches only 30 px from its middle line; the drag
  // must go on regardless.
  ui_->PointerMove(3, r.x + handle * 0.5f + (r.width - handle) * 0.75f, r.center().y + 40);
  engine_.Step();
  EXPECT_NEAR(slider->value(), 0.75f, 0.001f);
  EXPECT_EQ(presses(), 1);  // the press at 0 changed nothing; the drag changed it once
  ui_->PointerMove(3, r.xMax() + 500, r.center().y);
  ui_->PointerUp(3, r.xMax() + 500, r.center().y);
  engine_.Step();
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_EQ(presses(), 2);
}

TEST_F(UiControlsTest, SetValueClampsAndWithoutNotifyStaysQuiet) {
  auto* slider = Object("Slider_Music").GetComponent<Slider>();
  slider->SetValueWithoutNotify(0.5f);
  EXPECT_EQ(presses(), 0);
  slider->SetValue(7);
  // The 7 is clamped to 1 and notifies once; setting 1 again changes nothing and stays silent, so
  // the count ends at 1.
  EXPECT_FLOAT_EQ(slider->value(), 1);
  slider->SetValue(1);
  EXPECT_EQ(presses(), 1);
}

TEST_F(UiControlsTest, DraggingAListScrollsItInsteadOfClickingTheItem) {
  const Vector2 item = Centre("Item");
  ui_->PointerDown(2, item.x, item.y);
  // The item follows the finger by the same 150 px, so the finger is still over it on release; it
  // is the drag itself that has to rule out the click.
  ui_->PointerMove(2, item.x, item.y + 150);
  ui_->PointerUp(2, item.x, item.y + 150);
  engine_.Step();
  EXPECT_EQ(presses(), 0);
  EXPECT_NEAR(Object("List").GetComponent<ScrollRect>()->scrollOffset(), 100, 0.01);  // 150 px at scale 1.5

  // Scrolling stops at the end of the content: 900 - 300 canvas units.
  ui_->PointerDown(2, item.x, 300);
  ui_->PointerMove(2, item.x, 3000);
  ui_->PointerUp(2, item.x, 3000);
  engine_.Step();
  EXPECT_NEAR(Object("List").GetComponent<ScrollRect>()->scrollOffset(), 600, 0.01);
}

TEST_F(UiControlsTest, ContentScrolledOutOfTheViewCannotBeTapped) {
  // Moves the content up by 400 * 1.5 = 600 px. The item's centre goes from y = 450 to 1050, still
  // on the 1080 px screen but above the view's top edge at 615, so only the view's clipping can
  // stop the tap.
  Object("List").GetComponent<ScrollRect>()->content->anchoredPosition.y = 400;
  engine_.Step();
  const Vector2 item = Centre("Item");
  Tap(item, item);
  EXPECT_EQ(presses(), 0);
}

}  // namespace
}  // namespace engine
