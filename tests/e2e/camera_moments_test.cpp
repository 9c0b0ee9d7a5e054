// The match camera in a real window at 16:9 and 20:9: the ball with the controlled player near
// each corner flag, and a seeded autoplay match's attacks on each goal. Each moment is saved as a
// picture that must show mostly pitch (not stands and sky), with the ball and a near controlled
// player clear of the controls. Set BRENVOLT_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "game/Game.h"
#include "game/scenes/MatchPieces.h"
#include "tests/e2e/DrawOnDemand.h"
#include "tests/e2e/E2e.h"
#include "tests/e2e/Pictures.h"
#include "tests/game/CameraMoments.h"

namespace {

namespace fs = std::filesystem;

struct ScreenSize {
  int width, height;
};

constexpr unsigned long long kSeed = 5;
constexpr int kFrameLimit = 60 * 60 * 3;
// The pitch's own green fills at least this share of a well-framed picture (with the ball in a
// corner about half the picture lies beyond the flag, since the camera looks at the ball).
constexpr double kMinPitchShare = 0.3;

class CameraMoments : public ::testing::TestWithParam<ScreenSize> {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    folder_ = e2e::ShotsFolder("camera");
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(BRENVOLT_SOURCE_ASSETS);
    engine::Store::Open((e2e::TempFolder("camera-store") / "store.db").string());
  }
  void TearDown() override {
    engine_.reset();
    engine::Time::timeScale = 1;
    engine::Store::Close();
    engine::Log::SetEnabled(true);
  }

  void StartMatch(bool autoplay) {
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, kSeed});
    draw_ = e2e::AddWindowedSystems(*engine_, GetParam().width, GetParam().height);
    ASSERT_TRUE(draw_);
    game::RegisterScenes();
    if (autoplay) game::EnableAutoplay();
    ASSERT_TRUE(engine_->Start(game::names::kFootballMatchScene));
  }

  std::string PicturePath(const std::string& moment) const {
    const ScreenSize size = GetParam();
    return (folder_ / (moment + "_" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png"))
        .string();
  }

  // Photographs the next frame and checks the ball, and the controlled player when he is near it,
  // are clear of the controls in it.
  void Shoot(const std::string& moment) {
    draw_->Photograph(PicturePath(moment));
    engine_->Step();
    const auto& camera = *game::CoreGame::Instance->gameObject().GetComponent<engine::Camera>();
    const auto controls = game_test::ControlRects(engine_->scene());
    const float w = static_cast<float>(engine::Screen::width), h = static_cast<float>(engine::Screen::height);
    const engine::Vector3 ball = game::Ball::Instance->transform().position();
    const engine::Vector3 player = game::Ball::Instance->inputPlayer->transform().position();
    EXPECT_EQ(game_test::FramingFault(camera, ball, controls, 0, w, h), "") << moment << ": the ball";
    if (glm::length(player - ball) > game_test::kNearBall) return;
    EXPECT_EQ(game_test::FramingFault(camera, player + engine::Vector3(0, 1, 0), controls, 0, w, h), "")
        << moment << ": the controlled player";
  }

  void ExpectMostlyPitch(const std::string& moment) {
    const e2e::Picture shot = e2e::LoadRgb(PicturePath(moment));
    ASSERT_TRUE(shot) << moment << " was never photographed";
    EXPECT_EQ(shot->w, GetParam().width);
    EXPECT_GT(e2e::Share(*shot, e2e::PitchGreen), kMinPitchShare) << moment;
  }

  fs::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  e2e::DrawOnDemand* draw_ = nullptr;
};

TEST_P(CameraMoments, NearEachCornerFlagThePitchFillsThePicture) {
  StartMatch(false);
  for (int i = 0; i < 60; ++i) engine_->Step();  // past the players' start-up pause
  for (const game_test::CameraMoment& moment : game_test::CornerMoments()) {
    engine::Time::timeScale = 1;
    game_test::HoldAtMoment(*engine_, moment.ball);
    Shoot(moment.name);
  }
  for (const game_test::CameraMoment& moment : game_test::CornerMoments()) ExpectMostlyPitch(moment.name);
}

TEST_P(CameraMoments, AttacksOnEachGoalKeepTheBallAndANearControlledPlayerInView) {
  StartMatch(true);
  const float box = game::matchpieces::kHalfLength - 12;
  bool north = false, south = false;
  for (int frame = 0; frame < kFrameLimit && !(north && south) && !game::HasEnded(); ++frame) {
    engine_->Step();
    const game::CoreGame& core = *game::CoreGame::Instance;
    const game::Ball& ball = *game::Ball::Instance;
    if (core.state != game::CoreGame::InGameState::PLAYING || !ball.owner || !ball.inputPlayer) continue;
    const float z = ball.transform().position().z;
    if (!north && ball.owner->CompareTag(game::names::kHomePlayerTag) && z > box) {
      north = true;
      Shoot("attack_north");
    }
    if (!south && ball.owner->CompareTag(game::names::kAwayPlayerTag) && z < -box) {
      south = true;
      Shoot("attack_south");
    }
  }
  EXPECT_TRUE(north && south) << "the match had no attack on " << (north ? "the south goal" : "the north goal");
  for (const char* moment : {"attack_north", "attack_south"}) ExpectMostlyPitch(moment);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraMoments, testing::Values(ScreenSize{1280, 720}, ScreenSize{2400, 1080}),
                         [](const auto& screen) {
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
