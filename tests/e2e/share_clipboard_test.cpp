// The main menu's share button in a real window: the link lands on the desktop's clipboard, read
// back here, and "Link copied" shows on screen. Needs a display (run under xvfb-run); set
// BRENVOLT_SHOTS to a folder to keep the picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasSystem.h"
#include "game/Game.h"
#include "game/shared/Names.h"
#include "platform/BuildSettings.h"
#include "platform/share/Share.h"
#include "tests/e2e/DrawOnDemand.h"
#include "tests/e2e/E2e.h"
#include "tests/e2e/Pictures.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

namespace fs = std::filesystem;

// The white of the message's text, in the middle of the screen's lower part.
bool MessageWhite(const unsigned char* p) { return p[0] > 225 && p[1] > 225 && p[2] > 225; }

TEST(ShareClipboard, TheShareButtonPutsTheLinkOnTheClipboardAndSaysSo) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
#if defined(__SANITIZE_ADDRESS__)
  __lsan_disable();  // the X11 and GL driver libraries keep allocations for the life of the process
#endif
  fs::path folder = e2e::ShotsFolder("share");
  engine::Log::SetEnabled(false);
  engine::Resources::SetRoot(BRENVOLT_SOURCE_ASSETS);
  engine::Store::Open((e2e::TempFolder("share-store") / "store.db").string());
  platform::Share::Set(std::make_shared<platform::ClipboardShare>());
  {
    engine::Engine engine(engine::EngineOptions{1.0f / 60.0f, 3});
    e2e::DrawOnDemand* draw = e2e::AddWindowedSystems(engine, 1280, 720);
    ASSERT_TRUE(draw);
    game::RegisterScenes();
    ASSERT_TRUE(engine.Start(game::names::kMainMenuScene));
    engine.RunFor(0.5);
    SDL_SetClipboardText("something else");

    const auto photograph = [&](const std::string& name) {
      const std::string path = (folder / name).string();
      draw->Photograph(path);
      engine.Step();
      return e2e::LoadRgb(path);
    };
    // The message's white letters, under the mode buttons and above the small buttons.
    const auto letters = [](const SDL_Surface& shot) { return e2e::Share(shot, MessageWhite, 0.12, 0.79, 0.32, 0.85); };
    const e2e::Picture before = photograph("share_before.png");
    ASSERT_TRUE(before);
    EXPECT_LT(letters(*before), 0.01);

    ASSERT_TRUE(engine.GetSystem<engine::CanvasSystem>()->ClickByName("Share_Button_Pressed"));
    char* copied = SDL_GetClipboardText();
    EXPECT_EQ(std::string(copied), std::string("Brenvolt\n") + platform::kGameStoreUrl);
    SDL_free(copied);

    const e2e::Picture after = photograph("share_link_copied.png");
    ASSERT_TRUE(after);
    EXPECT_GT(letters(*after), 0.03);
  }
  platform::Share::Set(nullptr);
  engine::Store::Close();
  engine::Log::SetEnabled(true);
#if defined(__SANITIZE_ADDRESS__)
  __lsan_enable();
#endif
}

}  // namespace
