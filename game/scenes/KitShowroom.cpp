#include "game/scenes/KitShowroom.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/models/HumanoidModel.h"
#include "engine/resources/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardManager.h"
#include "game/match_ui/OnClickUp.h"
#include "game/menus/CoinsManager.h"
#include "game/menus/MenuPlayerFadeControl.h"
#include "game/menus/SelectTeamManager.h"
#include "game/menus/ShowroomStage.h"
#include "game/scenes/AdsKit.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/SceneKit.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/TeamNames.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Far beyond the far plane of the menu's stadium camera, which never sees it; the showroom's own
// camera sees nothing else, its far plane being close.
constexpr Vector3 kStageOrigin{0, 0, -1000};
constexpr float kStageFarPlane = 40;
// The atlases the parade player wears: kit parts in a 4 × 2 grid, skin and hair side by side.
constexpr int kKitColumns = 4, kKitRows = 2, kSkinColumns = 2;
// Each part keeps away from its patch's edges, so filtering never bleeds in the next part.
constexpr float kPatchInset = 0.15f;
// The players' feet stand this far up the area, above the captions (canvas units from its bottom).
constexpr float kFeetInArea = 0.37f;
constexpr float kCaptionY = 150;
constexpr float kStageDepth = 8.5f;
// The strip along the area's bottom that says what the showroom is (canvas units).
constexpr float kStripY = 6;
constexpr float kStripHeight = 54;

struct Patch {
  float u0, v0, u1, v1;
};

Patch PatchOf(size_t slot) {
  const bool skin = slot >= engine::kKitSkin;
  const int columns = skin ? kSkinColumns : kKitColumns, rows = skin ? 1 : kKitRows;
  const int cell = static_cast<int>(skin ? slot - engine::kKitSkin : slot);
  const float w = 1.0f / columns, h = 1.0f / rows;
  // Rows count from the image's top; v runs from its bottom.
  const float u0 = static_cast<float>(cell % columns) * w, vTop = 1 - static_cast<float>(cell / columns) * h;
  return {u0 + w * kPatchInset, vTop - h * (1 - kPatchInset), u0 + w * (1 - kPatchInset), vTop - h * kPatchInset};
}

// The parade player's body: the field player's mesh regrouped into a kit part (shirt to collar)
// and a skin part (skin and hair), each part's vertices laid flat over its patch of the atlas from
// the front, so the shirt's pattern runs across the chest.
std::shared_ptr<engine::Mesh> ParadeMesh() {
  auto mesh = std::make_shared<engine::Mesh>(*engine::BuildFieldPlayer());
  mesh->gpu.reset();
  mesh->name = "ParadePlayer";
  std::vector<uint32_t> kit, skin;
  for (size_t slot = 0; slot < mesh->subMeshes.size(); ++slot) {
    const engine::SubMesh range = mesh->subMeshes[slot];
    const auto first = mesh->indices.begin() + range.firstIndex;
    const std::vector<uint32_t> part(first, first + range.indexCount);
    Vector2 low{1e9f}, high{-1e9f};
    for (uint32_t v : part) {
      low = glm::min(low, Vector2(mesh->positions[v]));
      high = glm::max(high, Vector2(mesh->positions[v]));
    }
    const Patch patch = PatchOf(slot);
    for (uint32_t v : part) {
      const Vector2 t = (Vector2(mesh->positions[v]) - low) / glm::max(high - low, Vector2(1e-4f));
      mesh->uvs[v] = {patch.u0 + (patch.u1 - patch.u0) * t.x, patch.v0 + (patch.v1 - patch.v0) * t.y};
    }
    auto& group = slot < engine::kKitSkin ? kit : skin;
    group.insert(group.end(), part.begin(), part.end());
  }
  mesh->indices = kit;
  mesh->indices.insert(mesh->indices.end(), skin.begin(), skin.end());
  mesh->subMeshes = {{0, static_cast<uint32_t>(kit.size())},
                     {static_cast<uint32_t>(kit.size()), static_cast<uint32_t>(skin.size())}};
  return mesh;
}

std::shared_ptr<engine::Material> AtlasMaterial(const std::string& texture, const char* shader) {
  auto material = std::make_shared<engine::Material>(shader);
  material->SetColor(engine::Color::White());
  material->SetMainTexture(engine::LoadTexture(texture));
  return material;
}

void Pose(GameObject& model, const std::string& clip) {
  auto* animation = model.GetComponent<engine::Animation>();
  animation->defaultClip = clip;
  animation->playAutomatically = true;
}

// The parade's player, facing the camera, in the first team's kit.
GameObject& ParadePlayer(engine::Scene& scene, GameObject& pedestal) {
  GameObject& model = scenekit::CreateHumanoid(scene, "ParadePlayer", false);
  model.transform().SetParent(&pedestal.transform(), false);
  model.transform().SetLocalEulerAngles({0, 180, 0});
  auto* skin = model.GetComponent<engine::SkinnedMeshRenderer>();
  skin->Bind(ParadeMesh(), model.transform());
  skin->SetSharedMaterials({AtlasMaterial(teams::KitTexturePath("Argentina"), "Mobile/Diffuse"),
                            AtlasMaterial("Textures/player_skin_texture", "Mobile/Diffuse")});
  Pose(model, "rest");
  return model;
}

GameObject& Pedestal(engine::Scene& scene, GameObject& stage, const std::string& name) {
  GameObject& pedestal = scene.CreateGameObject(name, &stage.transform());
  return pedestal;
}

// A place at a fraction x of the area's width, centred there (a place's anchor is also its pivot).
uikit::Place Across(float x, float y, Vector2 size) { return {{x, 0}, {(x - 0.5f) * size.x, y}, size}; }

engine::Button& Arrow(GameObject& row, const std::string& name, float x, const std::string& caption) {
  return uikit::CreateButton(row, name, {{0.5f, 0.5f}, {x, 0}, {64, 64}}, caption, uikit::kBlue);
}

// The name of the team whose kit a player wears, on a dark pill under the player's feet: over the
// stadium behind, bare text would be lost.
engine::Text& NamePill(GameObject& area, const std::string& name, float x) {
  const Vector2 size{170, 36};
  auto& pill = uikit::CreatePanel(area, name + "Pill", Across(x, kCaptionY, size), uikit::kPanelColor, size.y / 2);
  pill.raycastTarget = false;
  return uikit::CreateLabel(pill.gameObject(), name, {{0.5f, 0.5f}, {0, 0}, size}, "", 22, uikit::kGold);
}

// What the showroom is, along its bottom: the kits are for looking at, the team screen draws the
// teams of a match.
void ShowroomStrip(GameObject& area) {
  auto& strip = uikit::CreatePanel(area, "ShowroomStrip", {{0.5f, 0}, {0, kStripY}, {0, kStripHeight}},
                                   uikit::kPanelColor, 16);
  strip.raycastTarget = false;
  auto* rect = strip.gameObject().GetComponent<engine::RectTransform>();
  rect->anchorMin = {0, 0};
  rect->anchorMax = {1, 0};
  rect->sizeDelta = {-24, kStripHeight};
  GameObject& inside = strip.gameObject();
  uikit::CreateLabel(inside, "ShowroomTitle", {{0.5f, 1}, {0, -3}, {600, 26}}, "KIT SHOWROOM", 22, uikit::kGold);
  uikit::CreateLabel(inside, "ShowroomHint", {{0.5f, 0}, {0, 3}, {660, 24}},
                     "Browse the kits: your match team is drawn on the team screen", 18)
      .bold = false;
}

// One side's picker: a player on its pedestal and, in the area, its team's name, shield and arrows.
SelectTeamManager& Picker(engine::Scene& scene, GameObject& area, GameObject& pedestal, const std::string& key, float x) {
  GameObject& model = scenekit::CreateHumanoid(scene, key + "Player", false);
  model.transform().SetParent(&pedestal.transform(), false);
  model.transform().SetLocalEulerAngles({0, 180, 0});
  Pose(model, "rest");

  engine::Text& name = NamePill(area, key + "TeamName", x);
  auto& shield = uikit::CreatePicture(area, key + "Shield", Across(x, 66, {84, 84}), nullptr);
  auto& picker = shield.gameObject().AddComponent<SelectTeamManager>();
  picker.localOrVisiting_PlayerSetting = key;
  picker.teamName = &name;
  picker.meshPlayer = model.GetComponent<engine::SkinnedMeshRenderer>();
  picker.ps = model.GetComponentInChildren<engine::ParticleSystem>(true);
  for (const char* team : teams::kNames) picker.shields.push_back(engine::LoadTexture(teams::ShieldPath(team)));

  // Right steps up the list through OnClickUp; left is bound to the picker's Down itself.
  auto& up = Arrow(shield.gameObject(), key + ".Up", 88, ">");
  up.gameObject().AddComponent<OnClickUp>().selectTeamManager = &shield.gameObject();
  up.onClick.AddBinding(up.gameObject(), "OnPointerClick");
  Arrow(shield.gameObject(), key + ".Down", -88, "<").onClick.AddBinding(shield.gameObject(), "Down");
  return picker;
}

}  // namespace

KitShowroom CreateKitShowroom(engine::Scene& scene, GameObject& area) {
  GameObject& stage = scene.CreateGameObject("KitShowroom");
  stage.transform().SetPosition(kStageOrigin);
  GameObject& eye = scene.CreateGameObject("ShowroomCamera", &stage.transform());
  eye.transform().SetLocalPosition({0, 1.1f, -kStageDepth});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.clearFlags = engine::Camera::ClearFlags::DepthOnly;
  camera.depth = 1;
  camera.fieldOfView = 30;
  camera.farClipPlane = kStageFarPlane;

  auto& stageComponent = stage.AddComponent<ShowroomStage>();
  stageComponent.camera = &camera;
  stageComponent.area = area.GetComponent<engine::RectTransform>();
  stageComponent.depth = kStageDepth;
  std::array<GameObject*, 3> pedestals{};
  const std::array<const char*, 3> names = {"HomePedestal", "ParadePedestal", "AwayPedestal"};
  const std::array<float, 3> across = {0.2f, 0.5f, 0.78f};
  for (size_t i = 0; i < pedestals.size(); ++i) {
    pedestals[i] = &Pedestal(scene, stage, names[i]);
    stageComponent.pedestals.push_back({pedestals[i], {across[i], kFeetInArea}});
  }

  KitShowroom showroom;
  showroom.local = &Picker(scene, area, *pedestals[0], keys::Local, across[0]);
  showroom.visit = &Picker(scene, area, *pedestals[2], keys::Visit, across[2]);
  showroom.local->otherManager = showroom.visit;
  showroom.visit->otherManager = showroom.local;

  showroom.parade = &ParadePlayer(scene, *pedestals[1]).AddComponent<MenuPlayerFadeControl>();
  showroom.parade->teamName = &NamePill(area, "ParadeTeamName", across[1]);
  ShowroomStrip(area);
  return showroom;
}

void CreateFreeCoinsButton(GameObject& canvas, GameObject& coinBadge, engine::Text& coinsText) {
  auto& coins = canvas.AddComponent<CoinsManager>();
  coins.coinsText = &coinsText;
  const auto* badge = coinBadge.GetComponent<engine::RectTransform>();
  const uikit::Place place{{1, 1},
                           {badge->anchoredPosition.x - badge->sizeDelta.x - 16, badge->anchoredPosition.y},
                           {200, badge->sizeDelta.y}};
  // The coins come with the reward of the advert it asks for, never from the press itself.
  auto& button = uikit::CreateButton(canvas, "GetFreeCoins", place, "+500 FREE", uikit::kGreen);
  // Beside the badge in the drawing order too, under the menu's panels, which cover it as they do the badge.
  button.transform().SetSiblingIndex(coinBadge.transform().GetSiblingIndex() + 1);
  adskit::MakeRewardedOffer(button.gameObject(), adskit::CreateRewardedPlacement(canvas), RewardManager::kCoins);
}

void AddKitShowroomToMainMenu() {
  SetMainMenuExtension("KitShowroom", [](const MainMenuParts& menu) {
    CreateKitShowroom(menu.scene, menu.showroomArea);
    CreateFreeCoinsButton(menu.canvas, menu.coinBadge, menu.coinsText);
  });
}

}  // namespace game
