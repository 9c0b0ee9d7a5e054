/*
 * Builds the objects that match scenes have in common and wires their components, leaving movement
 * and rules to other code. Stadium parts arrive as plain data (mesh, pose, materials) and become
 * children of one root, which is combined once they are all in place. A humanoid is assembled in a
 * fixed order: rig, skin bound to it, materials, kit colours, clips, then dust and shadow.
 * Animation clips come from a list that is loaded once and copied for each humanoid.
 */
#include "game/scenes/SceneKit.h"

#include "engine/animation/Animation.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/Log.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/core/Engine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshLod.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/models/HumanoidModel.h"
#include "engine/resources/Assets.h"
#include "game/scenes/models/BallModel.h"
#include "game/scenes/models/GoalModel.h"
#include "game/scenes/models/StadiumModel.h"
#include "game/shared/Names.h"

namespace game::scenekit {
namespace {

using engine::GameObject;
using engine::Scene;

// Makes a new material on each call, so two parts with the same look still hold separate ones. A
// texture size of 0 means the plain colour alone; otherwise the pixels are read as a square, the
// one size serving as both width and height.
std::shared_ptr<engine::Material> MakeMaterial(const PartMaterial& part) {
  auto material = std::make_shared<engine::Material>(part.shader);
  material->SetColor(part.color);
  if (part.textureSize > 0) {
    auto texture = engine::Texture::FromPixels(part.textureSize, part.textureSize, part.texturePixels);
    material->SetMainTexture(std::move(texture));
  }
  return material;
}

// A neutral kit for a model that no team file has dressed yet.
constexpr Kit kPlainKit = {{{0.85f, 0.85f, 0.85f},
                            {0.7f, 0.7f, 0.7f},
                            {0.2f, 0.2f, 0.25f},
                            {0.85f, 0.85f, 0.85f},
                            {0.1f, 0.1f, 0.1f},
                            {0.3f, 0.3f, 0.3f},
                            {0.87f, 0.68f, 0.55f},
                            {0.2f, 0.13f, 0.08f}}};

// Every clip, loaded once from the resources folder and shared as a template.
const std::vector<std::shared_ptr<engine::AnimationClip>>& ClipTemplates() {
  // The static list is filled on the first call and reused by later ones, so the files are read
  // once per run. A clip that fails to load is skipped, which can leave this list shorter than
  // ClipNames().
  static const auto templates = [] {
    std::vector<std::shared_ptr<engine::AnimationClip>> clips;
    for (const std::string& name : ClipNames()) {
      if (auto clip = engine::LoadAnimationClipResource("Animations/" + name)) clips.push_back(clip);
    }
    return clips;
  }();
  return templates;
}

void AddClips(engine::Animation& animation) {
  // Copies: the players add their own kick events, which only their own clips should carry.
  for (const auto& clip : ClipTemplates()) animation.AddClip(std::make_shared<engine::AnimationClip>(*clip));
  // A humanoid therefore holds its pose until some code asks for a clip by name.
  animation.playAutomatically = false;
}

void AddDust(GameObject& humanoid) {
  GameObject& dust = humanoid.scene().CreateGameObject("Dust", &humanoid.transform());
  // Just above the ground and 0.2 behind the humanoid's origin; as a child object the dust moves
  // and turns with it.
  dust.transform().SetLocalPosition({0, 0.05f, -0.2f});
  auto& particles = dust.AddComponent<engine::ParticleSystem>();
  particles.playOnAwake = false;
}

GoalSize MatchGoalSize() {
  // Fields not set here keep the defaults of GoalSize.
  GoalSize size;
  size.width = kGoalWidth;
  size.height = kGoalHeight;
  return size;
}

}  // namespace

const StadiumLook& Look(const std::string& name) {
  if (const StadiumLook* look = FindStadiumLook(name)) return *look;
  // An unknown name falls back to the first look, so the list must hold at least one entry. The
  // result refers to a stored look and is not a copy.
  return StadiumLooks().front();
}

engine::Camera& CreateCamera(Scene& scene, const std::string& name, const StadiumLook& look) {
  GameObject& object = scene.CreateGameObject(name);
  object.SetTag(names::kMainCameraTag);
  auto& camera = object.AddComponent<engine::Camera>();
  camera.backgroundColor = look.sky;
  camera.fieldOfView = 50;
  camera.farClipPlane = 400;
  return camera;
}

void CreateSun(Scene& scene, const StadiumLook& look) {
  GameObject& sun = scene.CreateGameObject("Sun");
  // The light's aim comes from the object's rotation, so the look's direction is turned into one
  // here instead of being stored on the light.
  sun.transform().SetRotation(engine::LookRotation(look.lightDirection));
  auto& light = sun.AddComponent<engine::Light>();
  light.color = look.light;
  light.ambientColor = look.ambient;
}

Stadium CreateStadium(Scene& scene, const StadiumLook& look) {
  Stadium stadium;
  stadium.root = &scene.CreateGameObject("Stadium");
  // Only a run that draws needs the stands.
  const bool drawn = engine::Engine::ComputesUnseen();
  for (StadiumPart& part : BuildStadium(look, kPitchLength, kPitchWidth, MatchGoalSize(), drawn)) {
    GameObject& object = scene.CreateGameObject(part.name, &stadium.root->transform());
    // Position and yaw are relative to the stadium root, so moving the root before the parts are
    // combined would carry them all along.
    object.transform().SetLocalPosition(part.position);
    object.transform().SetLocalEulerAngles({0, part.yawDegrees, 0});
    object.AddComponent<engine::MeshFilter>(part.mesh);
    std::vector<std::shared_ptr<engine::Material>> materials;
    for (const PartMaterial& m : part.materials) materials.push_back(MakeMaterial(m));
    object.AddComponent<engine::MeshRenderer>().SetSharedMaterials(std::move(materials));
    // Only parts that bring a simpler far mesh get a level of detail; the others keep one mesh at
    // every distance.
    if (part.farMesh) object.AddComponent<engine::MeshLod>().AddLevel(part.farMesh, kFarPartDistance);
    // The goals are found by part name. If BuildStadium renamed one, its pointer would stay null
    // without any error, so the names have to match on both sides.
    if (part.name == "GoalSouth") stadium.goalSouth = &object;
    if (part.name == "GoalNorth") stadium.goalNorth = &object;
  }
  // Runs last because it works on the finished tree: each part needs its pose, mesh and materials
  // before it can be combined.
  engine::CombineStatic(*stadium.root);
  return stadium;
}

const std::vector<std::string>& ClipNames() {
  static const std::vector<std::string> names = {
      "rest", "tired", "walk", "running", "runtired", "pass", "shoot", "shoot2", "tackle", "alert", "win", "lose",
      "retroceder_bucle", "start-run", "arranque_balon", "change-direction", "gk_guard_rest", "gk_save",
      "gk_save_down", "gk_save_up", "gk_raise_ball", "gk_throw_up", "gk_clear_left_up", "gk_clear_right_up",
      "gk_clear_left_down", "gk_clear_right_down"};
  return names;
}

GameObject& CreateHumanoid(Scene& scene, const std::string& name, bool goalkeeper) {
  GameObject& humanoid = scene.CreateGameObject(name);
  engine::BuildHumanoidRig(humanoid);
  auto& skin = humanoid.AddComponent<engine::SkinnedMeshRenderer>();
  // The rig has to exist first, since the skin is bound to bones below this transform.
  skin.Bind(goalkeeper ? engine::BuildGoalkeeper() : engine::BuildFieldPlayer(), humanoid.transform());
  std::vector<std::shared_ptr<engine::Material>> materials;
  // Each slot gets a new material for this humanoid alone. Sharing them between players would make
  // dressing one recolour the others.
  for (size_t i = 0; i < engine::kKitSlotCount; ++i) materials.push_back(std::make_shared<engine::Material>("Kit"));
  skin.SetSharedMaterials(std::move(materials));
  // Has to follow SetSharedMaterials: dressing walks the skin's material list and would have
  // nothing to colour while that list is empty.
  DressHumanoid(humanoid, kPlainKit, nullptr);
  AddClips(humanoid.AddComponent<engine::Animation>());
  AddDust(humanoid);
  humanoid.AddComponent<engine::BlobShadow>().radius = 0.45f;
  return humanoid;
}

void DressHumanoid(GameObject& humanoid, const Kit& kit, std::shared_ptr<engine::Texture> number) {
  auto* skin = humanoid.GetComponent<engine::SkinnedMeshRenderer>();
  if (!skin) return;
  const auto& materials = skin->materials();
  // Stops at the shorter of the two lists, so a model with fewer materials than the kit's eight
  // colours is still dressed as far as it goes. The materials are changed in place, and dressing
  // the same humanoid again replaces the earlier kit.
  for (size_t i = 0; i < materials.size() && i < kit.size(); ++i) {
    materials[i]->SetColor("_Color", kit[i]);
    materials[i]->SetColor("_UnlitColor", kit[i]);
    // With no number a transparent texture is set instead of null, which also wipes a number
    // printed by an earlier call.
    materials[i]->SetTexture("_DetailMaskTex", number ? number : engine::Texture::Transparent());
  }
}

void AddBallLooks(GameObject& ball) {
  ball.AddComponent<engine::MeshFilter>(BuildBall());
  auto material = std::make_shared<engine::Material>("Specular");
  material->SetColor(engine::Color::White());
  material->SetColor("_SpecColor", {0.6f, 0.6f, 0.6f, 1});
  material->SetFloat("_Shininess", 24);
  // The painted size and the argument of BuildBallTexturePixels must agree: both are 256, giving
  // 256 × 256 pixels.
  material->SetMainTexture(engine::Texture::Painted(256, 256, [] { return BuildBallTexturePixels(256); }, "Ball"));
  ball.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::move(material));
}

}  // namespace game::scenekit
