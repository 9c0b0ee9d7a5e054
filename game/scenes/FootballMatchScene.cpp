#include "game/scenes/FootballMatchScene.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/models/Primitives.h"
#include "engine/render/models/StadiumModel.h"
#include "engine/resources/Assets.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Ball.h"
#include "game/core/CoreGame.h"
#include "game/core/Goal.h"
#include "game/core/MatchRecorder.h"
#include "game/core/Names.h"
#include "game/core/RotateSelector.h"
#include "game/match_ui/HoldButton.h"
#include "game/match_ui/HomeButtonHUD.h"
#include "game/menus/AudioPause.h"
#include "game/menus/MaterialSound.h"
#include "game/match_ui/Joystick_Script.h"
#include "game/match_ui/MyCamera.h"
#include "game/match_ui/PauseScript.h"
#include "game/match_ui/ScoreHUD.h"
#include "game/match_ui/ScorerTimeHUD.h"
#include "game/match_ui/Shoot.h"
#include "game/match_ui/campositionsetting.h"
#include "game/menus/StoreKeys.h"
#include "game/menus/interactivesound.h"
#include "game/players/Area.h"
#include "game/players/GoalKeeper.h"
#include "game/players/GoalKeeperJumper.h"
#include "game/players/Player.h"
#include "game/players/SpringCollider.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/ResultScreen.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/UiKit.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;
using uikit::Place;

constexpr float kHalfLength = scenekit::kPitchLength / 2;
constexpr float kHalfWidth = scenekit::kPitchWidth / 2;
constexpr float kBallRadius = 0.16f;
constexpr float kKeeperLine = kHalfLength - 1.5f;
// Higher than any kick lifts the ball (a full-power shot peaks at about 8).
constexpr float kBoardWallHeight = 12;

// Start spots of the five field players of the home side, attacking +z; the away side mirrors
// them. Team files list defenders first, then middlers, then strikers.
constexpr std::array<Vector3, 5> kHomeSpots = {{{-6.5f, 0, -17.5f}, {6.5f, 0, -17.5f}, {-9, 0, -8}, {9, 0, -8}, {0, 0, -3}}};

using uikit::kBlue;
using uikit::kGreen;
using uikit::kPanelColor;
using uikit::kRed;

struct Built {
  GameObject* camera = nullptr;
  CoreGame* core = nullptr;
  Ball* ball = nullptr;
  scenekit::Stadium stadium;
  GameObject* centre = nullptr;
  MatchRecorder* recorder = nullptr;
};

GameObject& StaticBox(Scene& scene, const std::string& name, const std::string& tag, Vector3 centre, Vector3 size,
                      GameObject* parent = nullptr) {
  GameObject& box = scene.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  box.SetTag(tag);
  box.transform().SetPosition(centre);
  box.AddComponent<engine::BoxCollider>().SetSize(size);
  return box;
}

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) { return engine::LoadAudioClip("Sounds/" + name); }

engine::AudioSource& AddSound(GameObject& object, const std::string& clip, bool loop = false, bool playOnAwake = false) {
  auto& source = object.AddComponent<engine::AudioSource>();
  source.clip = clip.empty() ? nullptr : Sound(clip);
  source.loop = loop;
  source.playOnAwake = playOnAwake;
  return source;
}

// A rebound wall facing the given yaw: a ball hitting it is thrown back against its forward.
// The wall's box turns with it, so its size is in the wall's own frame (length along local x).
void Spring(GameObject& wall, float yaw) {
  wall.transform().SetEulerAngles({0, yaw + 180, 0});
  wall.AddComponent<SpringCollider>();
}

// The ground, the boards around the pitch, and the frames and nets of both goals.
// A post or crossbar rings when the ball strikes it.
void Woodwork(GameObject& bar) {
  auto& sound = bar.AddComponent<MaterialSound>();
  sound.source = &AddSound(bar, "");
  sound.clip = Sound("ball_kick");
  bar.AddComponent<AudioPause>().is_sound = true;
}

void BuildScenery(Scene& scene) {
  GameObject& root = scene.CreateGameObject("Scenery");
  StaticBox(scene, "Ground", names::kUntaggedTag, {0, -0.5f, 0},
            {scenekit::kPitchWidth + 30, 1, scenekit::kPitchLength + 30}, &root)
      .GetComponent<engine::BoxCollider>()
      ->friction = 0.6f;
  const float boardX = kHalfWidth + 2.5f, boardZ = kHalfLength + 3.5f;
  // Boards face the pitch, so their springs throw the ball back into play. Their walls reach far
  // above the painted boards: an unseen fence, or a lofted clearance would land in the stands
  // and stay there for the rest of the match.
  // Side boards stand turned a quarter round, so their length lies along their own x.
  const float h = kBoardWallHeight;
  Spring(StaticBox(scene, "BoardEast", names::kScenaryTag, {boardX + 0.5f, h / 2, 0}, {2 * boardZ, h, 1}, &root), -90);
  Spring(StaticBox(scene, "BoardWest", names::kScenaryTag, {-boardX - 0.5f, h / 2, 0}, {2 * boardZ, h, 1}, &root), 90);
  Spring(StaticBox(scene, "BoardNorth", names::kScenaryTag, {0, h / 2, boardZ + 0.5f}, {2 * boardX, h, 1}, &root), 180);
  Spring(StaticBox(scene, "BoardSouth", names::kScenaryTag, {0, h / 2, -boardZ - 0.5f}, {2 * boardX, h, 1}, &root), 0);
  for (const float side : {1.0f, -1.0f}) {
    const std::string end = side > 0 ? "North" : "South";
    const float line = side * kHalfLength;
    const float halfMouth = scenekit::kGoalWidth / 2, depth = 1.5f, height = scenekit::kGoalHeight;
    for (const float post : {-halfMouth, halfMouth}) {
      Woodwork(StaticBox(scene, "Post" + end, names::kUntaggedTag, {post, height / 2, line}, {0.12f, height, 0.12f}, &root));
      StaticBox(scene, "SideNet" + end, names::kScenaryTag, {post * 1.03f, height / 2, line + side * depth / 2},
                {0.05f, height, depth}, &root);
    }
    Woodwork(StaticBox(scene, "Crossbar" + end, names::kUntaggedTag, {0, height, line}, {2 * halfMouth, 0.12f, 0.12f}, &root));
    Spring(StaticBox(scene, "BackNet" + end, names::kScenaryTag, {0, height / 2, line + side * depth},
                     {2 * halfMouth, height, 0.05f}, &root),
           side > 0 ? 180.0f : 0.0f);
    StaticBox(scene, "RoofNet" + end, names::kScenaryTag, {0, height + 0.03f, line + side * depth / 2},
              {2 * halfMouth, 0.05f, depth}, &root);
  }
}

void BuildBall(Scene& scene, Built& built) {
  GameObject& object = scene.CreateGameObject(names::kBallObject);
  object.SetTag(names::kBallTag);
  object.transform().SetPosition({0, kBallRadius, 0});
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.mass = 2.5f;  // heavy enough that the nets' and boards' rebound impulse stays playable
  body.drag = 0.35f;
  body.angularDrag = 0.6f;
  auto& sphere = object.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(kBallRadius);
  sphere.bounciness = 0.55f;
  sphere.friction = 0.4f;
  AddSound(object, "ball_kick");
  object.AddComponent<AudioPause>().is_sound = true;
  GameObject& looks = scene.CreateGameObject("BallMesh", &object.transform());
  looks.transform().SetLocalScale(Vector3(kBallRadius));
  scenekit::AddBallLooks(looks);
  built.ball = &object.AddComponent<Ball>();

  GameObject& shadow = scene.CreateGameObject(names::kShadowBallObject);
  shadow.SetTag(names::kShadowBallTag);
  shadow.AddComponent<engine::BlobShadow>().radius = 0.22f;

  GameObject& marker = scene.CreateGameObject(names::kPlayerSelectedObject);
  marker.SetTag(names::kPlayerSelectedTag);
  marker.AddComponent<RotateSelector>();
  // The selector stands its object up and turns it round; the ring lies in a child so that it ends
  // flat on the grass with its arrow along the stick.
  GameObject& ring = scene.CreateGameObject("MarkerRing", &marker.transform());
  ring.transform().SetLocalEulerAngles({90, 0, 0});
  ring.AddComponent<engine::MeshFilter>(engine::BuildSelectionMarker(0.55f, 0.72f, 0.6f));
  auto material = std::make_shared<engine::Material>("Unlit/Transparent");
  material->SetColor({1, 0.85f, 0.15f, 0.9f});
  ring.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
}

struct ActorBody {
  float radius;
  float height;
  float mass;
};

// A player or keeper model standing on the grass with its capsule, an upright body that code
// moves, and an audio source. A keeper's body is kinematic: it moves only where its own rules put
// it, so field players running into it cannot shove it over its goal line with the ball in its
// hands.
GameObject& CreateActor(Scene& scene, const std::string& name, const std::string& tag, bool goalkeeper, Vector3 spot,
                        float yaw, ActorBody shape) {
  GameObject& object = scenekit::CreateHumanoid(scene, name, goalkeeper);
  object.SetTag(tag);
  object.transform().SetPosition(spot);
  object.transform().SetEulerAngles({0, yaw, 0});
  auto& capsule = object.AddComponent<engine::CapsuleCollider>();
  capsule.SetRadius(shape.radius);
  capsule.SetHeight(shape.height);
  capsule.SetCenter({0, shape.height / 2, 0});
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.mass = shape.mass;
  body.useGravity = false;
  body.freezeRotation = true;
  body.drag = 8;
  body.SetKinematic(goalkeeper);
  AddSound(object, "");
  return object;
}

GameObject& BuildFieldPlayer(Scene& scene, const std::string& name, const std::string& tag, Vector3 spot,
                             float yaw, engine::Transform& attackedGoal) {
  GameObject& object = CreateActor(scene, name, tag, false, spot, yaw, {0.35f, 1.8f, 70});
  auto& player = object.AddComponent<Player>();
  player.skid = Sound("skid");
  player.pass_sound = Sound("ball_kick");
  player.goalPosition = &attackedGoal;
  player.barTexture = engine::Texture::FromPixels(1, 1, {255, 196, 40, 255}, "ShotBar");
  player.barStaminaTexture = engine::Texture::FromPixels(1, 1, {60, 220, 90, 255}, "StaminaBar");
  return object;
}

GameObject& BuildKeeper(Scene& scene, const std::string& name, const std::string& tag, float z, float yaw,
                        Built& built) {
  GameObject& object = CreateActor(scene, name, tag, true, {0, 0, z}, yaw, {0.4f, 1.85f, 80});
  auto& keeper = object.AddComponent<GoalKeeper>();
  keeper.hitGround = Sound("keeper_land");
  keeper.kick = Sound("ball_kick");
  keeper.centro_campo = &built.centre->transform();
  keeper.Ball = built.ball;
  keeper.coreGame = built.core;
  // The dive trigger reaches to both sides of the keeper and a little in front of it.
  GameObject& dive = scene.CreateGameObject("DiveTrigger", &object.transform());
  dive.transform().SetLocalPosition({0, 1, 2.5f});
  auto& box = dive.AddComponent<engine::BoxCollider>();
  box.SetSize({6, 2.4f, 4});
  box.SetTrigger(true);
  auto& jumper = dive.AddComponent<GoalKeeperJumper>();
  jumper.goalKeeper = &keeper;
  jumper.coreGame = built.core;
  // The leash point a little in front of the keeper's line.
  GameObject& area = scene.CreateGameObject(name + " Area");
  area.transform().SetPosition(object.transform().TransformPoint({0, 0, 1.5f}));
  auto& leash = area.AddComponent<Area>();
  leash.goalkeeper = &keeper;
  leash.coreGame = built.core;
  return object;
}

void BuildTeams(Scene& scene, Built& built) {
  engine::Transform& north = built.stadium.goalNorth->transform();
  engine::Transform& south = built.stadium.goalSouth->transform();
  for (size_t i = 0; i < kHomeSpots.size(); ++i) {
    const Vector3 spot = kHomeSpots[i];
    GameObject& home = BuildFieldPlayer(scene, "Home" + std::to_string(i + 1), names::kHomePlayerTag, spot, 0, north);
    GameObject& away = BuildFieldPlayer(scene, "Away" + std::to_string(i + 1), names::kAwayPlayerTag,
                                        {-spot.x, 0, -spot.z}, 180, south);
    built.core->playersLocal.push_back(home.GetComponent<Player>());
    built.core->playersVisit.push_back(away.GetComponent<Player>());
  }
  BuildKeeper(scene, names::kHomeKeeperObject, names::kHomeKeeperTag, -kKeeperLine, 0, built);
  BuildKeeper(scene, names::kAwayKeeperObject, names::kAwayKeeperTag, kKeeperLine, 180, built);
}

// A trigger filling a goal mouth, turned so that a ball going in moves along its local -z.
void BuildGoalTrigger(Scene& scene, const std::string& name, float side, Built& built, GameObject& keeper) {
  GameObject& goal = scene.CreateGameObject(name);
  goal.transform().SetPosition({0, scenekit::kGoalHeight / 2, side * (kHalfLength + 0.75f)});
  goal.transform().SetEulerAngles({0, side > 0 ? 180.0f : 0.0f, 0});
  auto& box = goal.AddComponent<engine::BoxCollider>();
  box.SetSize({scenekit::kGoalWidth - 0.2f, scenekit::kGoalHeight, 1.3f});
  box.SetTrigger(true);
  AddSound(goal, "goal_cheer");
  auto& component = goal.AddComponent<Goal>();
  component.Ball = built.ball;
  component.goalKeeper = &keeper;
  component.ingame = built.core;
}

// Trigger zones that swing the camera as play moves across the pitch.
void BuildCameraZones(Scene& scene) {
  auto zone = [&](const std::string& tag, float xMin, float xMax) {
    GameObject& object = scene.CreateGameObject("CameraZone " + tag);
    object.SetTag(tag);
    object.transform().SetPosition({(xMin + xMax) / 2, 1, 0});
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetSize({xMax - xMin, 2, scenekit::kPitchLength + 4});
    box.SetTrigger(true);
    object.AddComponent<campositionsetting>();
  };
  // No "rit" zone: its offset parks the camera behind the north goal looking back, which turns
  // the view and the stick round in one frame.
  zone(names::kZoneLeftTag, -kHalfWidth - 3, -6);
  zone(names::kZoneCenterTag, -6, kHalfWidth + 3);
}

void BuildCamera(Scene& scene, Built& built, const engine::StadiumLook& look) {
  engine::Camera& camera = scenekit::CreateCamera(scene, names::kInGameObject, look);
  built.camera = &camera.gameObject();
  camera.transform().SetPosition({10, 10, -10});
  camera.transform().LookAt(Vector3(0));
  AddSound(*built.camera, "final_whistle");
  built.core = &built.camera->AddComponent<CoreGame>();
  built.core->finalSound = Sound("final_whistle");
  auto& follow = built.camera->AddComponent<MyCamera>();
  follow.targetOffsetPos = {10, 10, -10};
  follow.coreGame = built.core;
  built.recorder = &built.camera->AddComponent<MatchRecorder>();
  built.recorder->coreGame = built.core;

  // Disabled when the match ends, so the result panels stand over a still picture.
  GameObject& hud = scene.CreateGameObject("CameraInGameHUD");
  auto& overlay = hud.AddComponent<engine::Camera>();
  overlay.clearFlags = engine::Camera::ClearFlags::DepthOnly;
  overlay.depth = 1;
  hud.transform().SetPosition({0, -100, 0});
  built.core->cameraingame = &hud;

  built.centre = &scene.CreateGameObject("CentreSpot");
  GameObject& corner = scene.CreateGameObject("AreaCorner");
  corner.transform().SetPosition({kHalfWidth - 4, 1, kHalfLength - 4});
  auto& box = corner.AddComponent<engine::BoxCollider>();
  box.SetSize({6, 2, 6});
  box.SetTrigger(true);
  built.core->areaCorner = &corner;
}

std::shared_ptr<engine::Texture> UiTexture(const std::string& name) { return engine::LoadTexture("Textures/UI/" + name); }

void BuildScoreboard(GameObject& canvas, CoreGame& core, MatchRecorder& recorder) {
  GameObject& card = uikit::CreateGroup(canvas, "Score_Card");
  core.Score_Card = &card;
  core.scorecbaord = &card;
  auto& bar = uikit::CreatePanel(card, "Score_Bar_Img", {{0.5f, 1}, {0, -18}, {600, 64}}, kPanelColor, 22);
  core.Score_Bar_Img = &bar.gameObject();
  GameObject& home = uikit::CreateGroup(bar.gameObject(), "HomeTeamBadge");
  core.Player_Team_to_Off = &home;
  core.spriteShieldLocal = &uikit::CreatePicture(home, "ShieldLocal", {{0, 0.5f}, {12, 0}, {48, 48}},
                                                 resultscreen::TeamShield(keys::Local, keys::kDefaultLocalTeam));
  uikit::CreateLabel(home, "HomeName", {{0, 0.5f}, {66, 0}, {166, 40}},
                     resultscreen::TeamLabel(keys::Local, keys::kDefaultLocalTeam), 24)
      .alignment = engine::TextAnchor::MiddleLeft;
  GameObject& away = uikit::CreateGroup(bar.gameObject(), "AwayTeamBadge");
  core.Opponent_Team_to_Off = &away;
  core.spriteShieldVisit = &uikit::CreatePicture(away, "ShieldVisit", {{1, 0.5f}, {-12, 0}, {48, 48}},
                                                 resultscreen::TeamShield(keys::Visit, keys::kDefaultVisitTeam));
  uikit::CreateLabel(away, "AwayName", {{1, 0.5f}, {-66, 0}, {166, 40}},
                     resultscreen::TeamLabel(keys::Visit, keys::kDefaultVisitTeam), 24)
      .alignment = engine::TextAnchor::MiddleRight;
  uikit::CreateLabel(bar.gameObject(), "Score", {{0.5f, 0.5f}, {0, 0}, {120, 56}}, "0  0", 40)
      .gameObject()
      .AddComponent<ScoreHUD>()
      .coreGame = &core;
  auto& clock = uikit::CreatePanel(card, "ClockPanel", {{0.5f, 1}, {0, -88}, {130, 40}}, {0.95f, 0.95f, 0.97f, 0.92f}, 14);
  auto& clockText = uikit::CreateLabel(clock.gameObject(), "Clock", {{0.5f, 0.5f}, {0, 0}, {130, 40}}, "00:00", 26,
                                      {0.08f, 0.1f, 0.16f, 1});
  clockText.shadow = false;
  core.scorerTime = &clockText.gameObject().AddComponent<ScorerTimeHUD>();
  core.scorerTime->coreGame = &core;
  recorder.clock = core.scorerTime;
}

void BuildControls(GameObject& canvas, CoreGame& core) {
  GameObject& controls = uikit::CreateGroup(canvas, names::kDualJoysticksObject);
  core.Control_Input = &controls;
  auto& base = uikit::CreatePicture(controls, "JoystickBase", {{0, 0}, {40, 40}, {250, 250}}, UiTexture("joystick_base"),
                                    {1, 1, 1, 0.75f});
  base.raycastTarget = true;
  base.gameObject().SetTag(names::kJoystickTag);
  auto& knob = uikit::CreatePicture(base.gameObject(), "JoystickKnob", {{0.5f, 0.5f}, {0, 0}, {110, 110}},
                                    UiTexture("joystick_knob"));
  base.gameObject().AddComponent<Joystick_Script>().knob = knob.gameObject().GetComponent<engine::RectTransform>();
  auto& pass = uikit::CreateButton(controls, "PassButton", {{1, 0}, {-250, 50}, {150, 150}}, "", kBlue);
  pass.gameObject().AddComponent<HoldButton>().buttonName = kPassButton;
  uikit::CreatePicture(pass.gameObject(), "PassIcon", {{0.5f, 0.5f}, {0, 0}, {96, 96}}, UiTexture("icon_pass"));
  auto& shoot = uikit::CreateButton(controls, "ShootButton", {{1, 0}, {-60, 130}, {170, 170}}, "", kRed);
  uikit::CreatePicture(shoot.gameObject(), "ShootIcon", {{0.5f, 0.5f}, {0, 0}, {110, 110}}, UiTexture("icon_shoot"));
  shoot.gameObject().AddComponent<HoldButton>().buttonName = kShootButton;
}

void BuildGameplayButtons(GameObject& canvas, CoreGame& core, GameObject& loadingScreen) {
  GameObject& gameplay = uikit::CreateGroup(canvas, "GamePlayButtons");
  core.gameplay = &gameplay;
  auto& pause = uikit::CreateButton(gameplay, "PauseButton", {{1, 1}, {-24, -20}, {84, 84}}, "", kPanelColor,
                                    &canvas, "pause");
  uikit::CreatePicture(pause.gameObject(), "PauseIcon", {{0.5f, 0.5f}, {0, 0}, {56, 56}}, UiTexture("icon_pause"));
  auto& home = uikit::CreateButton(gameplay, "HomeButton", {{0, 1}, {24, -20}, {120, 84}}, "MENU", kPanelColor);
  home.gameObject().AddComponent<HomeButtonHUD>().Loading_Screen = &loadingScreen;
  home.onClick.AddBinding(home.gameObject(), "OnClick");
}

GameObject& Banner(GameObject& canvas, const std::string& name, const std::string& text, Color color) {
  auto& banner = uikit::CreatePanel(canvas, name, {{0.5f, 0.62f}, {0, 0}, {560, 130}}, color, 36);
  uikit::CreateLabel(banner.gameObject(), name + " Text", {{0.5f, 0.5f}, {0, 0}, {560, 130}}, text, 76);
  banner.gameObject().SetActive(false);
  return banner.gameObject();
}

void BuildPanels(GameObject& canvas, CoreGame& core, MatchRecorder& recorder, GameObject& loadingScreen) {
  core.Level_time_Text = &uikit::CreateLabel(canvas, "Level_time_Text", {{0.5f, 0.72f}, {0, 0}, {700, 70}}, "", 44);
  core.User_Goal_Img = &Banner(canvas, "User_Goal_Img", "GOAL!", kGreen);
  core.Opponent_Goal_Img = &Banner(canvas, "Opponent_Goal_Img", "GOAL...", kRed);

  GameObject& pauseMenu = uikit::CreatePanel(canvas, "PauseMenu", {{0.5f, 0.5f}, {0, 0}, {520, 420}}, kPanelColor, 40)
                              .gameObject();
  uikit::CreateLabel(pauseMenu, "PauseTitle", {{0.5f, 1}, {0, -40}, {400, 70}}, "PAUSED", 56);
  uikit::CreateButton(pauseMenu, "ResumeButton", {{0.5f, 0.5f}, {0, 10}, {320, 90}}, "RESUME", kGreen, &canvas,
                      "pause");
  auto& menu = uikit::CreateButton(pauseMenu, "PauseHomeButton", {{0.5f, 0}, {0, 50}, {320, 90}}, "MENU", kBlue);
  menu.gameObject().AddComponent<HomeButtonHUD>().Loading_Screen = &loadingScreen;
  menu.onClick.AddBinding(menu.gameObject(), "OnClick");
  pauseMenu.SetActive(false);
  auto& pause = canvas.AddComponent<PauseScript>();
  pause.pausemenu = &pauseMenu;
  pause.Player_Team_to_Off = core.Player_Team_to_Off;
  pause.Opponent_Team_to_Off = core.Opponent_Team_to_Off;
  pause.Control_Input = core.Control_Input;
  pause.Score_Bar_Img = core.Score_Bar_Img;

  resultscreen::Build(canvas, core, recorder, loadingScreen);
}

// The crowd, and the interface sound whose own clip is the win music (so it follows the music volume).
void BuildAudio(Scene& scene, CoreGame& core) {
  GameObject& crowd = scene.CreateGameObject(names::kFifaAudioObject);
  // The crowd is the match's music bed: it and the win music follow the music volume.
  AddSound(crowd, "crowd_loop", true, true);
  crowd.AddComponent<AudioPause>().is_music = true;
  core.fifaaudio = &crowd;
  GameObject& interface = scene.CreateGameObject("interactivesound");
  AddSound(interface, "win_music");
  interface.AddComponent<AudioPause>().is_music = true;
  auto& sound = interface.AddComponent<interactivesound>();
  sound.clicksound = Sound("click");
}

void BuildHud(Scene& scene, CoreGame& core, MatchRecorder& recorder) {
  GameObject& canvas = uikit::CreateCanvas(scene, "HUD");
  GameObject& loadingScreen = resultscreen::BuildLoadingScreen(scene);
  BuildScoreboard(canvas, core, recorder);
  BuildControls(canvas, core);
  BuildGameplayButtons(canvas, core, loadingScreen);
  BuildPanels(canvas, core, recorder, loadingScreen);
}

void Build(Scene& scene) {
  menukit::EnsureLastingObjects(scene);
  const engine::StadiumLook& look =
      scenekit::Look(engine::Store::GetString(keys::StadiumLook, keys::kDefaultStadiumLook));
  Built built;
  BuildCamera(scene, built, look);
  scenekit::CreateSun(scene, look);
  built.stadium = scenekit::CreateStadium(scene, look);
  BuildScenery(scene);
  BuildBall(scene, built);
  built.core->Ball = built.ball;
  built.camera->GetComponent<MyCamera>()->Ball = built.ball;
  BuildTeams(scene, built);
  BuildGoalTrigger(scene, "GoalTriggerNorth", 1, built, *scene.FindIncludingInactive(names::kAwayKeeperObject));
  BuildGoalTrigger(scene, "GoalTriggerSouth", -1, built, *scene.FindIncludingInactive(names::kHomeKeeperObject));
  BuildCameraZones(scene);
  BuildHud(scene, *built.core, *built.recorder);
  BuildAudio(scene, *built.core);
}

}  // namespace

void RegisterFootballMatchScene() { engine::SceneManager::Register(names::kFootballMatchScene, Build); }

}  // namespace game
