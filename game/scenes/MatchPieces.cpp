#include "game/scenes/MatchPieces.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/match/Goal.h"
#include "game/menus/AudioPause.h"
#include "game/menus/MaterialSound.h"
#include "game/players/Area.h"
#include "game/players/GoalKeeper.h"
#include "game/players/GoalKeeperJumper.h"
#include "game/players/Player.h"
#include "game/players/SpringCollider.h"
#include "game/shared/Names.h"

namespace game::matchpieces {

using engine::GameObject;
using engine::Scene;
using engine::Vector3;

namespace {

constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

// Higher than any kick lifts the ball (a full-power shot peaks at about 8).
constexpr float kBoardWallHeight = 12;

GameObject& StaticBox(Scene& scene, const std::string& name, const std::string& tag, Vector3 centre, Vector3 size,
                      GameObject* parent = nullptr) {
  GameObject& box = scene.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  box.SetTag(tag);
  box.transform().SetPosition(centre);
  box.AddComponent<engine::BoxCollider>().SetSize(size);
  return box;
}

// A rebound wall facing the given yaw: a ball hitting it is thrown back against its forward.
// The wall's box turns with it, so its size is in the wall's own frame (length along local x).
void Spring(GameObject& wall, float yaw) {
  wall.transform().SetEulerAngles({0, yaw + 180, 0});
  wall.AddComponent<SpringCollider>();
}

// A post or crossbar rings when the ball strikes it.
void Woodwork(GameObject& bar) {
  auto& sound = bar.AddComponent<MaterialSound>();
  sound.source = &AddSound(bar, "");
  sound.clip = Sound("ball_kick");
  bar.AddComponent<AudioPause>().is_sound = true;
}

}  // namespace

// Shirt, sleeves, shorts, socks, boots, details, skin, hair.
const std::vector<scenekit::Kit> kKeeperKits = {
    {{Rgb(215, 45, 190), Rgb(178, 32, 156), Rgb(36, 20, 48), Rgb(215, 45, 190), Rgb(28, 28, 32), Rgb(245, 245, 248),
      Rgb(226, 182, 148), Rgb(62, 42, 28)}},  // magenta
    {{Rgb(250, 130, 20), Rgb(222, 102, 12), Rgb(30, 30, 34), Rgb(250, 130, 20), Rgb(28, 28, 32), Rgb(30, 30, 34),
      Rgb(196, 150, 112), Rgb(34, 26, 20)}},  // orange
    {{Rgb(175, 235, 40), Rgb(140, 200, 26), Rgb(26, 40, 22), Rgb(175, 235, 40), Rgb(28, 28, 32), Rgb(26, 40, 22),
      Rgb(232, 190, 156), Rgb(120, 80, 40)}},  // lime
    {{Rgb(20, 200, 220), Rgb(12, 160, 186), Rgb(16, 40, 72), Rgb(20, 200, 220), Rgb(28, 28, 32), Rgb(245, 245, 248),
      Rgb(150, 104, 72), Rgb(22, 18, 16)}},  // cyan
    {{Rgb(110, 45, 175), Rgb(86, 30, 146), Rgb(240, 240, 245), Rgb(110, 45, 175), Rgb(28, 28, 32), Rgb(240, 240, 245),
      Rgb(214, 168, 130), Rgb(50, 34, 24)}},  // purple
};

std::shared_ptr<engine::AudioClip> Sound(const std::string& name) { return engine::LoadAudioClip("Sounds/" + name); }

engine::AudioSource& AddSound(GameObject& object, const std::string& clip, bool loop, bool playOnAwake) {
  auto& source = object.AddComponent<engine::AudioSource>();
  source.clip = clip.empty() ? nullptr : Sound(clip);
  source.loop = loop;
  source.playOnAwake = playOnAwake;
  return source;
}

void BuildScenery(Scene& scene) {
  GameObject& root = scene.CreateGameObject("Scenery");
  auto& ground = *StaticBox(scene, "Ground", names::kUntaggedTag, {0, -0.5f, 0},
                            {scenekit::kPitchWidth + 30, 1, scenekit::kPitchLength + 30}, &root)
                      .GetComponent<engine::BoxCollider>();
  ground.SetFriction(0.6f);
  // The players' code holds them at their height and their bodies carry no weight, so the ground
  // never pressed on them and its friction had nothing to act on: their own drag slows them. Kept
  // apart, the ground's ten contacts leave every step.
  ground.SetLayer(names::kGroundLayer);
  scene.Extension<engine::PhysicsWorld>().IgnoreLayerCollision(names::kGroundLayer, names::kActorLayer);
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
      Woodwork(
          StaticBox(scene, "Post" + end, names::kUntaggedTag, {post, height / 2, line}, {0.12f, height, 0.12f}, &root));
      StaticBox(scene, "SideNet" + end, names::kScenaryTag, {post * 1.03f, height / 2, line + side * depth / 2},
                {0.05f, height, depth}, &root);
    }
    Woodwork(StaticBox(scene, "Crossbar" + end, names::kUntaggedTag, {0, height, line}, {2 * halfMouth, 0.12f, 0.12f},
                       &root));
    Spring(StaticBox(scene, "BackNet" + end, names::kScenaryTag, {0, height / 2, line + side * depth},
                     {2 * halfMouth, height, 0.05f}, &root),
           side > 0 ? 180.0f : 0.0f);
    StaticBox(scene, "RoofNet" + end, names::kScenaryTag, {0, height + 0.03f, line + side * depth / 2},
              {2 * halfMouth, 0.05f, depth}, &root);
  }
}

game::Ball& BuildBall(Scene& scene) {
  GameObject& object = scene.CreateGameObject(names::kBallObject);
  object.SetTag(names::kBallTag);
  object.transform().SetPosition({0, kBallRadius, 0});
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.SetMass(2.5f);  // heavy enough that the nets' and boards' rebound impulse stays playable
  body.SetDrag(0.35f);
  body.SetAngularDrag(0.6f);
  auto& sphere = object.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(kBallRadius);
  sphere.SetBounciness(0.55f);
  sphere.SetFriction(0.4f);
  AddSound(object, "ball_kick");
  object.AddComponent<AudioPause>().is_sound = true;
  GameObject& looks = scene.CreateGameObject("BallMesh", &object.transform());
  looks.transform().SetLocalScale(Vector3(kBallRadius));
  scenekit::AddBallLooks(looks);
  return object.AddComponent<game::Ball>();
}

// A keeper's body is kinematic: it moves only where its own rules put it, so field players
// running into it cannot shove it over its goal line with the ball in its hands.
GameObject& CreateActor(Scene& scene, const std::string& name, const std::string& tag, bool goalkeeper, Vector3 spot,
                        float yaw) {
  const ActorBody shape = goalkeeper ? kKeeperBody : kFieldPlayerBody;
  GameObject& object = scenekit::CreateHumanoid(scene, name, goalkeeper);
  object.SetTag(tag);
  object.transform().SetPosition(spot);
  object.transform().SetEulerAngles({0, yaw, 0});
  auto& capsule = object.AddComponent<engine::CapsuleCollider>();
  capsule.SetRadius(shape.radius);
  capsule.SetHeight(shape.height);
  capsule.SetCenter({0, shape.height / 2, 0});
  capsule.SetLayer(names::kActorLayer);
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.SetMass(shape.mass);
  body.SetUseGravity(false);
  body.SetFreezeRotation(true);
  body.SetDrag(8);
  body.SetKinematic(goalkeeper);
  AddSound(object, "");
  return object;
}

Player& BuildFieldPlayer(Scene& scene, const std::string& name, const std::string& tag, Vector3 spot, float yaw,
                         engine::Transform* attackedGoal) {
  GameObject& object = CreateActor(scene, name, tag, false, spot, yaw);
  auto& player = object.AddComponent<Player>();
  player.skid = Sound("skid");
  player.pass_sound = Sound("ball_kick");
  player.goalPosition = attackedGoal;
  player.barTexture = engine::Texture::FromPixels(1, 1, {255, 196, 40, 255}, "ShotBar");
  player.barStaminaTexture = engine::Texture::FromPixels(1, 1, {60, 220, 90, 255}, "StaminaBar");
  return player;
}

GoalKeeper& BuildKeeper(Scene& scene, const std::string& name, const std::string& tag, float z, float yaw,
                        const MatchLinks& links) {
  GameObject& object = CreateActor(scene, name, tag, true, {0, 0, z}, yaw);
  auto& keeper = object.AddComponent<GoalKeeper>();
  keeper.hitGround = Sound("keeper_land");
  keeper.kick = Sound("ball_kick");
  keeper.centro_campo = links.centre;
  keeper.Ball = links.ball;
  keeper.coreGame = links.core;
  // The dive trigger reaches to both sides of the keeper and a little in front of it.
  GameObject& dive = scene.CreateGameObject("DiveTrigger", &object.transform());
  dive.transform().SetLocalPosition({0, 1, 2.5f});
  auto& box = dive.AddComponent<engine::BoxCollider>();
  box.SetSize({6, 2.4f, 4});
  box.SetTrigger(true);
  auto& jumper = dive.AddComponent<GoalKeeperJumper>();
  jumper.goalKeeper = &keeper;
  jumper.coreGame = links.core;
  // The leash point a little in front of the keeper's line.
  GameObject& area = scene.CreateGameObject(name + " Area");
  area.transform().SetPosition(object.transform().TransformPoint({0, 0, 1.5f}));
  auto& leash = area.AddComponent<Area>();
  leash.goalkeeper = &keeper;
  leash.coreGame = links.core;
  return keeper;
}

Goal& BuildGoal(Scene& scene, const std::string& name, float side, const MatchLinks& links, GameObject& keeper) {
  GameObject& goal = scene.CreateGameObject(name);
  goal.transform().SetPosition({0, scenekit::kGoalHeight / 2, side * (kHalfLength + 0.75f)});
  goal.transform().SetEulerAngles({0, side > 0 ? 180.0f : 0.0f, 0});
  auto& box = goal.AddComponent<engine::BoxCollider>();
  box.SetSize({scenekit::kGoalWidth - 0.2f, scenekit::kGoalHeight, 1.3f});
  box.SetTrigger(true);
  AddSound(goal, "goal_cheer");
  auto& component = goal.AddComponent<Goal>();
  component.Ball = links.ball;
  component.goalKeeper = &keeper;
  component.ingame = links.core;
  return component;
}

FieldPlayers BuildFieldPlayers(Scene& scene, engine::Transform& northGoal, engine::Transform& southGoal,
                               size_t perSide) {
  FieldPlayers sides;
  for (size_t i = 0; i < std::min(perSide, kHomeSpots.size()); ++i) {
    const Vector3 spot = kHomeSpots[i];
    const std::string number = std::to_string(i + 1);
    sides.home.push_back(&BuildFieldPlayer(scene, "Home" + number, names::kHomePlayerTag, spot, 0, &northGoal));
    sides.away.push_back(
        &BuildFieldPlayer(scene, "Away" + number, names::kAwayPlayerTag, {-spot.x, 0, -spot.z}, 180, &southGoal));
  }
  return sides;
}

Keepers BuildKeepers(Scene& scene, const MatchLinks& links) {
  links.core->keeperKits = kKeeperKits;
  return {&BuildKeeper(scene, names::kHomeKeeperObject, names::kHomeKeeperTag, -kKeeperLine, 0, links),
          &BuildKeeper(scene, names::kAwayKeeperObject, names::kAwayKeeperTag, kKeeperLine, 180, links)};
}

Goals BuildGoals(Scene& scene, const MatchLinks& links, const Keepers& keepers) {
  Goals goals;
  goals.away = &BuildGoal(scene, "GoalTriggerNorth", 1, links, keepers.away->gameObject());
  goals.home = &BuildGoal(scene, "GoalTriggerSouth", -1, links, keepers.home->gameObject());
  return goals;
}

}  // namespace game::matchpieces
