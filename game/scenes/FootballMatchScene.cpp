#include "game/scenes/FootballMatchScene.h"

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
#include "engine/render/models/MeshBuilder.h"
#include "engine/render/models/Primitives.h"
#include "engine/resources/Assets.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdBanners.h"
#include "game/ads/ClearOfBigBanner.h"
#include "game/ads/OrlimBigBannerAd.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/match/Goal.h"
#include "game/match/MatchRecorder.h"
#include "game/match/RotateSelector.h"
#include "game/match_ui/AttackArrow.h"
#include "game/match_ui/GoalScorerHUD.h"
#include "game/match_ui/HoldButton.h"
#include "game/match_ui/HomeButtonHUD.h"
#include "game/match_ui/Joystick_Script.h"
#include "game/match_ui/MyCamera.h"
#include "game/match_ui/PauseButtonFace.h"
#include "game/match_ui/PauseScript.h"
#include "game/match_ui/ScoreHUD.h"
#include "game/match_ui/ScorerTimeHUD.h"
#include "game/match_ui/Shoot.h"
#include "game/menus/AudioPause.h"
#include "game/players/GoalKeeper.h"
#include "game/players/Player.h"
#include "game/scenes/MatchPieces.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/ResultScreen.h"
#include "game/scenes/SceneKit.h"
#include "game/scenes/models/StadiumModel.h"
#include "game/shared/Names.h"
#include "game/shared/Stadiums.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/UiKit.h"
#include "game/shared/interactivesound.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;
using uikit::Place;

using matchpieces::AddSound;
using matchpieces::kHalfLength;
using matchpieces::kHalfWidth;
using matchpieces::Sound;

using uikit::kBlue;
using uikit::kGreen;
using uikit::kPanelColor;
using uikit::kRed;

using Built = MatchBase;

// The scorecard hangs from the top edge: the score bar, then the clock under it. Canvas units.
constexpr float kClockTop = 88;
constexpr float kClockHeight = 40;
constexpr float kScorecardDepth = kClockTop + kClockHeight;

matchpieces::MatchLinks Links(const Built& built) { return built.links(); }

void BuildBall(Scene& scene, Built& built) {
  built.ball = &matchpieces::BuildBall(scene);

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

void BuildTeams(Scene& scene, Built& built) {
  matchpieces::FieldPlayers sides =
      matchpieces::BuildFieldPlayers(scene, built.stadium.goalNorth->transform(), built.stadium.goalSouth->transform());
  built.core->playersLocal = std::move(sides.home);
  built.core->playersVisit = std::move(sides.away);
  built.keepers = matchpieces::BuildKeepers(scene, Links(built));
}

// Where the camera stands from what it follows: beside the pitch, over the east touchline, looking
// down at about 45 degrees, as a broadcast does. The wide screen then holds the pitch's length, the
// home side attacks left to right, and up on the stick is up the screen. The camera keeps this
// offset, and so its heading, all match: the picture and the stick never turn.
constexpr Vector3 kCameraOffset{15.5f, 15, 0};

void BuildCamera(Scene& scene, Built& built, const StadiumLook& look) {
  engine::Camera& camera = scenekit::CreateCamera(scene, names::kInGameObject, look);
  built.camera = &camera.gameObject();
  // At kick-off it stands where it settles over the ball on the centre spot.
  camera.transform().SetPosition(kCameraOffset);
  camera.transform().LookAt(Vector3(0));
  AddSound(*built.camera, "final_whistle");
  built.camera->AddComponent<AudioPause>().is_sound = true;  // the whistles are effects
  built.core = &built.camera->AddComponent<CoreGame>();
  built.core->finalSound = Sound("final_whistle");
  built.core->kickOffSound = Sound("whistle");
  auto& follow = built.camera->AddComponent<MyCamera>();
  follow.targetOffsetPos = kCameraOffset;
  follow.coreGame = built.core;
  built.recorder = &built.camera->AddComponent<MatchRecorder>();
  built.recorder->coreGame = built.core;

  // Disabled when the match ends, so the result panels stand over a still picture.
  GameObject& hud = scene.CreateGameObject("CameraInGameHUD");
  auto& overlay = hud.AddComponent<engine::Camera>();
  overlay.clearFlags = engine::Camera::ClearFlags::DepthOnly;
  overlay.depth = 1;
  overlay.cullingMask = engine::LayerBit(engine::kHudLayer);  // the scene is the main camera's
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
  auto& clock = uikit::CreatePanel(card, "ClockPanel", {{0.5f, 1}, {0, -kClockTop}, {130, kClockHeight}},
                                   {0.95f, 0.95f, 0.97f, 0.92f}, 14);
  auto& clockText = uikit::CreateLabel(clock.gameObject(), "Clock", {{0.5f, 0.5f}, {0, 0}, {130, kClockHeight}},
                                       "00:00", 26, {0.08f, 0.1f, 0.16f, 1});
  clockText.shadow = false;
  core.scorerTime = &clockText.gameObject().AddComponent<ScorerTimeHUD>();
  core.scorerTime->coreGame = &core;
  recorder.clock = core.scorerTime;
}

void BuildControls(GameObject& canvas, CoreGame& core) {
  GameObject& controls = uikit::CreateGroup(canvas, names::kDualJoysticksObject);
  core.Control_Input = &controls;
  auto& base = uikit::CreatePicture(controls, names::kJoystickObject, {{0, 0}, {40, 40}, {250, 250}}, UiTexture("joystick_base"),
                                    {1, 1, 1, 0.75f});
  base.raycastTarget = true;
  base.gameObject().SetTag(names::kJoystickTag);
  auto& knob = uikit::CreatePicture(base.gameObject(), "JoystickKnob", {{0.5f, 0.5f}, {0, 0}, {110, 110}},
                                    UiTexture("joystick_knob"));
  base.gameObject().AddComponent<Joystick_Script>().knob = knob.gameObject().GetComponent<engine::RectTransform>();
  auto& pass = uikit::CreateButton(controls, names::kPassButtonObject, {{1, 0}, {-250, 50}, {150, 150}}, "", kBlue);
  pass.gameObject().AddComponent<HoldButton>().buttonName = kPassButton;
  uikit::CreatePicture(pass.gameObject(), "PassIcon", {{0.5f, 0.5f}, {0, 0}, {96, 96}}, UiTexture("icon_pass"));
  auto& shoot = uikit::CreateButton(controls, names::kShootButtonObject, {{1, 0}, {-60, 130}, {170, 170}}, "", kRed);
  uikit::CreatePicture(shoot.gameObject(), "ShootIcon", {{0.5f, 0.5f}, {0, 0}, {110, 110}}, UiTexture("icon_shoot"));
  shoot.gameObject().AddComponent<HoldButton>().buttonName = kShootButton;
}

// The pause and home buttons; the pause button's face is left for the pause to be linked.
PauseButtonFace& BuildGameplayButtons(GameObject& canvas, CoreGame& core, GameObject& loadingScreen) {
  GameObject& gameplay = uikit::CreateGroup(canvas, "GamePlayButtons");
  core.gameplay = &gameplay;
  auto& pause = uikit::CreateButton(gameplay, names::kPauseButtonObject, {{1, 1}, {-24, -20}, {84, 84}}, "", kPanelColor,
                                    &canvas, "pause");
  auto& face = pause.gameObject().AddComponent<PauseButtonFace>();
  face.pauseSprite = UiTexture("icon_pause");
  face.continueSprite = UiTexture("icon_play");
  face.icon =
      &uikit::CreatePicture(pause.gameObject(), "PauseIcon", {{0.5f, 0.5f}, {0, 0}, {56, 56}}, face.pauseSprite);
  auto& home = uikit::CreateButton(gameplay, "HomeButton", {{0, 1}, {24, -20}, {120, 84}}, "MENU", kPanelColor);
  home.gameObject().AddComponent<HomeButtonHUD>().Loading_Screen = &loadingScreen;
  home.onClick.AddBinding(home.gameObject(), "OnClick");
  return face;
}

// The home goal's banner: "GOAL!" and, under it, who scored.
GameObject& HomeGoalBanner(GameObject& canvas, CoreGame& core) {
  const std::string name = "User_Goal_Img";
  GameObject& banner = uikit::CreatePanel(canvas, name, {{0.5f, 0.62f}, {0, 0}, {620, 170}}, kGreen, 36).gameObject();
  uikit::CreateLabel(banner, name + " Text", {{0.5f, 1}, {0, -8}, {620, 100}}, "GOAL!", 76);
  // On the canvas, which stays on: the banner is off until the goal and must know who had the ball.
  auto& scorer = canvas.AddComponent<GoalScorerHUD>();
  scorer.coreGame = &core;
  scorer.ball = core.Ball;
  scorer.scorerText = &uikit::CreateLabel(banner, name + " Scorer", {{0.5f, 0}, {0, 14}, {600, 48}}, "", 34);
  banner.SetActive(false);
  return banner;
}

// A goal against says so in a strip under the scorecard, clear of the play.
GameObject& AwayGoalStrip(GameObject& canvas) {
  const std::string name = "Opponent_Goal_Img";
  GameObject& strip =
      uikit::CreatePanel(canvas, name, {{0.5f, 1}, {0, -(kScorecardDepth + 44)}, {420, 60}}, kRed, 24).gameObject();
  uikit::CreateLabel(strip, name + " Text", {{0.5f, 0.5f}, {0, 0}, {420, 60}}, "GOAL AGAINST", 34);
  strip.SetActive(false);
  return strip;
}

// The goal banners, the pause menu with its pause, and the result panels.
PauseScript& BuildPanels(GameObject& canvas, CoreGame& core, MatchRecorder& recorder, GameObject& loadingScreen) {
  // On a dark strip of its own: white letters alone are lost on the sunlit grass.
  core.Level_time_Strip =
      &uikit::CreatePanel(canvas, "Level_time_Strip", {{0.5f, 0.72f}, {0, 0}, {560, 70}}, kPanelColor, 28).gameObject();
  core.Level_time_Text =
      &uikit::CreateLabel(*core.Level_time_Strip, "Level_time_Text", {{0.5f, 0.5f}, {0, 0}, {560, 70}}, "", 40);
  core.Level_time_Strip->SetActive(false);
  core.User_Goal_Img = &HomeGoalBanner(canvas, core);
  core.Opponent_Goal_Img = &AwayGoalStrip(canvas);

  // Centred in the screen below the scorecard, so that the clock stays readable on the widest phones.
  GameObject& pauseMenu =
      uikit::CreatePanel(canvas, "PauseMenu", {{0.5f, 0.5f}, {0, -kScorecardDepth / 2}, {520, 420}}, kPanelColor, 40)
          .gameObject();
  uikit::CreateLabel(pauseMenu, "PauseTitle", {{0.5f, 1}, {0, -40}, {400, 70}}, "PAUSED", 56);
  uikit::CreateButton(pauseMenu, "ResumeButton", {{0.5f, 0.5f}, {0, 10}, {320, 90}}, "RESUME", kGreen, &canvas,
                      "pause");
  auto& menu = uikit::CreateButton(pauseMenu, "PauseHomeButton", {{0.5f, 0}, {0, 50}, {320, 90}}, "MENU", kBlue);
  menu.gameObject().AddComponent<HomeButtonHUD>().Loading_Screen = &loadingScreen;
  menu.onClick.AddBinding(menu.gameObject(), "OnClick");
  pauseMenu.SetActive(false);
  // Added while the menu is off: the big banner shows with the menu, not as the scene is built.
  pauseMenu.AddComponent<OrlimBigBannerAd>();
  pauseMenu.AddComponent<ClearOfBigBanner>();
  auto& pause = canvas.AddComponent<PauseScript>();
  pause.pausemenu = &pauseMenu;
  pause.Player_Team_to_Off = core.Player_Team_to_Off;
  pause.Opponent_Team_to_Off = core.Opponent_Team_to_Off;
  pause.Control_Input = core.Control_Input;
  pause.Score_Bar_Img = core.Score_Bar_Img;

  resultscreen::Build(canvas, core, recorder, loadingScreen);
  return pause;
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
  GameObject& canvas = uikit::CreateCanvas(scene, names::kHudCanvasObject);
  GameObject& loadingScreen = resultscreen::BuildLoadingScreen(scene);
  BuildScoreboard(canvas, core, recorder);
  BuildControls(canvas, core);
  PauseButtonFace& face = BuildGameplayButtons(canvas, core, loadingScreen);
  face.pauseScript = &BuildPanels(canvas, core, recorder, loadingScreen);
}

// A flat arrow lying on the grass, facing up, pointing along +z: a shaft and a triangular head.
std::shared_ptr<engine::Mesh> BuildArrowMesh() {
  constexpr float kHalfShaft = 0.7f, kTail = -2.5f, kNeck = 3.5f, kHalfHead = 2.2f, kTip = 7;
  engine::MeshBuilder b("AttackArrow", 1);
  b.AddRect({-kHalfShaft, 0, kTail}, {0, 0, kNeck - kTail}, {2 * kHalfShaft, 0, 0});
  const Vector3 up{0, 1, 0};
  const uint32_t left = b.AddVertex({-kHalfHead, 0, kNeck}, up);
  const uint32_t right = b.AddVertex({kHalfHead, 0, kNeck}, up);
  const uint32_t tip = b.AddVertex({0, 0, kTip}, up);
  b.AddTriangle(left, tip, right);
  return b.Finish();
}

// An arrow on the grass from the centre spot toward the north goal, the one the home side attacks,
// in the selection marker's gold.
void BuildAttackArrow(Scene& scene, CoreGame& core, GameObject& hud) {
  GameObject& holder = scene.CreateGameObject("AttackArrow");
  auto& shows = holder.AddComponent<AttackArrow>();
  shows.coreGame = &core;
  // Low in the picture, between the stick and the buttons, clear of the level time above.
  shows.caption =
      &uikit::CreatePanel(hud, "AttackCaption", {{0.5f, 0.36f}, {0, 0}, {640, 56}}, kPanelColor, 24).gameObject();
  shows.captionText = &uikit::CreateLabel(*shows.caption, "AttackCaptionText", {{0.5f, 0.5f}, {0, 0}, {640, 56}}, "", 28);
  // Under every panel: a pause during a restart covers the caption, not the caption the pause.
  shows.caption->transform().SetSiblingIndex(core.Level_time_Strip->transform().GetSiblingIndex());
  GameObject& arrow = scene.CreateGameObject("AttackArrowPicture", &holder.transform());
  arrow.transform().SetLocalPosition({0, 0.04f, 0});
  arrow.AddComponent<engine::MeshFilter>(BuildArrowMesh());
  auto material = std::make_shared<engine::Material>("Unlit/Transparent");
  material->SetColor({1, 0.85f, 0.15f, 0.7f});
  arrow.AddComponent<engine::MeshRenderer>().SetSharedMaterial(material);
  shows.arrow = &arrow;
}

void Build(Scene& scene) {
  Built built = BuildMatchBase(scene);
  BuildTeams(scene, built);
  matchpieces::BuildGoals(scene, Links(built), built.keepers);
  BuildAttackArrow(scene, *built.core, *built.hud);
}

}  // namespace

MatchBase BuildMatchBase(Scene& scene) {
  menukit::EnsureLastingObjects(scene);
  scene.CreateGameObject("PlayAreaBannerGuard").AddComponent<PlayAreaBannerGuard>();
  const StadiumLook& look = scenekit::Look(stadiums::SelectedLook());
  Built built;
  BuildCamera(scene, built, look);
  scenekit::CreateSun(scene, look);
  built.stadium = scenekit::CreateStadium(scene, look);
  matchpieces::BuildScenery(scene);
  BuildBall(scene, built);
  built.core->Ball = built.ball;
  built.camera->GetComponent<MyCamera>()->Ball = built.ball;
  BuildHud(scene, *built.core, *built.recorder);
  BuildAudio(scene, *built.core);
  built.hud = scene.FindIncludingInactive(names::kHudCanvasObject);
  return built;
}

void RegisterFootballMatchScene() { engine::SceneManager::Register(names::kFootballMatchScene, Build); }

}  // namespace game
