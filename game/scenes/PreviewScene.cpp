#include "game/scenes/PreviewScene.h"

#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Assets.h"
#include "game/scenes/ClipCycler.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/models/StadiumModel.h"
#include "game/shared/Names.h"

namespace game {
namespace {

using engine::Color;

// A blue-and-white kit with red socks, in model material order.
constexpr scenekit::Kit kPreviewKit = {{{0.1f, 0.2f, 0.6f},
                                        {1, 1, 1},
                                        {1, 1, 1},
                                        {0.8f, 0.1f, 0.15f},
                                        {0.08f, 0.08f, 0.08f},
                                        {1, 1, 1},
                                        {0.78f, 0.57f, 0.44f},
                                        {0.12f, 0.08f, 0.05f}}};
constexpr scenekit::Kit kKeeperKit = {{{0.1f, 0.65f, 0.3f},
                                       {0.05f, 0.35f, 0.15f},
                                       {0.1f, 0.1f, 0.1f},
                                       {0.1f, 0.65f, 0.3f},
                                       {0.9f, 0.9f, 0.9f},
                                       {0.95f, 0.95f, 0.95f},
                                       {0.93f, 0.76f, 0.64f},
                                       {0.45f, 0.3f, 0.15f}}};

// The models stand on the pitch a few metres out from the south goal, which stands behind them,
// and the camera faces them from further up the pitch at eye height: both are in full view with
// room on either side for a keeper's dive, below the two clip names.
constexpr float kModelsOut = 5;       // from the goal line
constexpr float kCameraOut = 10.5f;   // from the goal line
constexpr float kModelsApart = 3.2f;  // between the two models

void Build(engine::Scene& scene) {
  using engine::Vector3;
  const float goalLine = -scenekit::kPitchLength / 2;
  const StadiumLook& look = scenekit::Look("Day");
  engine::Camera& camera = scenekit::CreateCamera(scene, "PreviewCamera", look);
  camera.transform().SetPosition({0, 1.6f, goalLine + kCameraOut});
  camera.transform().LookAt(Vector3(0, 1.0f, goalLine + kModelsOut));
  scenekit::CreateSun(scene, look);
  scenekit::CreateStadium(scene, look);

  // The camera looks down the pitch (along -z), so +x is the left of the picture.
  engine::GameObject& player = scenekit::CreateHumanoid(scene, "PreviewPlayer", false);
  player.transform().SetPosition({kModelsApart / 2, 0, goalLine + kModelsOut});
  player.transform().SetEulerAngles({0, -20, 0});
  scenekit::DressHumanoid(player, kPreviewKit, engine::LoadTexture("Textures/Numbers/10"));
  auto& playerClips = player.AddComponent<ClipCycler>();
  playerClips.caption = "Player: ";
  playerClips.labelCentre = 0.25f;

  engine::GameObject& keeper = scenekit::CreateHumanoid(scene, "PreviewKeeper", true);
  keeper.transform().SetPosition({-kModelsApart / 2, 0, goalLine + kModelsOut});
  keeper.transform().SetEulerAngles({0, 20, 0});
  scenekit::DressHumanoid(keeper, kKeeperKit, engine::LoadTexture("Textures/Numbers/1"));
  auto& keeperClips = keeper.AddComponent<ClipCycler>();
  keeperClips.caption = "Keeper: ";
  keeperClips.labelCentre = 0.75f;
}

}  // namespace

void RegisterPreviewScene() { engine::SceneManager::Register(names::kPreviewScene, Build); }

}  // namespace game
