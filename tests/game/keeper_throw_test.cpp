// The throw back into play: who receives it and how the ball leaves the hand.
#include <gtest/gtest.h>

#include "keeper_test_scene.h"

namespace keeper_test {
namespace {

// Player 0 stands 1.5 ahead of the keeper and player 4 stands 1.9 ahead, all short of two.
// OneFarInFront moves only player 3, out to 10, and that alone changes the expected receiver from
// 0 to 3.
enum class Layout { NobodySelectable, NobodyTwoInFront, OneFarInFront };

struct ReceiverCase {
  Layout layout;
  int receiver;  // index among the home players
};

class KeeperThrowReceiver : public KeeperTest, public testing::WithParamInterface<ReceiverCase> {
 protected:
  void Arrange(Layout layout) {
    for (size_t i = 0; i < match.home.size(); ++i) {
      game::Player& p = *match.home[i];
      const bool selectable = layout != Layout::NobodySelectable;
      p.temporallyUnselectable = !selectable;
      // Flag and timer are set together because a positive timer bars a player even without the
      // flag, as the throw test below relies on.
      p.timeToBeSelectable = selectable ? -1 : 100;
      // Players 1 and up stand close in front; player 3 farther out when one stands clear.
      float ahead = 1.5f + static_cast<float>(i) * 0.1f;
      if (layout == Layout::OneFarInFront && i == 3) ahead = 10;
      p.transform().SetPosition(KeeperSpot() + Vector3{static_cast<float>(i) - 2, 0, ahead});
    }
  }
};

TEST_P(KeeperThrowReceiver, FirstTeamMateWhenNoneStandsClearInFront) {
  LoadKeepers();
  Arrange(GetParam().layout);
  // The call returns the receiver's position and also marks that player as waiting. With everyone
  // barred it still falls back to player 0.
  const Vector3 target = keeper->SetPlayerToPassWithHand();

  game::Player& receiver = *match.home[static_cast<size_t>(GetParam().receiver)];
  EXPECT_EQ(target, receiver.transform().position());
  EXPECT_EQ(receiver.state, game::Player_State::WAITING_FOR_PASS);
  for (game::Player* p : match.away) EXPECT_NE(p->state, game::Player_State::WAITING_FOR_PASS);
}

INSTANTIATE_TEST_SUITE_P(Layouts, KeeperThrowReceiver,
                         testing::Values(ReceiverCase{Layout::NobodySelectable, 0},
                                         ReceiverCase{Layout::NobodyTwoInFront, 0},
                                         ReceiverCase{Layout::OneFarInFront, 3}));

TEST_F(KeeperTest, AwayKeeperThrowsToItsOwnSide) {
  LoadKeepers();
  game::GoalKeeper& away = *match.awayKeeper;
  for (game::Player* p : match.away) {
    p->temporallyUnselectable = true;
    p->timeToBeSelectable = 100;
  }
  EXPECT_EQ(away.SetPlayerToPassWithHand(), match.away[0]->transform().position());
  EXPECT_EQ(match.away[0]->state, game::Player_State::WAITING_FOR_PASS);
}

TEST_F(KeeperTest, ThrowLeavesTheHandOnceTowardTheReceiver) {
  LoadKeepers();
  game::Player& receiver = *match.home[2];
  receiver.transform().SetPosition(KeeperSpot() + Vector3{0, 0, 15});
  // Players are out of every selection for the match's first second; the throw comes sooner.
  // The receiver is the only one the keeper may choose.
  for (game::Player* p : match.home) p->timeToBeSelectable = p == &receiver ? 0 : 100;
  // A held ball needs both the keeper as owner and a kinematic body; the body turning dynamic
  // again is the release the loop below waits for.
  match.ball->owner = &keeper->gameObject();
  ballBody->SetKinematic(true);
  KeeperAnimation().Play("gk_throw_up");
  keeper->state = KeeperState::PASS_HAND;

  // One counter serves both loops, 120 frames for the release and 240 in all, so a stuck throw
  // fails instead of hanging.
  int frames = 0;
  while (ballBody->isKinematic() && frames++ < 120) Step();
  ASSERT_FALSE(ballBody->isKinematic());
  EXPECT_GT(KeeperAnimation()["gk_throw_up"]->normalizedTime(), 0.65f);
  // Ownership outlives the release: the owner is cleared by the time the keeper heads back to its
  // goal.
  EXPECT_EQ(match.ball->owner, &keeper->gameObject());
  Step();
  const Vector3 toReceiver = receiver.transform().position() - match.ball->transform().position();
  // Height is dropped from both vectors so that an arc in the throw does not count as an aiming
  // error.
  EXPECT_LT(engine::Angle(Vector3{ballBody->velocity().x, 0, ballBody->velocity().z}, {toReceiver.x, 0, toReceiver.z}), 10);
  EXPECT_GT(glm::length(ballBody->velocity()), 5);
  EXPECT_EQ(receiver.state, game::Player_State::WAITING_FOR_PASS);

  while (keeper->state == KeeperState::PASS_HAND && frames++ < 240) Step();
  EXPECT_EQ(keeper->state, KeeperState::GO_ORIGIN_GOALKEEPER);
  EXPECT_EQ(match.ball->owner, nullptr);
}

}  // namespace
}  // namespace keeper_test
