// The match camera's easing, its steady heading, its still goal pause, the zones' offsets and the
// general follow.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/Rigidbody.h"
#include "tests/game/MatchFixture.h"
#include "game/match_ui/MyCamera.h"
#include "game/match_ui/campositionsetting.h"
#include "game/match_ui/follow.h"
#include "game/shared/Names.h"

namespace {

using engine::Vector3;
using game::CoreGame;
using game_test::MatchTest;

// The fixture puts the camera component on the match core's object and lets it run one step with
// the offset already set, so the first view, and the heading range recorded from it, belong to the
// offset {16, 16, 0}. Outfield players are left out; the keepers are still there.
class MatchCamera : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Load({.players = false, .goals = false, .hud = false});
    camera = &match.core->gameObject().AddComponent<game::MyCamera>();
    camera->Ball = match.ball;
    camera->targetOffsetPos = {16, 16, 0};
    Step();
  }
  Vector3 CameraPosition() const { return camera->transform().position(); }

  game::MyCamera* camera = nullptr;
};

TEST_F(MatchCamera, StandsStillThroughTheGoalPause) {
  match.core->timeToChangeState = 100;  // hold the match machine where the test puts it
  // In each of these states ten steps must leave the position exactly equal, not merely close, so
  // no easing may run at all.
  for (auto s : {CoreGame::InGameState::PRE_GOAL, CoreGame::InGameState::GOAL, CoreGame::InGameState::KICK_OFF}) {
    match.core->state = s;
    const Vector3 before = CameraPosition();
    Step(10);
    EXPECT_EQ(CameraPosition(), before) << static_cast<int>(s);
  }
  // The first state after the pause lets the camera move again, and one step is enough to show it.
  match.core->state = CoreGame::InGameState::PREPARE_TO_KICK_OFF;
  const Vector3 before = CameraPosition();
  Step();
  EXPECT_NE(CameraPosition(), before);
}

TEST_F(MatchCamera, FollowsAKeeperHoldingTheBallByMovingNeverByTurning) {
  camera->transform().SetPosition({0, 10, 0});
  const Vector3 view = camera->transform().forward();
  engine::GameObject& keeper = match.awayKeeper->gameObject();
  match.ball->owner = &keeper;
  Step();
  // The keeper's position is read after the step, as it may have moved during it. Only the upper z
  // limit is applied below, which is enough for a keeper at the positive z end whose x is within
  // the box.
  Vector3 k = keeper.transform().position();
  EXPECT_EQ(camera->target, &keeper.transform());
  EXPECT_TRUE(camera->hasOwner);
  // A tenth of the way to the keeper plus the offset, the keeper's spot kept inside the box.
  k.z = std::min(k.z, game::MyCamera::kFocusHalfLength);
  const Vector3 start{0, 10, 0};
  // The easing covers a tenth of the remaining way per step: with the keeper at ground level, the
  // height goes from 10 to 10.6, a tenth of the way to 16.
  EXPECT_NEAR(glm::length(CameraPosition() - (start + (k + camera->targetOffsetPos - start) * 0.1f)), 0, 1e-3f);
  // The view direction is the offset reversed, so it does not depend on where the camera has got
  // to.
  EXPECT_NEAR(glm::length(camera->transform().forward() - engine::Normalized(-camera->targetOffsetPos)), 0, 1e-5f);

  match.ball->owner = nullptr;
  Step(120);
  EXPECT_FALSE(camera->hasOwner);
  EXPECT_NEAR(glm::length(camera->transform().forward() - view), 0, 1e-5f);
  // Equal extremes show that the view did not turn even for a single frame along the way, which
  // comparing the start and end views could not prove.
  EXPECT_EQ(camera->headingMin(), camera->headingMax());
}

// Near a corner flag the camera stops a few metres short of following, so the picture stays on
// the pitch; its view keeps the kick-off heading wherever the ball goes.
TEST_F(MatchCamera, KeepsWhatItFollowsInsideTheBoxAndItsHeadingEverywhere) {
  for (const Vector3 spot : {Vector3{24, 0.2f, 30}, Vector3{-24, 0.2f, -30}, Vector3{0, 0.2f, 0}}) {
    match.ball->transform().SetPosition(spot);
    // A kinematic body ignores gravity and contacts, so the ball stays at the spot while the
    // camera closes in.
    match.ball->gameObject().GetComponent<engine::Rigidbody>()->SetKinematic(true);
    Step(240);
    // The x and z of the ball are clamped to the box, while its height is followed as it is.
    const Vector3 focus{engine::Clamp(spot.x, -game::MyCamera::kFocusHalfWidth, game::MyCamera::kFocusHalfWidth),
                        match.ball->transform().position().y,
                        engine::Clamp(spot.z, -game::MyCamera::kFocusHalfLength, game::MyCamera::kFocusHalfLength)};
    EXPECT_NEAR(glm::length(CameraPosition() - (focus + camera->targetOffsetPos)), 0, 1e-2f);
    EXPECT_NEAR(camera->Heading(), -90, 0.01f);
  }
  EXPECT_NEAR(camera->headingMax() - camera->headingMin(), 0, 0.01f);
}

// The heading is the horizontal direction of the reversed offset: {16, 16, 0} looks along -x,
// which is -90, and {0, 16, -16} looks along +z, which is 0. The recorded minimum and maximum keep
// the old heading as well as the new one.
TEST_F(MatchCamera, ANewOffsetTurnsTheViewAndWidensTheHeadingsShown) {
  EXPECT_NEAR(camera->Heading(), -90, 0.01f);  // looking along -x, from the offset {16, 16, 0}
  camera->targetOffsetPos = {0, 16, -16};      // from behind the home goal
  Step();
  EXPECT_NEAR(camera->Heading(), 0, 0.01f);
  EXPECT_EQ(camera->transform().rotation(), engine::LookRotation(-camera->targetOffsetPos));
  EXPECT_NEAR(camera->headingMin(), -90, 0.01f);
  EXPECT_NEAR(camera->headingMax(), 0, 0.01f);
  // The camera must set its rotation on each step, not just when the offset changes, or this
  // foreign turn would stay.
  camera->transform().SetRotation(engine::kIdentity);  // turned by something else: the view comes back
  Step();
  EXPECT_EQ(camera->transform().rotation(), engine::LookRotation(-camera->targetOffsetPos));
}

// When changes is false the offset is not read, and the test expects the camera's starting offset
// instead.
struct ZoneCase {
  const char* tag;
  bool changes;
  Vector3 offset;
};

class CameraZones : public MatchCamera, public testing::WithParamInterface<ZoneCase> {};

TEST_P(CameraZones, BallEnteringAZoneSetsTheOffsetOfItsTag) {
  const Vector3 start = camera->targetOffsetPos;
  engine::GameObject& zone = scene().CreateGameObject("Zone");
  zone.SetTag(GetParam().tag);
  // The zone is centred on the ball, so they overlap from the start and the ball need not be moved
  // into it.
  zone.transform().SetPosition(match.ball->transform().position());
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.SetSize({4, 4, 4});
  // As a trigger the box reports the overlap without pushing the ball out.
  box.SetTrigger(true);
  zone.AddComponent<game::campositionsetting>();
  Step(3);
  EXPECT_EQ(camera->targetOffsetPos, GetParam().changes ? GetParam().offset : start);
}

// The right and left zones share one offset, and an untagged zone changes nothing. The tags double
// as test names, so they must be unique and hold only characters that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Tags, CameraZones,
                         testing::Values(ZoneCase{game::names::kZoneRightTag, true, {14, 13.6f, 0}},
                                         ZoneCase{game::names::kZoneLeftTag, true, {14, 13.6f, 0}},
                                         ZoneCase{game::names::kZoneCenterTag, true, {15.5f, 15, 0}},
                                         ZoneCase{game::names::kUntaggedTag, false, {}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.tag); });

// The warning ends with the name of the object, so the text searched for depends on the name given
// to the rig.
TEST_F(MatchCamera, FollowWithoutTargetSaysSoAndSwitchesItselfOff) {
  engine::GameObject& rig = scene().CreateGameObject("Chase cam");
  auto& f = rig.AddComponent<game::follow>();
  Step();
  EXPECT_FALSE(f.enabled());
  EXPECT_NE(engine::Log::Captured().find("No target is set in the SmoothFollow Script attached to Chase cam"),
            std::string::npos);
}

TEST_F(MatchCamera, FollowMovesAndTurnsAtCappedRates) {
  engine::GameObject& rig = scene().CreateGameObject("Chase cam");
  rig.transform().SetPosition({0, 1, -20});
  auto& f = rig.AddComponent<game::follow>();
  f.target = &match.ball->transform();
  Step();
  // The follow speed is capped at 6 units a second, so one step of a sixtieth of a second moves
  // the rig 0.1, however far it has to go.
  EXPECT_NEAR(glm::length(rig.transform().position() - Vector3{0, 1, -20}), 6.0f / 60, 1e-4f);
  // Ten seconds at that speed could cover 60 units, well over the roughly 17 between the rig and
  // its place 3 behind and 1 above the ball.
  Step(600);
  const Vector3 wanted = match.ball->transform().position() + Vector3{0, 1, -3};
  EXPECT_NEAR(glm::length(rig.transform().position() - wanted), 0, 1e-3f);
  const Vector3 toBall = engine::Normalized(match.ball->transform().position() - rig.transform().position());
  // The rig must end up facing the ball to within about 2.6 degrees.
  EXPECT_GT(glm::dot(rig.transform().forward(), toBall), 0.999f);
}

}  // namespace
