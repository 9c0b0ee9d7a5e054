// A seeded autoplay match of "Football_Match" drawn in a real window, frame by frame at the fixed
// frame time: it reaches a goal celebration, a keeper's dive and the win panel; each moment is
// saved as a picture, and the goal and win pictures are searched for the banner and the panel.
// Set BRENVOLT_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "tests/e2e/DrawOnDemand.h"
#include "tests/e2e/E2e.h"
#include "tests/e2e/Pictures.h"
#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/match/CoreGame.h"
#include "game/players/GoalKeeper.h"
#include "game/shared/Names.h"

namespace {

namespace fs = std::filesystem;
using game::GoalKeeper;
using KeeperState = game::GoalKeeper_State;

constexpr unsigned long long kSeed = 2;  // a seed whose match the home side wins
constexpr int kFrameLimit = 60 * 60 * 3;

class MatchMoments : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    folder_ = e2e::ShotsFolder("moments");
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(BRENVOLT_SOURCE_ASSETS);
    engine::Store::Open((e2e::TempFolder("moments-store") / "store.db").string());

    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, kSeed});
    camera_ = e2e::AddWindowedSystems(*engine_, 1280, 720);
    ASSERT_TRUE(camera_);
    game::RegisterScenes();
    game::EnableAutoplay();
    ASSERT_TRUE(engine_->Start(game::names::kFootballMatchScene));
  }
  void TearDown() override {
    engine_.reset();
    engine::Store::Close();
    engine::Log::SetEnabled(true);
  }

  // Saves the next drawn frame under the name, once per name, with where the UI object the moment
  // is about stands on the screen.
  void Shoot(const std::string& name, const engine::GameObject* shown = nullptr) {
    const fs::path path = folder_ / (name + ".png");
    if (!taken_.insert(name).second) return;
    camera_->Photograph(path.string());
    const auto* rect = shown ? shown->GetComponent<engine::RectTransform>() : nullptr;
    if (rect) shownAt_[name] = rect->screenRect();
  }

  // A keeper in the air, half-way through its dive.
  static bool MidDive(const GoalKeeper& keeper) {
    if (!GoalKeeper::IsDiveState(keeper.state)) return false;
    auto* animation = keeper.gameObject().GetComponent<engine::Animation>();
    const auto* clip = animation ? (*animation)[GoalKeeper::DiveClip(keeper.state)] : nullptr;
    return clip && clip->normalizedTime() > 0.3f && clip->normalizedTime() < 0.5f;
  }

  void ExpectPicture(const std::string& name) {
    const fs::path path = folder_ / (name + ".png");
    ASSERT_TRUE(fs::exists(path)) << name << " never happened";
    const auto shot = engine::Texture::Load(path.string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 1280);
    // A drawn pitch with players and panels has many colours; a blank or failed frame has one.
    const engine::Color corner = shot->GetPixel(0, 0);
    int differing = 0;
    for (int y = 0; y < shot->height(); y += 16) {
      for (int x = 0; x < shot->width(); x += 16) {
        const engine::Color c = shot->GetPixel(x, y);
        differing += std::abs(c.r - corner.r) + std::abs(c.g - corner.g) + std::abs(c.b - corner.b) > 0.1f;
      }
    }
    EXPECT_GT(differing, 500) << name;
  }

  // Share of the pixels of a moment's picture, within a part of the rectangle its UI object stood
  // in, for which the test holds. The part is given as fractions of the rectangle from its top-left.
  double ShareWhereShown(const std::string& picture, const std::string& moment,
                         const std::function<bool(const unsigned char*)>& test, double left = 0, double top = 0,
                         double right = 1, double bottom = 1) {
    const e2e::Picture shot = e2e::LoadRgb(folder_ / (picture + ".png"));
    if (!shot || !shownAt_.count(moment)) return -1;
    const engine::Rect r = shownAt_[moment].FlippedY(static_cast<float>(shot->h));  // y down, as the picture
    const double w = shot->w, h = shot->h;
    return e2e::Share(*shot, test, (r.x + left * r.width) / w, (r.y + top * r.height) / h,
                      (r.x + right * r.width) / w, (r.y + bottom * r.height) / h);
  }

  fs::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  e2e::DrawOnDemand* camera_ = nullptr;
  std::set<std::string> taken_;
  std::map<std::string, engine::Rect> shownAt_;
};

// The green of the home goal's banner, and the gold of the win panel's title.
bool BannerGreen(const unsigned char* p) {
  return std::abs(p[0] - 41) < 25 && std::abs(p[1] - 168) < 25 && std::abs(p[2] - 84) < 25;
}
bool TitleGold(const unsigned char* p) { return p[0] > 200 && p[1] > 150 && p[1] < 235 && p[2] < 110; }

TEST_F(MatchMoments, GoalCelebrationKeeperDiveAndWinPanelAreDrawn) {
  float goalSeconds = 0;
  // The win is photographed in the frame after it has paid, before the menu bot can leave the
  // result screen (its buttons open in that frame).
  for (int frame = 0; frame < kFrameLimit && !game::HasEnded(); ++frame) {
    engine_->Step();
    const game::CoreGame* core = game::CoreGame::Instance;
    ASSERT_NE(core, nullptr);
    goalSeconds = core->state == game::CoreGame::InGameState::GOAL ? goalSeconds + 1.0f / 60 : 0;
    if (goalSeconds > 1.0f && core->scoredbylocal) Shoot("goal", core->User_Goal_Img);
    for (const engine::GameObject* keeper : {core->goalkeeper, core->GoalKeeper_Opponent}) {
      const auto* k = keeper ? keeper->GetComponent<GoalKeeper>() : nullptr;
      if (k && MidDive(*k) && core->state == game::CoreGame::InGameState::PLAYING) Shoot("dive");
    }
  }
  Shoot("win", game::CoreGame::Instance->completepanel);
  engine_->Step();  // the last request is written at the end of this frame
  ASSERT_TRUE(game::HasEnded());
  EXPECT_GT(game::CoreGame::Instance->score_local, game::CoreGame::Instance->score_visiting);
  for (const char* moment : {"goal", "dive", "win"}) ExpectPicture(moment);
  // The banner's own green fills the sides of its box around the "GOAL!" text, which the pitch
  // in the same place during play does not.
  for (const auto& [left, right] : {std::pair{0.02, 0.2}, std::pair{0.8, 0.98}}) {
    EXPECT_GT(ShareWhereShown("goal", "goal", BannerGreen, left, 0.2, right, 0.8), 0.8);
    EXPECT_LT(ShareWhereShown("dive", "goal", BannerGreen, left, 0.2, right, 0.8), 0.2);
  }
  // The win panel: its dark glass down the left edge, and the gold "YOU WIN!" across its top.
  EXPECT_GT(ShareWhereShown("win", "win", e2e::PanelDark, 0.02, 0.3, 0.12, 0.9), 0.6);
  EXPECT_GT(ShareWhereShown("win", "win", TitleGold, 0.1, 0.03, 0.9, 0.22), 0.04);
  EXPECT_LT(ShareWhereShown("dive", "win", TitleGold, 0.1, 0.03, 0.9, 0.22), 0.01);
}

}  // namespace
