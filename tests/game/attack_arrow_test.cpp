// The direction of attack on the grass: shown as the match starts and at every kick-off after a
// goal, gone a few seconds later, and pointing at the goal the home side attacks.
#include <gtest/gtest.h>

#include "game/core/CoreGame.h"
#include "game/core/Names.h"
#include "game/match_ui/AttackArrow.h"
#include "game/players/Player.h"
#include "tests/game/MenuFixture.h"

namespace {

using game::CoreGame;

class AttackArrowTest : public game_test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    Load(game::names::kFootballMatchScene);
    Step();
  }
  bool Shown() { return Object("AttackArrowPicture").activeSelf(); }
};

TEST_F(AttackArrowTest, ShowsAtTheStartAndAtEachKickOffThenGoes) {
  EXPECT_TRUE(Shown());
  RunFor(game::AttackArrow::kShowSeconds - 0.2);
  EXPECT_TRUE(Shown());
  RunFor(0.4);
  EXPECT_FALSE(Shown());
  CoreGame& core = *CoreGame::Instance;
  core.timeToChangeState = 100;  // hold the match machine in the kick-off
  core.state = CoreGame::InGameState::KICK_OFF;
  Step();
  EXPECT_TRUE(Shown());
}

TEST_F(AttackArrowTest, PointsAtTheGoalTheHomeSideAttacks) {
  const engine::Vector3 goal = CoreGame::Instance->playersLocal.front()->goalPosition->position();
  const engine::Transform& arrow = Object("AttackArrowPicture").transform();
  const engine::Vector3 along = arrow.TransformDirection({0, 0, 1});
  EXPECT_GT(glm::dot(engine::Normalized(along), engine::Normalized(goal - arrow.position())), 0.99f);
}

}  // namespace
