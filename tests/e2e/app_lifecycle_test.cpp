// The app's life on a phone, played on the desktop: going to the background and back, the back
// key, and the GL context the system destroys and the game makes again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "tests/e2e/E2e.h"
#include "tests/e2e/Pictures.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/UiDrawSystem.h"
#include "game/Game.h"

namespace {

namespace fs = std::filesystem;

// Runs the game with a timeline; its report's text.
std::string Play(const fs::path& dir, const std::string& name, const std::string& timeline, const std::string& extra) {
  const fs::path input = dir / (name + ".txt");
  {
    std::ofstream(input) << timeline;
  }
  const std::string args = "--scene Football_Match --seed 4 --input '" + input.string() + "' --store '" +
                           (dir / (name + ".db")).string() + "' --report '" + (dir / (name + ".json")).string() +
                           "' " + extra;
  EXPECT_EQ(e2e::RunGame(args, dir / (name + ".log")), 0) << e2e::ReadFile(dir / (name + ".log"));
  return e2e::ReadFile(dir / (name + ".json"));
}

std::string Field(const std::string& report, const std::string& key) {
  const size_t at = report.find("\"" + key + "\": ");
  if (at == std::string::npos) return "";
  const size_t start = at + key.size() + 4;
  return report.substr(start, report.find_first_of(",}", start) - start);
}

TEST(AppLifecycle, BackgroundStopsTheClockAndComingBackLeavesTheMatchPaused) {
  const auto dir = e2e::TempFolder("background");
  const std::string timeline = "2 app:background\n3 app:foreground\n";
  const std::string shortRun = Play(dir, "short", timeline, "--headless --seconds 4");
  const std::string longRun = Play(dir, "long", timeline, "--headless --seconds 8");
  EXPECT_EQ(Field(shortRun, "paused"), "true") << shortRun;
  EXPECT_EQ(Field(longRun, "paused"), "true") << longRun;
  EXPECT_NE(Field(longRun, "clock"), "\"00:00\"");
  EXPECT_EQ(Field(shortRun, "clock"), Field(longRun, "clock")) << "the clock ran on behind the pause";
}

TEST(AppLifecycle, BackKeyPausesTheMatch) {
  const auto dir = e2e::TempFolder("back");
  const std::string report = Play(dir, "back", "1 key:Back down\n1.1 key:Back up\n", "--headless --seconds 2");
  EXPECT_EQ(Field(report, "paused"), "true") << report;
  const std::string untouched = Play(dir, "none", "", "--headless --seconds 2");
  EXPECT_EQ(Field(untouched, "paused"), "false") << untouched;
}

TEST(AppLifecycle, BackgroundShowsThePausePanelInAWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const auto dir = e2e::TempFolder("background-window");
  const fs::path shot = dir / "paused.png";
  // The run ends once the picture is taken, however slow the frames (the sanitizer build).
  const std::string report =
      Play(dir, "window", "1 app:background\n", "--at 2 --screenshot '" + shot.string() + "'");
  EXPECT_EQ(Field(report, "paused"), "true") << report;
  const e2e::Picture picture = e2e::LoadRgb(shot);
  ASSERT_TRUE(picture);
  // The panel's dark body below its two buttons, across the middle of the screen.
  EXPECT_GT(e2e::Share(*picture, e2e::PanelDark, 0.33, 0.83, 0.67, 0.86), 0.8);
}

// On a 20:9 phone the pause panel stands below the clock: the clock panel's light face shows
// right down to its lower edge, beside the digits.
TEST(AppLifecycle, PausePanelOnAWidePhoneLeavesTheClockReadable) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const auto dir = e2e::TempFolder("pause-wide");
  const fs::path shot = dir / "paused.png";
  Play(dir, "wide", "1 app:background\n", "--width 2400 --height 1080 --at 2 --screenshot '" + shot.string() + "'");
  const e2e::Picture picture = e2e::LoadRgb(shot);
  ASSERT_TRUE(picture);
  const auto light = [](const unsigned char* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; };
  EXPECT_GT(e2e::Share(*picture, light, 0.458, 0.175, 0.47, 0.195), 0.9);
  EXPECT_GT(e2e::Share(*picture, e2e::PanelDark, 0.33, 0.87, 0.67, 0.91), 0.8);  // and the panel is up
}

// The match drawn, its context destroyed and made again, and the same moment drawn once more.
class ContextLoss : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    folder_ = e2e::TempFolder("context-loss");
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(BRENVOLT_SOURCE_ASSETS);
    ASSERT_TRUE(engine::Store::Open((folder_ / "store.db").string()));
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 3});
    auto window = engine::Window::Create(640, 360);
    ASSERT_TRUE(window);
    engine::Window& w = *window;
    engine_->AddSystem(std::make_unique<engine::InputSystem>());
    engine_->AddSystem(std::make_unique<engine::CanvasSystem>(engine::Screen::width, engine::Screen::height));
    engine_->AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioOutput::Silent));
    render_ = &engine_->AddSystem(std::make_unique<engine::RenderSystem>(std::move(window)));
    engine_->AddSystem(
        std::make_unique<engine::UiDrawSystem>(w.sdlWindow(), w.glContext(), engine::Resources::root() + "/Fonts"));
    game::RegisterScenes();
    ASSERT_TRUE(engine_->Start("Football_Match"));
  }
  void TearDown() override {
    engine_.reset();
    engine::Time::timeScale = 1;
    engine::Store::Close();
    engine::Log::SetEnabled(true);
  }
  e2e::Picture Photograph(const std::string& name) {
    render_->RequestScreenshot((folder_ / name).string());
    engine_->Step();
    return e2e::LoadRgb(folder_ / name);
  }

  fs::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  engine::RenderSystem* render_ = nullptr;
};

TEST_F(ContextLoss, NewContextDrawsTheSamePicture) {
  for (int i = 0; i < 90; ++i) engine_->Step();
  engine::Time::timeScale = 0;  // the same moment for both pictures
  const e2e::Picture before = Photograph("before.png");
  ASSERT_TRUE(render_->window().ResetContext());
  const e2e::Picture after = Photograph("after.png");
  ASSERT_TRUE(before && after);
  EXPECT_GT(e2e::Share(*after, e2e::PitchGreen), 0.3) << "the new context draws no pitch";
  EXPECT_LT(e2e::MeanAbsoluteDifference(*before, *after), 0.01);
}

}  // namespace
