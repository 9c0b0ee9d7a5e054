#pragma once
// A small headless pitch for field-player tests: the match controller on "InGame", a ball with a
// body, an away keeper and players built on the humanoid rig with the real clips. The ball's,
// the controller's and the keeper's own rules are switched off, so a test drives their fields
// and sees only what the players do.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/ClipFile.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Ball.h"
#include "game/core/CoreGame.h"
#include "game/core/Names.h"
#include "game/players/GoalKeeper.h"
#include "game/players/Player.h"
#include "game/players/PlayerBars.h"

namespace player_test {

using engine::GameObject;
using engine::Vector3;
using game::Player;
using game::PlayerBars;
using State = game::Player_State;

inline constexpr float kFrame = 1.0f / 60;

inline const char* const kClipNames[] = {"rest", "tired",  "walk",   "running", "runtired", "pass",  "shoot",
                                         "shoot2", "tackle", "alert", "win",     "lose",     "retroceder_bucle",
                                         "start-run", "arranque_balon", "change-direction"};

struct PlayerScene {
  PlayerScene() {
    engine::Log::SetEnabled(false);
    engine::Time::timeScale = 1;
    for (const char* name : kClipNames) {
      clips[name] = engine::LoadAnimationClipFile(std::string(BRENVOLT_SOURCE_ASSETS) + "/Animations/" + name + ".clip");
    }
    inGame.AddComponent<game::CoreGame>().SetEnabled(false);
    core = inGame.GetComponent<game::CoreGame>();
    core->difficulty = game::CoreGame::LevelOfDifficulty::HARD;

    ballObject.SetTag(game::names::kBallTag);
    ballBody.useGravity = false;
    ballObject.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
    ball.SetEnabled(false);
    ballObject.transform().SetPosition({0, 0.2f, 60});

    keeperObject.SetTag(game::names::kAwayKeeperTag);
    keeper.SetEnabled(false);
    keeper.initial_Position = {0, 0, -40};
  }
  ~PlayerScene() { engine::Log::SetEnabled(true); }

  /// A field player of a side (game::names::kHomePlayerTag or game::names::kAwayPlayerTag) at a spot, facing +z turned
  /// by yaw degrees.
  Player& Add(const std::string& tag, Vector3 at, float yaw = 0) {
    GameObject& o = engine.scene().CreateGameObject(tag + std::to_string(++count));
    o.SetTag(tag);
    o.transform().SetPosition(at);
    o.transform().SetEulerAngles({0, yaw, 0});
    engine::BuildHumanoidRig(o);
    auto& animation = o.AddComponent<engine::Animation>();
    animation.playAutomatically = false;
    for (const auto& [name, clip] : clips) animation.AddClip(clip);
    auto& capsule = o.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.4f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    return o.AddComponent<Player>();
  }
  Player& Home(Vector3 at, float yaw = 0) { return Add(game::names::kHomePlayerTag, at, yaw); }
  Player& Away(Vector3 at, float yaw = 0) { return Add(game::names::kAwayPlayerTag, at, yaw); }

  /// Runs the first frame, so every player has been set up, with each player parked in `park`.
  /// Players start unselectable for a second; here they can be selected from the start.
  void Begin(State park = State::CELEBRATION) {
    for (Player* p : engine.scene().FindObjectsOfType<Player>()) p->state = park;
    Step();
    for (Player* p : engine.scene().FindObjectsOfType<Player>()) {
      p->timeToBeSelectable = -1;
      p->temporallyUnselectable = false;
    }
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(kFrame);
  }
  /// Frames until the predicate holds, or -1 after maxFrames.
  template <class F>
  int FramesUntil(F&& done, int maxFrames) {
    for (int i = 1; i <= maxFrames; ++i) {
      Step();
      if (done()) return i;
    }
    return -1;
  }

  void PutBall(Vector3 at) {
    ballObject.transform().SetPosition(at);
    ballBody.SetVelocity({0, 0, 0});
  }
  /// The ball at a player's feet, owned by it.
  void GiveBall(Player& p) {
    PutBall(p.transform().position() + p.transform().forward() * 0.8f + Vector3(0, 0.2f, 0));
    ball.owner = &p.gameObject();
  }
  /// Makes the player the human's one, with the stick and buttons at rest.
  void Control(Player& p) {
    ball.inputPlayer = &p.gameObject();
    p.state = State::CONTROLLING;
  }
  static engine::Animation& Anim(Player& p) { return *p.gameObject().GetComponent<engine::Animation>(); }

  engine::Engine engine{engine::EngineOptions{kFrame, 7}};
  std::map<std::string, std::shared_ptr<engine::AnimationClip>> clips;
  GameObject& inGame = engine.scene().CreateGameObject(game::names::kInGameObject);
  game::CoreGame* core = nullptr;
  GameObject& ballObject = engine.scene().CreateGameObject(game::names::kBallObject);
  engine::Rigidbody& ballBody = ballObject.AddComponent<engine::Rigidbody>();
  game::Ball& ball = ballObject.AddComponent<game::Ball>();
  GameObject& keeperObject = engine.scene().CreateGameObject(game::names::kAwayKeeperObject);
  game::GoalKeeper& keeper = keeperObject.AddComponent<game::GoalKeeper>();
  int count = 0;
};

/// A contact report as the physics world gives it, for driving the contact rules directly.
inline engine::Collision ContactWith(GameObject& other, Vector3 point = {0, 0, 0}, Vector3 normal = {0, 0, 0}) {
  engine::Collision c;
  c.gameObject = &other;
  c.collider = other.GetComponent<engine::Collider>();
  c.contacts.push_back({point, normal, 0});
  return c;
}

}  // namespace player_test
