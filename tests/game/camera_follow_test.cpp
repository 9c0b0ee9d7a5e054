// The match camera's easing, its still goal pause, the zones' offsets and the general follow.
#include <gtest/gtest.h>

#include "tests/game/MatchFixture.h"
#include "game/match_ui/MyCamera.h"
#include "game/match_ui/campositionsetting.h"
#include "game/match_ui/follow.h"
#include "game/shared/Names.h"

namespace {

using engine::Vector3;
using game::CoreGame;
using game_test::MatchTest;

class MatchCamera : public MatchTest {
 protected:
  void SetUp() override {
    MatchTest::SetUp();
    Load({.players = false, .goals = false, .hud = false});
    camera = &match.core->gameObject().AddComponent<game::MyCamera>();
    camera->Ball = match.ball;
    camera->targetOffsetPos = {10, 10, -10};
    Step();
  }
  Vector3 CameraPosition() const { return camera->transform().position(); }

  game::MyCamera* camera = nullptr;
};

TEST_F(MatchCamera, StandsStillThroughTheGoalPause) {
  match.core->timeToChangeState = 100;  // hold the match machine where the test puts it
  for (auto s : {CoreGame::InGameState::PRE_GOAL, CoreGame::InGameState::GOAL, CoreGame::InGameState::KICK_OFF}) {
    match.core->state = s;
    const Vector3 before = CameraPosition();
    Step(10);
    EXPECT_EQ(CameraPosition(), before) << static_cast<int>(s);
  }
  match.core->state = CoreGame::InGameState::PREPARE_TO_KICK_OFF;
  const Vector3 before = CameraPosition();
  Step();
  EXPECT_NE(CameraPosition(), before);
}

TEST_F(MatchCamera, FollowsAKeeperHoldingTheBallAtTheSlowerLookRate) {
  camera->oldTarget = Vector3(0);
  camera->transform().SetPosition({0, 10, 0});
  engine::GameObject& keeper = match.awayKeeper->gameObject();
  match.ball->owner = &keeper;
  Step();
  const Vector3 k = keeper.transform().position();
  EXPECT_EQ(camera->target, &keeper.transform());
  EXPECT_TRUE(camera->hasOwner);
  EXPECT_NEAR(glm::length(camera->oldTarget - k * 0.03f), 0, 1e-4f);
  // Position: the clamped z (15) eased a tenth of the way to the keeper plus the offset.
  const Vector3 clamped{0, 10, 0};
  EXPECT_NEAR(glm::length(CameraPosition() - (clamped + (k + camera->targetOffsetPos - clamped) * 0.1f)), 0, 1e-3f);

  match.ball->owner = nullptr;
  const Vector3 look = camera->oldTarget;
  Step();
  const Vector3 b = match.ball->transform().position();
  EXPECT_FALSE(camera->hasOwner);
  EXPECT_NEAR(glm::length(camera->oldTarget - (look + (b - look) * 0.06f)), 0, 1e-4f);
}

// With the "rit" offset the wanted spot is 245 units down the pitch, but z is clamped to 15
// before every step, so the camera settles a tenth of the way past the clamp: about z = 38 for a
// ball at the centre, beyond the far goal line, looking back at play.
TEST_F(MatchCamera, RitOffsetParksTheCameraJustPastTheClamp) {
  camera->targetOffsetPos = *game::campositionsetting::OffsetForTag(game::names::kZoneRightTag);
  Step(240);
  const Vector3 b = match.ball->transform().position();
  EXPECT_NEAR(CameraPosition().z, 15 + 0.1f * (b.z + 244.7f - 15), 1e-2f);
  EXPECT_NEAR(CameraPosition().x, b.x + 10, 1e-2f);
}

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
  zone.transform().SetPosition(match.ball->transform().position());
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.SetSize({4, 4, 4});
  box.SetTrigger(true);
  zone.AddComponent<game::campositionsetting>();
  Step(3);
  EXPECT_EQ(camera->targetOffsetPos, GetParam().changes ? GetParam().offset : start);
}

INSTANTIATE_TEST_SUITE_P(Tags, CameraZones,
                         testing::Values(ZoneCase{game::names::kZoneRightTag, true, {10, 10, 244.7f}},
                                         ZoneCase{game::names::kZoneLeftTag, true, {-10, 10, -17.587f}},
                                         ZoneCase{game::names::kZoneCenterTag, true, {10, 10, -10}},
                                         ZoneCase{game::names::kUntaggedTag, false, {}}),
                         [](const auto& testInfo) { return std::string(testInfo.param.tag); });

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
  EXPECT_NEAR(glm::length(rig.transform().position() - Vector3{0, 1, -20}), 6.0f / 60, 1e-4f);
  Step(600);
  const Vector3 wanted = match.ball->transform().position() + Vector3{0, 1, -3};
  EXPECT_NEAR(glm::length(rig.transform().position() - wanted), 0, 1e-3f);
  const Vector3 toBall = engine::Normalized(match.ball->transform().position() - rig.transform().position());
  EXPECT_GT(glm::dot(rig.transform().forward(), toBall), 0.999f);
}

}  // namespace
