// The match camera of the real "Football_Match" scene frames play at 16:9 and 20:9: the ball and
// the controlled player stay on the screen and out from under the controls, near each corner flag
// and through matches the autoplay bot plays; the view looks down at a moderate angle, never from
// straight above (a close-up with no goal in it) nor so shallow that stands and sky fill it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/Screen.h"
#include "game/match_ui/AutoplayBot.h"
#include "game/scenes/FootballMatchScene.h"
#include "tests/game/CameraMoments.h"
#include "tests/game/MatchFixture.h"

namespace {

using engine::Vector3;

struct ScreenSize {
  int width, height;
};

// How far below the horizon the camera may look, in degrees.
constexpr float kShallowestView = 30;
constexpr float kSteepestView = 60;
// The least share of the screen on the pitch with the ball in a corner: the camera looks at the
// ball, so about half the picture lies beyond the flag whatever the framing; below this the
// picture is mostly boards, stands and sky.
constexpr double kMinCornerPitchShare = 0.3;

class CameraFraming : public game_test::MatchTest, public testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    engine::Screen::width = GetParam().width;
    engine::Screen::height = GetParam().height;
    game::RegisterFootballMatchScene();
  }
  void TearDown() override {
    MatchTest::TearDown();
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
  }
  void StartMatch(unsigned long long seed = 7) {
    LoadGameScene(game::names::kFootballMatchScene, seed, GetParam().width, GetParam().height);
    Step(60);  // past the players' start-up pause
  }

  const engine::Camera& Camera() const {
    return *game::CoreGame::Instance->gameObject().GetComponent<engine::Camera>();
  }
  float Width() const { return static_cast<float>(GetParam().width); }
  float Height() const { return static_cast<float>(GetParam().height); }

  // Why the ball or the controlled player is badly framed this frame; empty when both are clear.
  // A small margin keeps them off the very edge of a control or of the screen.
  std::string Fault(bool withPlayer = true) {
    const auto controls = game_test::ControlRects(scene());
    const float margin = 0.01f * Height();
    const game::Ball& ball = *game::Ball::Instance;
    const Vector3 feet = ball.inputPlayer->transform().position();
    const std::pair<const char*, Vector3> points[] = {{"the ball", ball.transform().position()},
                                                      {"the player's feet", feet},
                                                      {"the player's head", feet + Vector3(0, 1.8f, 0)}};
    for (const auto& [what, at] : points) {
      const std::string fault = game_test::FramingFault(Camera(), at, controls, margin, Width(), Height());
      if (!fault.empty()) return std::string(what) + " is " + fault;
      if (!withPlayer) break;
    }
    return "";
  }
  float ViewDownDegrees() const { return glm::degrees(std::asin(-Camera().transform().forward().y)); }
  bool ViewAngleFits() const { return ViewDownDegrees() >= kShallowestView && ViewDownDegrees() <= kSteepestView; }
};

TEST_P(CameraFraming, NearEachCornerFlagTheViewShowsPitchAndKeepsBallAndPlayerClear) {
  StartMatch();
  for (const game_test::CameraMoment& moment : game_test::CornerMoments()) {
    engine::Time::timeScale = 1;
    game_test::HoldAtMoment(engine(), moment.ball);
    EXPECT_EQ(Fault(), "") << moment.name;
    EXPECT_TRUE(ViewAngleFits()) << moment.name << ": " << ViewDownDegrees() << " degrees down";
    EXPECT_GT(game_test::PitchShare(Camera(), Width(), Height()), kMinCornerPitchShare) << moment.name;
  }
}

// Moving play lags the camera (its easing is a share a frame), so the ball runs ahead of the
// middle of the picture; a rare frame off may pass, a framing that is wrong shows for many.
TEST_P(CameraFraming, ThroughMatchesTheBallAndANearControlledPlayerStayClear) {
  int playing = 0, faults = 0, badAngles = 0;
  std::string firstFault;
  for (const unsigned long long seed : {7ull, 8ull, 9ull}) {
    StartMatch(seed);
    input->AddSource(std::make_shared<game::AutoplayBot>());
    for (int frame = 0; frame < 60 * 60; ++frame) {
      Step();
      const game::Ball& ball = *game::Ball::Instance;
      if (game::CoreGame::Instance->state != game::CoreGame::InGameState::PLAYING || !ball.inputPlayer) continue;
      ++playing;
      const float apart = glm::length(ball.inputPlayer->transform().position() - ball.transform().position());
      const std::string fault = Fault(apart <= game_test::kNearBall);
      if (!fault.empty() && firstFault.empty()) {
        firstFault = "seed " + std::to_string(seed) + ", frame " + std::to_string(frame) + ": " + fault;
      }
      faults += !fault.empty();
      badAngles += !ViewAngleFits();
    }
  }
  ASSERT_GT(playing, 3 * 60 * 30);
  EXPECT_LT(faults, playing / 200) << "first: " << firstFault;
  EXPECT_EQ(badAngles, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFraming, testing::Values(ScreenSize{1280, 720}, ScreenSize{2400, 1080}),
                         [](const auto& screen) {
                           return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
