// What the match tells a player at its big moments: the direction of attack on the grass (shown as
// the match starts and at every kick-off, gone a few seconds later, pointing at the goal the home
// side attacks), and the home goal's banner naming the scorer.
#include <gtest/gtest.h>

#include "engine/store/Store.h"

#include "game/match/CoreGame.h"
#include "game/shared/Names.h"
#include "engine/ui/Text.h"
#include "game/match/Ball.h"
#include "game/match_ui/AttackArrow.h"
#include "game/match_ui/GoalScorerHUD.h"
#include "game/shared/PlayerChoice.h"
#include "game/shared/TeamNames.h"
#include "game/shared/UiKit.h"
#include "game/shared/StoreKeys.h"
#include "game/players/Player.h"
#include "tests/game/MenuFixture.h"

namespace {

using game::CoreGame;

class MatchFeedback : public game_test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    Load(game::names::kFootballMatchScene);
    Step();
  }
  bool Shown() { return Object("AttackArrowPicture").activeSelf(); }
  bool CaptionShown() { return Object("AttackCaption").activeSelf(); }
  std::string Caption() { return Object("AttackCaptionText").GetComponent<engine::Text>()->text; }
  // The match machine held in a kick-off, with the ball where it lies as play restarts.
  void KickOffWithBallAt(engine::GameObject* owner) {
    CoreGame& core = *CoreGame::Instance;
    game::Ball::Instance->owner = owner;
    core.timeToChangeState = 100;
    core.state = CoreGame::InGameState::KICK_OFF;
    Step();
  }
};

TEST_F(MatchFeedback, ShowsAtTheStartAndAtEachKickOffThenGoes) {
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(CaptionShown());
  RunFor(game::AttackArrow::kShowSeconds - 0.2);
  EXPECT_TRUE(Shown());
  RunFor(0.4);
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(CaptionShown());
  KickOffWithBallAt(nullptr);
  EXPECT_TRUE(Shown());
  EXPECT_TRUE(CaptionShown());
}

// The caption names the player's side and, after a goal, the side whose keeper restarts play.
TEST_F(MatchFeedback, TheCaptionSaysWhoPutsTheBallInPlayAndWhichSideIsThePlayers) {
  const std::string home = game::uikit::Capitals(game::teams::DisplayName(game::PlayerChoice::HomeTeam()));
  const std::string away = game::uikit::Capitals(game::teams::DisplayName(game::PlayerChoice::AwayTeam()));
  EXPECT_EQ(Caption(), "KICK OFF: " + home + " ATTACK THIS WAY");
  RunFor(game::AttackArrow::kShowSeconds + 0.2);
  CoreGame& core = *CoreGame::Instance;
  KickOffWithBallAt(core.goalkeeper);
  EXPECT_EQ(Caption(), home + " RESTART: " + home + " ATTACK THIS WAY");
  core.state = CoreGame::InGameState::PLAYING;
  Step();
  KickOffWithBallAt(core.GoalKeeper_Opponent);
  EXPECT_EQ(Caption(), away + " RESTART: " + home + " ATTACK THIS WAY");
  EXPECT_EQ(game::AttackArrow::CaptionFor("EEUU", "EEUU"), "USA RESTART: USA ATTACK THIS WAY");
}

TEST_F(MatchFeedback, PointsAtTheGoalTheHomeSideAttacks) {
  const engine::Vector3 goal = CoreGame::Instance->playersLocal.front()->goalPosition->position();
  const engine::Transform& arrow = Object("AttackArrowPicture").transform();
  const engine::Vector3 along = arrow.TransformDirection({0, 0, 1});
  EXPECT_GT(glm::dot(engine::Normalized(along), engine::Normalized(goal - arrow.position())), 0.99f);
}

// The last home field player to carry the ball scored; an opponent's touch after him, or a goal
// against, names nobody.
TEST_F(MatchFeedback, TheHomeGoalsBannerNamesTheLastHomeCarrier) {
  CoreGame& core = *CoreGame::Instance;
  game::Ball& ball = *game::Ball::Instance;
  const auto scorerLine = [&] { return Object("User_Goal_Img Scorer").GetComponent<engine::Text>()->text; };
  const auto carryThenScore = [&](game::Player& carrier) {
    ball.owner = &carrier.gameObject();
    Step();
    ball.owner = nullptr;
    ++core.score_local;
    Step();
  };
  game::Player& striker = *core.playersLocal.back();
  carryThenScore(striker);
  EXPECT_EQ(scorerLine(), game::GoalScorerHUD::LineFor(striker));
  EXPECT_NE(scorerLine().find("#" + striker.Number), std::string::npos);
  EXPECT_FALSE(striker.Number.empty());
  carryThenScore(*core.playersVisit.front());
  EXPECT_EQ(scorerLine(), "");
}

// A team is shown by the name a player knows: the one stored and filed as "EEUU" reads "USA".
class MatchTeamNames : public game_test::MenuTest {};

TEST_F(MatchTeamNames, TheScorecardShowsTheTeamsDisplayNames) {
  engine::Store::SetString(game::keys::Local, "EEUU");
  engine::Store::SetString(game::keys::Visit, "Germany");
  Load(game::names::kFootballMatchScene);
  Step();
  EXPECT_EQ(Object("HomeName").GetComponent<engine::Text>()->text, "USA");
  EXPECT_EQ(Object("AwayName").GetComponent<engine::Text>()->text, "GERMANY");
  EXPECT_EQ(engine::Store::GetString(game::keys::Local), "EEUU");  // the stored name stays
}

}  // namespace
