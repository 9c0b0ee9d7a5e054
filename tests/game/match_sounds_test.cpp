// Which sounds the match scene plays, read from the scene's record of started clips: the whistle
// and the crowd at kick-off, the ball's kick, the whistle again after a goal, the final whistle at
// full time, the click of the pause button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/HeldKeys.h"
#include "tests/game/MatchFixture.h"
#include "engine/audio/AudioScene.h"
#include "engine/core/SceneManager.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/match_ui/ScorerTimeHUD.h"
#include "game/players/Player.h"
#include "game/scenes/FootballMatchScene.h"
#include "game/scenes/MatchPieces.h"
#include "game/shared/Names.h"

namespace {

using State = game::CoreGame::InGameState;

class MatchSoundsTest : public game_test::MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    game::RegisterFootballMatchScene();
    if (!engine::SceneManager::IsRegistered(game::names::kMainMenuScene))
      engine::SceneManager::Register(game::names::kMainMenuScene, [](engine::Scene&) {});
    LoadGameScene(game::names::kFootballMatchScene);
    input->AddSource(keys);
  }
  game::CoreGame& core() { return *game::CoreGame::Instance; }
  game::Ball& ball() { return *game::Ball::Instance; }

  /// "clip on object" for each clip started since the mark, in order; the mark moves on.
  std::vector<std::string> PlayedSinceMark() {
    const auto& started = scene().Extension<engine::AudioScene>().started();
    std::vector<std::string> played;
    for (size_t i = mark_; i < started.size(); ++i) played.push_back(started[i].clip + " on " + started[i].object);
    mark_ = started.size();
    return played;
  }

  std::shared_ptr<game_test::HeldKeys> keys = std::make_shared<game_test::HeldKeys>();

 private:
  size_t mark_ = 0;
};

using testing::Contains;
using testing::Not;

TEST_F(MatchSoundsTest, KickOffBlowsTheWhistleOverTheCrowd) {
  Step();
  const std::vector<std::string> played = PlayedSinceMark();
  EXPECT_THAT(played, Contains("whistle on InGame"));
  EXPECT_THAT(played, Contains("crowd_loop on fifaaudio"));
  EXPECT_THAT(played, Not(Contains("final_whistle on InGame")));
  Step(30);
  EXPECT_THAT(PlayedSinceMark(), Not(Contains("whistle on InGame")));  // once
}

TEST_F(MatchSoundsTest, APassSoundsTheKick) {
  Step(90);  // past the players' start-up pause: the ball has chosen the controlled player
  engine::GameObject* passer = ball().inputPlayer;
  ASSERT_NE(passer, nullptr);
  // Alone in its own half, so that nobody takes the ball before the kick.
  passer->transform().SetPosition({0, 0, -game::matchpieces::kHalfLength / 2});
  for (game::Player* opponent : core().playersVisit) {
    opponent->transform().SetPosition(opponent->transform().position() +
                                      engine::Vector3(0, 0, game::matchpieces::kHalfLength));
  }
  ball().owner = passer;
  PlayedSinceMark();
  keys->keys = {engine::KeyCode::Z};
  Step(3);
  keys->keys.clear();
  Step(60);
  EXPECT_THAT(PlayedSinceMark(), Contains("ball_kick on " + passer->name()));
}

TEST_F(MatchSoundsTest, TheRestartAfterAGoalBlowsTheWhistleAgain) {
  Step();
  PlayedSinceMark();
  core().scoredbylocal = true;
  core().state = State::GOAL;
  core().timeToKickOff = 0;
  Step(4);  // the goal pause runs out, then the kick-off's one pass each
  ASSERT_EQ(core().state, State::PLAYING);
  EXPECT_THAT(PlayedSinceMark(), Contains("whistle on InGame"));
}

TEST_F(MatchSoundsTest, FullTimeBlowsTheFinalWhistle) {
  Step();
  PlayedSinceMark();
  core().scorerTime->timeMatch = 31 * 60;
  Step(3);
  ASSERT_TRUE(core().end);
  const std::vector<std::string> played = PlayedSinceMark();
  EXPECT_THAT(played, Contains("final_whistle on InGame"));
  EXPECT_THAT(played, Not(Contains("whistle on InGame")));
}

TEST_F(MatchSoundsTest, ThePauseButtonClicks) {
  Step();
  PlayedSinceMark();
  ASSERT_TRUE(ui->ClickByName(game::names::kPauseButtonObject));
  Step();
  EXPECT_THAT(PlayedSinceMark(), Contains("click on interactivesound"));
}

}  // namespace
