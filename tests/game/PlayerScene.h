#pragma once
// A small headless pitch for field-player tests, from the match scene's own pieces: the ground and
// boards, the match controller on "InGame", the ball, the away keeper and the field players. The
// ball's, the controller's and the keeper's own rules are switched off, so a test drives their
// fields and sees only what the players do.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/players/GoalKeeper.h"
#include "game/players/Player.h"
#include "game/players/PlayerBars.h"
#include "game/scenes/MatchPieces.h"
#include "game/shared/Names.h"

namespace player_test {

using engine::GameObject;
using engine::Vector3;
using game::Player;
using game::PlayerBars;
using game::matchpieces::kBallRadius;
using State = game::Player_State;

inline constexpr float kFrame = 1.0f / 60;
inline constexpr float kPlayerRadius = game::matchpieces::kFieldPlayerBody.radius;
/// Where the ball waits while a test has no use for it: on the grass far up the pitch, ahead of
/// players facing +z.
inline constexpr Vector3 kBallParking{0, kBallRadius, 26};

/// The source tree's assets and a quiet log for as long as a scene lives.
struct QuietSourceAssets {
  QuietSourceAssets() {
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(BRENVOLT_SOURCE_ASSETS);
  }
  ~QuietSourceAssets() {
    engine::Resources::SetRoot("");
    engine::Log::SetEnabled(true);
  }
};

struct PlayerScene {
  PlayerScene() {
    engine::Time::timeScale = 1;
    game::matchpieces::BuildScenery(engine.scene());
    core->SetEnabled(false);
    core->difficulty = game::CoreGame::LevelOfDifficulty::HARD;

    ball.SetEnabled(false);
    ballObject.transform().SetPosition(kBallParking);
    keeper.SetEnabled(false);
    keeper.initial_Position = keeper.transform().position();
  }
  /// A field player of a side (game::names::kHomePlayerTag or game::names::kAwayPlayerTag) at a spot, facing +z turned
  /// by yaw degrees.
  Player& Add(const std::string& tag, Vector3 at, float yaw = 0) {
    return game::matchpieces::BuildFieldPlayer(engine.scene(), tag + std::to_string(++count), tag, at, yaw, nullptr);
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
    PutBall(p.transform().position() + p.transform().forward() * 0.8f + Vector3(0, kBallRadius, 0));
    ball.owner = &p.gameObject();
  }
  /// Makes the player the human's one, with the stick and buttons at rest.
  void Control(Player& p) {
    ball.inputPlayer = &p.gameObject();
    p.state = State::CONTROLLING;
  }
  static engine::Animation& Anim(Player& p) { return *p.gameObject().GetComponent<engine::Animation>(); }

  QuietSourceAssets assets;
  engine::Engine engine{engine::EngineOptions{kFrame, 7}};
  GameObject& inGame = engine.scene().CreateGameObject(game::names::kInGameObject);
  game::CoreGame* core = &inGame.AddComponent<game::CoreGame>();
  game::Ball& ball = game::matchpieces::BuildBall(engine.scene());
  GameObject& ballObject = ball.gameObject();
  engine::Rigidbody& ballBody = *ballObject.GetComponent<engine::Rigidbody>();
  game::GoalKeeper& keeper =
      game::matchpieces::BuildKeeper(engine.scene(), game::names::kAwayKeeperObject, game::names::kAwayKeeperTag,
                                     game::matchpieces::kKeeperLine, 180, {core, &ball, nullptr});
  GameObject& keeperObject = keeper.gameObject();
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
