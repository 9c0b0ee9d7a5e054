// The autoplay bot plays through the stick and the buttons only.
#include <gtest/gtest.h>

#include "tests/game/MatchFixture.h"
#include "game/match_ui/AutoplayBot.h"
#include "game/match_ui/Shoot.h"

namespace {

using game::matchpieces::kBallRadius;

using engine::Input;
using engine::Vector3;
using game_test::MatchTest;

class Autoplay : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Load({.goals = false, .hud = false});
    input->AddSource(bot);
    // A view turned a quarter to the right and tilted down, as a match camera is.
    match.core->transform().SetEulerAngles({30, 90, 0});
    for (const auto* side : {&match.home, &match.away}) {
      for (game::Player* p : *side) game_test::MakeSelectable(*p);
    }
    Step(32);  // the ball has chosen the controlled player
    me = match.ball->inputPlayer;
    ASSERT_NE(me, nullptr);
  }
  // The world direction the controlled player runs for this frame's stick.
  Vector3 StickDirection() const {
    const engine::Transform& view = match.core->transform();
    Vector3 d = view.right() * Input::GetAxis("Horizontal") + view.forward() * Input::GetAxis("Vertical");
    d.y = 0;
    return engine::Normalized(d);
  }

  std::shared_ptr<game::AutoplayBot> bot = std::make_shared<game::AutoplayBot>();
  engine::GameObject* me = nullptr;
};

TEST_F(Autoplay, SteersTheControlledPlayerAtTheBall) {
  match.ball->transform().SetPosition({6, kBallRadius, 4});
  Step(2);
  Vector3 toBall = match.ball->transform().position() - me->transform().position();
  toBall.y = 0;
  EXPECT_GT(glm::dot(StickDirection(), engine::Normalized(toBall)), 0.999f);
  EXPECT_FALSE(Input::GetButton(game::kPassButton));
  EXPECT_FALSE(Input::GetButton(game::kShootButton));
}

TEST_F(Autoplay, CarriesTowardTheOpponentsGoalAndChargesAShotInRange) {
  match.ball->owner = me;
  me->transform().SetPosition({0, 0, 10});
  Step(2);
  Vector3 toGoal = match.awayKeeper->initial_Position - me->transform().position();
  toGoal.y = 0;
  EXPECT_GT(glm::dot(StickDirection(), engine::Normalized(toGoal)), 0.999f);

  me->transform().SetPosition({0, 0, match.awayKeeper->initial_Position.z - 10});
  Step(2);
  EXPECT_TRUE(Input::GetButton(game::kShootButton));
  for (int frame = 0; frame < 40 && Input::GetButton(game::kShootButton); ++frame) Step();
  EXPECT_FALSE(Input::GetButton(game::kShootButton));  // released after at most 0.45 s
  // The release reaches the game: the carrier takes the shot on that same frame.
  EXPECT_EQ(me->GetComponent<game::Player>()->state, game::Player_State::SHOOTING);
}

TEST_F(Autoplay, PassesWhenAnOpponentBlocksTheWayAndTacklesACarrierInReach) {
  match.ball->owner = me;
  const Vector3 at{0, 0, -5};
  me->transform().SetPosition(at);
  match.away[0]->transform().SetPosition(at + Vector3{0.5f, 0, 2});
  match.home[0]->transform().SetPosition(at + Vector3{-6, 0, 6});
  Step(2);
  EXPECT_TRUE(Input::GetButton(game::kPassButton));

  Step(120);  // past the pause after the pass
  // Control went with the pass; the bot now plays the player the ball chose.
  engine::GameObject* controlled = match.ball->inputPlayer;
  ASSERT_NE(controlled, nullptr);
  match.ball->owner = &match.away[0]->gameObject();
  match.away[0]->transform().SetPosition(controlled->transform().position() + Vector3{1, 0, 0});
  Step(2);
  EXPECT_TRUE(Input::GetButton(game::kPassButton));
}

// The novice plays the same game a quarter of a second late, and lets its shots stray.
class NoviceAutoplay : public Autoplay {
 protected:
  NoviceAutoplay() { bot = std::make_shared<game::AutoplayBot>(game::kNoviceSkill); }
  static constexpr int kReactionFrames = 15;  // 0.25 s at 60 frames a second
};

TEST_F(NoviceAutoplay, SteersAtTheBallOnlyAfterItsReactionTime) {
  Step(kReactionFrames);  // its hands have caught up with the choice of the controlled player
  const Vector3 before = StickDirection();
  ASSERT_GT(glm::length(before), 0.5f);
  match.ball->transform().SetPosition({6, kBallRadius, 4});
  auto toBall = [&] {
    Vector3 d = match.ball->transform().position() - me->transform().position();
    d.y = 0;
    return engine::Normalized(d);
  };
  Step(kReactionFrames - 3);
  EXPECT_GT(glm::dot(StickDirection(), before), 0.999f);  // still running where the ball was
  EXPECT_LT(glm::dot(StickDirection(), toBall()), 0.9f);
  Step(6);
  EXPECT_GT(glm::dot(StickDirection(), toBall()), 0.98f);
}

TEST_F(NoviceAutoplay, ChargesItsShotOffTheKeeperButWithinItsAimError) {
  match.ball->owner = me;
  me->transform().SetPosition({0, 0, match.awayKeeper->initial_Position.z - 10});
  for (int frame = 0; frame < 60 && !Input::GetButton(game::kShootButton); ++frame) {
    match.ball->owner = me;
    Step();
  }
  ASSERT_TRUE(Input::GetButton(game::kShootButton));
  Step(kReactionFrames);  // the stick now shows the aim the charge began with
  ASSERT_TRUE(Input::GetButton(game::kShootButton));
  Vector3 toKeeper = match.awayKeeper->initial_Position - me->transform().position();
  toKeeper.y = 0;
  const float stray = engine::Angle(StickDirection(), engine::Normalized(toKeeper));
  EXPECT_GT(stray, 0.5f);
  EXPECT_LT(stray, game::kNoviceSkill.aimError + 1);
}

}  // namespace
