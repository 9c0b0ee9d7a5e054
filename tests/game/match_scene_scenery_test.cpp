// The real "Football_Match" scene: its scenery leaves the pitch free and the ball lies on the grass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "tests/game/MatchFixture.h"
#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLod.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/models/HumanoidModel.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/players/GoalKeeper.h"
#include "game/scenes/FootballMatchScene.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/models/StadiumModel.h"
#include "game/shared/Names.h"

namespace {

class MatchSceneSceneryTest : public game_test::MatchTest {
 protected:
  void LoadFootballMatch() {
    game::RegisterFootballMatchScene();
    matchEngine = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 7});
    matchEngine->AddSystem(std::make_unique<engine::InputSystem>());
    ASSERT_TRUE(matchEngine->Start(game::names::kFootballMatchScene));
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
  // Half a second: settled, and before the nearest players reach the centre spot.
  for (int i = 0; i < 30; ++i) matchEngine->Step();

  engine::GameObject* ball = matchEngine->scene().FindWithTag(game::names::kBallTag);
  ASSERT_NE(ball, nullptr);
  const auto* sphere = ball->GetComponent<engine::SphereCollider>();
  ASSERT_NE(sphere, nullptr);
  EXPECT_NEAR(ball->transform().position().y, sphere->radius(), 0.01f);

  // Nets start on the goal lines; half a unit inside the lines no wall may stand.
  const float halfWidth = game::scenekit::kPitchWidth / 2 - 0.5f, halfLength = game::scenekit::kPitchLength / 2 - 0.5f;
  for (engine::GameObject* wall : matchEngine->scene().FindGameObjectsWithTag(game::names::kScenaryTag)) {
    const auto* box = wall->GetComponent<engine::BoxCollider>();
    if (!box || box->isTrigger()) continue;
    const engine::Bounds b = box->bounds();
    const bool overPitch = b.min().x < halfWidth && b.max().x > -halfWidth && b.min().z < halfLength &&
                           b.max().z > -halfLength;
    EXPECT_FALSE(overPitch) << wall->name() << " stands on the pitch";
  }
}

// The keeper's throw restarts play after every catch and goal. With the real rig and clip the ball
// must leave the hand in front of the keeper: released behind it, it met the keeper's own body
// and rolled back over the goal line.
class KeeperThrowInRealScene : public MatchSceneSceneryTest, public testing::WithParamInterface<const char*> {};

TEST_P(KeeperThrowInRealScene, ThrowGoesUpfieldAndNeverIntoItsOwnGoal) {
  LoadFootballMatch();
  engine::Scene& scene = matchEngine->scene();
  for (int i = 0; i < 90; ++i) matchEngine->Step();  // players become selectable after a second
  auto* core = scene.FindObjectOfType<game::CoreGame>();
  auto* ball = scene.FindObjectOfType<game::Ball>();
  engine::GameObject* keeperObject = scene.FindWithTag(GetParam());
  ASSERT_TRUE(core && ball && keeperObject);
  auto& keeper = *keeperObject->GetComponent<game::GoalKeeper>();
  const float goalLine = keeperObject->transform().position().z;
  const float upfield = goalLine < 0 ? 1.0f : -1.0f;

  // As the restart after a goal hands it over: in hand, kinematic, the throw clip started.
  auto* body = ball->gameObject().GetComponent<engine::Rigidbody>();
  ball->owner = keeperObject;
  body->SetKinematic(true);
  keeperObject->GetComponent<engine::Animation>()->Play("gk_throw_up");
  keeper.state = game::GoalKeeper_State::PASS_HAND;
  float furthest = 0;
  for (int i = 0; i < 300 && (keeper.state == game::GoalKeeper_State::PASS_HAND || body->isKinematic()); ++i) {
    matchEngine->Step();
    if (body->isKinematic()) continue;
    const float ahead = upfield * (ball->transform().position().z - goalLine);
    furthest = std::max(furthest, ahead);
    EXPECT_GT(ahead, 0.2f) << "frame " << i;
  }
  for (int i = 0; i < 60; ++i) matchEngine->Step();
  EXPECT_GT(furthest, 3);
  EXPECT_EQ(core->score_local + core->score_visiting, 0);
}

// The HUD's overlay camera only clears depth for the 2D layer: drawing the scene through it as
// well once drew every match frame twice.
TEST_F(MatchSceneSceneryTest, TheHudCameraSubmitsNoSceneRendererAndTheMainCameraSeesThePlayers) {
  LoadFootballMatch();
  for (int i = 0; i < 10; ++i) matchEngine->Step();
  engine::Scene& scene = matchEngine->scene();
  engine::GameObject* hud = scene.Find("CameraInGameHUD");
  engine::GameObject* main = scene.Find(game::names::kInGameObject);
  ASSERT_TRUE(hud && main);
  engine::RenderQueue queue;
  queue.Collect(scene, *hud->GetComponent<engine::Camera>());
  EXPECT_TRUE(queue.opaque().empty());
  EXPECT_TRUE(queue.transparent().empty());

  queue.Collect(scene, *main->GetComponent<engine::Camera>());
  const auto players = std::count_if(queue.opaque().begin(), queue.opaque().end(), [](const auto& item) {
    return item.call.mesh->name == "FieldPlayer";
  });
  EXPECT_GT(players, 0) << "players around the centre spot at kick-off";
}

// A body's eight kit materials differ only in colour: each player and keeper in view is one call,
// its kit's colours in the item's palette.
TEST_F(MatchSceneSceneryTest, EveryBodyInViewDrawsInOneCallWithItsKitColours) {
  LoadFootballMatch();
  for (int i = 0; i < 10; ++i) matchEngine->Step();
  engine::Scene& scene = matchEngine->scene();
  engine::GameObject* main = scene.Find(game::names::kInGameObject);
  ASSERT_TRUE(main);
  engine::RenderQueue queue;
  queue.Collect(scene, *main->GetComponent<engine::Camera>());
  int bodies = 0;
  for (const engine::RenderQueue::Item& item : queue.opaque()) {
    if (!item.call.bones) continue;
    SCOPED_TRACE(item.call.mesh->name + " " + std::to_string(bodies));
    ++bodies;
    EXPECT_EQ(item.firstIndex, 0u);
    EXPECT_EQ(item.indexCount, item.call.mesh->indices.size()) << "the whole body";
    ASSERT_GE(item.palette, 0);
    const engine::Palette& palette = queue.palettes()[static_cast<size_t>(item.palette)];
    EXPECT_NE(palette.color[0], palette.color[engine::kKitSkin]) << "shirt and skin apart";
    EXPECT_EQ(palette.color[engine::kKitSkin], palette.unlit[engine::kKitSkin]);
  }
  EXPECT_GE(bodies, 6) << "players around the centre spot at kick-off";
}

// Each stand has a cheaper crowd that the camera draws from kFarPartDistance on: what the main
// camera takes follows each stand's distance, at kick-off (the stand behind it left out) and
// from behind a goal looking at the stand there.
TEST_F(MatchSceneSceneryTest, StandsBeyondTheirDistanceDrawTheirFarCrowd) {
  LoadFootballMatch();
  for (int i = 0; i < 10; ++i) matchEngine->Step();
  engine::Scene& scene = matchEngine->scene();
  auto& camera = *scene.Find(game::names::kInGameObject)->GetComponent<engine::Camera>();
  // The stands drawn near and far as the camera stands now.
  const auto drawn = [&] {
    engine::RenderQueue queue;
    queue.Collect(scene, camera);
    std::array<int, 2> counts{0, 0};
    for (size_t i = 0; i < game::kStandCount; ++i) {
      const std::string name(game::StandName(static_cast<game::StandSide>(i)));
      SCOPED_TRACE(name);
      engine::GameObject* stand = scene.Find(name);
      const auto* lod = stand ? stand->GetComponent<engine::MeshLod>() : nullptr;
      if (!lod || lod->levels().size() != 1u) {
        ADD_FAILURE() << "a stand with one far level";
        continue;
      }
      engine::Mesh& nearMesh = *stand->GetComponent<engine::MeshFilter>()->mesh;
      const engine::Mesh* farMesh = lod->levels()[0].mesh.get();
      const auto item = std::find_if(queue.opaque().begin(), queue.opaque().end(),
                                     [&](const auto& it) { return it.call.mesh == &nearMesh || it.call.mesh == farMesh; });
      if (item == queue.opaque().end()) continue;  // out of view
      const auto eye = engine::Vector3(stand->transform().worldToLocalMatrix() * engine::Vector4(camera.transform().position(), 1));
      const bool far = engine::DistanceToBounds(nearMesh, eye) >= game::kFarPartDistance;
      EXPECT_EQ(item->call.mesh, far ? farMesh : &nearMesh);
      EXPECT_EQ(item->indexCount, item->call.mesh->indices.size()) << "terraces and crowd in one call";
      ++counts[far ? 1 : 0];
    }
    return counts;
  };
  const std::array<int, 2> kickOff = drawn();
  EXPECT_GE(kickOff[1], 2) << "the far stands";
  EXPECT_LE(kickOff[0] + kickOff[1], 3) << "the stand behind the camera is left out";

  camera.transform().SetPosition({0, 6, -game::scenekit::kPitchLength / 2 + 8});
  camera.transform().SetEulerAngles({10, 180, 0});
  EXPECT_GE(drawn()[0], 1) << "the south stand, close ahead";
}

INSTANTIATE_TEST_SUITE_P(BothKeepers, KeeperThrowInRealScene,
                         testing::Values(game::names::kHomeKeeperTag, game::names::kAwayKeeperTag));

}  // namespace
