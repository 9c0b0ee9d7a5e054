// The real "Football_Match" scene: its scenery leaves the pitch free and the ball lies on the grass.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "MatchFixture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "game/scenes/FootballMatchScene.h"
#include "game/scenes/SceneKit.h"

namespace {

class MatchSceneSceneryTest : public game_test::MatchTest {
 protected:
  void LoadFootballMatch() {
    game::RegisterFootballMatchScene();
    matchEngine = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 7});
    matchEngine->AddSystem(std::make_unique<engine::InputSystem>());
    ASSERT_TRUE(matchEngine->Start("Football_Match"));
  }
  // The scene goes before the fixture closes the store under it.
  void TearDown() override {
    matchEngine.reset();
    MatchTest::TearDown();
  }
  std::unique_ptr<engine::Engine> matchEngine;
};

// A board sized in world axes but turned a quarter round once lay across the halfway line: the
// ball, pushed out through its underside, sank into the ground and no player could reach it.
TEST_F(MatchSceneSceneryTest, BallRestsOnTheGrassAndNoSolidSceneryStandsOnThePitch) {
  LoadFootballMatch();
  for (int i = 0; i < 60; ++i) matchEngine->Step();

  engine::GameObject* ball = matchEngine->scene().FindWithTag("Ball");
  ASSERT_NE(ball, nullptr);
  const auto* sphere = ball->GetComponent<engine::SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_NEAR(ball->transform().position().y, sphere->radius(), 0.01f);

  // Nets start on the goal lines; half a unit inside the lines no wall may stand.
  const float halfWidth = game::scenekit::kPitchWidth / 2 - 0.5f, halfLength = game::scenekit::kPitchLength / 2 - 0.5f;
  for (engine::GameObject* wall : matchEngine->scene().FindGameObjectsWithTag("Scenary")) {
    const auto* box = wall->GetComponent<engine::BoxCollider>();
    if (!box || box->isTrigger()) continue;
    const engine::Bounds b = box->bounds();
    const bool overPitch = b.min().x < halfWidth && b.max().x > -halfWidth && b.min().z < halfLength &&
                           b.max().z > -halfLength;
    EXPECT_FALSE(overPitch) << wall->name() << " stands on the pitch";
  }
}

}  // namespace
