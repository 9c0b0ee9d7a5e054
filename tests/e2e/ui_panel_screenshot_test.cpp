// Renders a sample menu panel through the real GUI path into a window and saves a screenshot,
// so the look of the UI can be checked by eye. Needs a display (run under xvfb-run).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawSystem.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The X11, D-Bus and GL driver libraries keep allocations for the life of the process.
struct DriverAllocations {
  // Allocations made from here until the destructor runs are left out of the leak report. Tying
  // the two calls to one object keeps them paired even when a failed ASSERT returns from the test
  // early.
  DriverAllocations() { __lsan_disable(); }
  ~DriverAllocations() { __lsan_enable(); }
};
#else
struct DriverAllocations {};
#endif

namespace engine {
namespace {

// The window, the viewport, the CanvasSystem and the read-back share this size, so a screenRect()
// centre can go to glReadPixels unscaled.
constexpr int kWidth = 1280, kHeight = 720;
// Both the Play button's fill and the colour the final check expects.
const Color kGreen(0.2f, 0.72f, 0.34f, 1);

// Clears the frame to a pitch-like colour before the 2D layer is drawn.
class ClearSystem : public EngineSystem {
 public:
  // The test adds this system ahead of UiDrawSystem; a clear that ran after the 2D drawing would
  // wipe the panel away.
  void Render(Scene&) override {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.09f, 0.3f, 0.16f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
};

class Banner : public Component {
 public:
  // The box spans x 400 to 880, centred in 1280; the label's 40 units start at 840 and so end
  // flush with the box's right edge.
  void OnGUI() override {
    GUI::Box({kWidth / 2.0f - 240, 0, 480, 60}, {}, GUIStyle{.background = Color(0.95f, 0.95f, 0.95f, 1), .cornerRadius = 0});
    GUI::Label({kWidth / 2.0f + 200, 4, 40, 20}, "AD", GUIStyle{.fontSize = 15, .bold = true, .textColor = Color(0.3f, 0.3f, 0.3f)});
  }
};

// The offset is measured from the anchor, with y upwards: the title sits at y -60 from the panel's
// top edge (anchor y 1), the slider at +60 from its bottom edge (anchor y 0).
GameObject& Child(Scene& s, const char* name, GameObject& parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  auto& o = s.CreateGameObject(name, &parent.transform());
  auto& rt = o.AddComponent<RectTransform>();
  rt.SetAnchor(anchor);
  rt.anchoredPosition = pos;
  rt.sizeDelta = size;
  return o;
}

// Stretch ties the label's rect to its parent's, so one helper serves the 360 by 88 buttons and
// the 500 by 70 title.
void AddLabel(Scene& s, GameObject& parent, const std::string& text, float size) {
  auto& o = s.CreateGameObject("Label", &parent.transform());
  o.AddComponent<RectTransform>().Stretch();
  auto& t = o.AddComponent<Text>();
  t.text = text;
  t.fontSize = size;
  t.bold = true;
  t.shadow = true;
}

// Positions count from the parent's centre. The panel's buttons are 110 apart and 88 tall, which
// leaves gaps of 22.
GameObject& AddButton(Scene& s, GameObject& parent, const char* name, Vector2 pos, const std::string& text, Color color) {
  auto& b = Child(s, name, parent, {0.5f, 0.5f}, pos, {360, 88});
  auto& image = b.AddComponent<Image>();
  image.color = color;
  image.cornerRadius = 26;
  image.shadow = true;
  b.AddComponent<Button>();
  AddLabel(s, b, text, 34);
  return b;
}

// Runs as the scene's builder when the engine starts "UiScreenshot". The test looks up "Play" and
// "Career" by name and uses the result unchecked, so those names must match on both sides.
void BuildPanel(Scene& s) {
  auto& canvas = s.CreateGameObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<Banner>();
  auto& panel = Child(s, "Panel", canvas, {0.5f, 0.5f}, {0, -20}, {560, 560});
  auto& bg = panel.AddComponent<Image>();
  bg.color = Color(0.07f, 0.09f, 0.16f, 0.92f);
  bg.cornerRadius = 36;
  bg.shadow = true;
  bg.outlineWidth = 2;
  auto& title = Child(s, "Title", panel, {0.5f, 1}, {0, -60}, {500, 70});
  AddLabel(s, title, "QUICK MATCH", 46);
  AddButton(s, panel, "Play", {0, 90}, "PLAY", kGreen);
  AddButton(s, panel, "Career", {0, -20}, "CAREER", Color(0.2f, 0.5f, 0.95f, 1));
  AddButton(s, panel, "Locked", {0, -130}, "LOCKED", Color(0.95f, 0.55f, 0.15f, 1)).GetComponent<Button>()->interactable = false;
  auto& slider = Child(s, "Slider_Music", panel, {0.5f, 0}, {0, 60}, {420, 40});
  slider.AddComponent<Slider>().SetValueWithoutNotify(0.65f);
  auto& corner = Child(s, "Pause", canvas, {1, 1}, {-24, -24}, {96, 96});
  auto& cornerImage = corner.AddComponent<Image>();
  cornerImage.color = Color(1, 1, 1, 0.9f);
  cornerImage.cornerRadius = 48;
  cornerImage.shadow = true;
  corner.AddComponent<Button>();
}

// Reads the current GL context's framebuffer, so it must run after a Step and before the context
// is deleted.
void SavePng(const std::string& path) {
  std::vector<unsigned char> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
  glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // ABGR8888 names the channels from the highest bits down; on a little-endian machine the bytes
  // lie as R, G, B, A, just as GL_RGBA delivers them.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ABGR8888);
  for (int y = 0; y < kHeight; ++y) {  // OpenGL rows run bottom-up
    // Surface row 0 takes GL row 719. The target advances by pitch, since SDL may pad its rows,
    // while the source rows are packed at 5120 bytes.
    memcpy(static_cast<unsigned char*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
           pixels.data() + static_cast<size_t>(kHeight - 1 - y) * kWidth * 4, static_cast<size_t>(kWidth) * 4);
  }
  IMG_SavePNG(surface, path.c_str());
  SDL_FreeSurface(surface);
}

TEST(UiScreenshot, SamplePanelDrawsThroughImGui) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  // Every GL call can reach into the driver, so its allocations are ignored for the whole run.
  [[maybe_unused]] const DriverAllocations driver;
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_Window* window = SDL_CreateWindow("ui", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_GLContext context = SDL_GL_CreateContext(window);
  ASSERT_NE(context, nullptr) << SDL_GetError();

  // Declared outside the block so that the colour outlives the engine and can be checked after the
  // clean-up.
  Color centre;
  {
    SceneManager::Register("UiScreenshot", BuildPanel);
    // UiDrawSystem is handed the window and the context, so the engine leaves scope before either
    // is destroyed.
    Engine engine;
    engine.AddSystem(std::make_unique<ClearSystem>());
    auto& ui = engine.AddSystem(std::make_unique<CanvasSystem>(kWidth, kHeight));
    engine.AddSystem(std::make_unique<UiDrawSystem>(window, context, BRENVOLT_SOURCE_ASSETS "/Fonts"));
    ASSERT_TRUE(engine.Start("UiScreenshot"));
    engine.Step();
    const Vector2 career = engine.scene().Find("Career")->GetComponent<RectTransform>()->screenRect().center();
    // No release follows, so the button is still held down in the next Step, the frame that is
    // sampled and saved.
    ui.PointerDown(1, career.x, career.y);  // shows the pressed look
    engine.Step();
    const Vector2 play = engine.scene().Find("Play")->GetComponent<RectTransform>()->screenRect().center();
    unsigned char px[4];
    // Samples 120 pixels left of the button's centre: 60 inside its left edge, past the rounded
    // corner and clear of the centred text.
    glReadPixels(static_cast<int>(play.x) - 120, static_cast<int>(play.y), 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
    centre = Color(px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f);
    const char* dir = std::getenv("BRENVOLT_SCREENSHOT_DIR");
    // TempDir() already ends in a separator; the folder from the environment may not.
    SavePng((dir ? std::string(dir) + "/" : ::testing::TempDir()) + "ui_panel.png");
  }
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  // Green alone tells the fills apart: 0.72 within 0.05 rules out Career (0.5), Locked (0.55), the
  // panel (0.09) and the cleared background (0.3).
  EXPECT_NEAR(centre.g, kGreen.g, 0.05f) << "the Play button's fill should be on screen";
}

}  // namespace
}  // namespace engine
