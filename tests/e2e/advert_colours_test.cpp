// Adverts keep their own colours wherever they show. In a real window with the primary network
// serving: the main menu's banner, then in a match the pause's interstitial and its medium
// rectangle, then the menu's banner again after the match. In each picture the advert's art has
// the colours of the file it is drawn from, whatever tint the game's own GUI has left set (a
// match's stamina bars leave it green). Set BRENVOLT_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/GUI.h"
#include "engine/ui/UiDrawList.h"
#include "game/Game.h"
#include "game/match_ui/PauseScript.h"
#include "game/shared/Names.h"
#include "platform/ads/AdScreen.h"
#include "tests/e2e/DrawOnDemand.h"
#include "tests/e2e/E2e.h"
#include "tests/e2e/LocalAdverts.h"
#include "tests/e2e/Pictures.h"

namespace {

namespace fs = std::filesystem;
using Colour = std::array<double, 3>;

// A part of a rectangle, as fractions of its width and height.
struct Part {
  double left, top, right, bottom;
};

// The mean colour (0 to 1 a channel) of a part of a rectangle of the picture, in its pixels.
Colour MeanColour(const SDL_Surface& picture, const engine::Rect& rect, const Part& part) {
  const int x0 = static_cast<int>(rect.x + rect.width * part.left),
            x1 = static_cast<int>(rect.x + rect.width * part.right);
  const int y0 = static_cast<int>(rect.y + rect.height * part.top),
            y1 = static_cast<int>(rect.y + rect.height * part.bottom);
  Colour sum{};
  for (int y = y0; y < y1; ++y) {
    const auto* row = static_cast<const unsigned char*>(picture.pixels) + y * picture.pitch;
    for (int x = x0; x < x1; ++x) {
      for (int c = 0; c < 3; ++c) sum[c] += row[x * 3 + c];
    }
  }
  const double count = std::max(1, (x1 - x0) * (y1 - y0)) * 255.0;
  return {sum[0] / count, sum[1] / count, sum[2] / count};
}

class AdvertColours : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    folder_ = e2e::ShotsFolder("advert-colours");
    adverts_.emplace("advert-colours-store");
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 5});
    draw_ = e2e::AddWindowedSystems(*engine_, 1280, 720);
    ASSERT_TRUE(draw_);
    // Every request fills, quickly; adverts close by themselves as with nobody to tap them.
    screen_ = &engine_->AddSystem(std::make_unique<platform::AdScreen>(
        5, true,
        platform::AdSettings::Parse("Orlim interstitial fill=1 latency=0.2\nOrlim banner fill=1 latency=0.2\n"
                                    "Orlim big_banner fill=1 latency=0.2\n",
                                    "test")));
    game::RegisterScenes();
  }
  void TearDown() override {
    engine_.reset();
    adverts_.reset();
    engine::Time::timeScale = 1;
    engine::GUI::color = engine::Color::White();  // as the match's stamina bars left it
  }

  // Photographs the next frame; the picture, with that frame's draw list still current.
  e2e::Picture Photograph(const std::string& name) {
    const std::string path = (folder_ / (name + ".png")).string();
    draw_->Photograph(path);
    engine_->Step();
    return e2e::LoadRgb(path);
  }

  // The art's own colour over the part, against the same part of the advert on the picture.
  static void ExpectArtColours(const SDL_Surface& picture, const engine::Rect& drawn, int promotion, const char* kind,
                               const Part& part) {
    const auto& promotions = platform::Promotions();
    const platform::Promotion& shown = promotions[static_cast<size_t>(promotion) % promotions.size()];
    const std::string file = std::string(BRENVOLT_SOURCE_ASSETS) + "/" + shown.image + kind + ".png";
    const e2e::Picture art = e2e::LoadRgb(file);
    ASSERT_TRUE(art) << file;
    const Colour expected = MeanColour(*art, {0, 0, static_cast<float>(art->w), static_cast<float>(art->h)}, part);
    const Colour seen = MeanColour(picture, drawn, part);
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(seen[c], expected[c], 0.06) << "channel "
                                              << "RGB"[c] << " of " << shown.image << kind;
    }
  }

  // The one banner of the format on screen.
  platform::BannerStrip Banner(platform::AdFormat format) const {
    for (const platform::BannerStrip& strip : screen_->banners()) {
      if (strip.format == format) return strip;
    }
    ADD_FAILURE() << "no banner of format " << platform::FormatName(format);
    return {};
  }

  void CheckMenuBanner(const std::string& name) {
    engine_->RunFor(1);
    const e2e::Picture picture = Photograph(name);
    ASSERT_TRUE(picture);
    const platform::BannerStrip strip = Banner(platform::AdFormat::Banner);
    // The strip's sky and hills, clear of its caption in the middle and its tag at the left.
    ExpectArtColours(*picture, strip.rect, strip.promotion, "_strip", {0.6f, 0.1f, 0.95f, 0.9f});
  }

  fs::path folder_;
  std::optional<e2e::LocalAdverts> adverts_;
  std::unique_ptr<engine::Engine> engine_;
  e2e::DrawOnDemand* draw_ = nullptr;
  platform::AdScreen* screen_ = nullptr;
};

TEST_F(AdvertColours, MatchAdvertsShowTheColoursOfTheirArtAsTheMenusDo) {
  ASSERT_TRUE(engine_->Start(game::names::kMainMenuScene));
  CheckMenuBanner("menu_banner");

  engine_->sceneManager().LoadScene(game::names::kFootballMatchScene);
  engine_->RunFor(3);  // play, with the controlled player's stamina bar drawn
  ASSERT_TRUE(engine_->GetSystem<engine::CanvasSystem>()->ClickByName(game::names::kPauseButtonObject));
  for (int frame = 0; frame < 600 && !screen_->showing(); ++frame) engine_->Step();
  ASSERT_TRUE(screen_->showing()) << "the pause's interstitial";
  engine_->RunFor(0.5);
  {
    const e2e::Picture picture = Photograph("match_interstitial");
    ASSERT_TRUE(picture);
    engine::Rect card;
    for (const engine::UiDrawCommand& c : engine::UiDrawList::Commands()) {
      if (c.layer == engine::UiLayer::Advert && c.kind == engine::UiDrawKind::Texture) card = c.rect;
    }
    ASSERT_GT(card.width, 0);
    // The art above the card's lower band, clear of its countdown and its tag.
    ExpectArtColours(*picture, card, screen_->current()->promotion, "_card", {0.1f, 0.15f, 0.85f, 0.55f});
  }

  engine_->RunFor(4);  // the interstitial closes by itself; the medium rectangle comes
  ASSERT_TRUE(game::PauseScript::Instance && game::PauseScript::Instance->paused);
  {
    const e2e::Picture picture = Photograph("match_medium_rectangle");
    ASSERT_TRUE(picture);
    const platform::BannerStrip box = Banner(platform::AdFormat::BigBanner);
    // Above its caption, clear of its tag.
    ExpectArtColours(*picture, box.rect, box.promotion, "_box", {0.1f, 0.15f, 0.9f, 0.6f});
  }

  engine::Time::timeScale = 1;
  engine_->sceneManager().LoadScene(game::names::kMainMenuScene);
  CheckMenuBanner("menu_banner_after_the_match");
}

}  // namespace
