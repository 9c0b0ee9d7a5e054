#pragma once
// The pieces the match scene is built from: the ground, boards and goal frames, the ball, the
// field players and keepers with their bodies, and the goal triggers, each with the sizes, masses
// and drag of the shipped match. Game tests build their scenes from the same pieces, so a test of
// a player is a test of the player the game ships.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/scenes/SceneKit.h"

namespace engine {
class AudioClip;
class AudioSource;
class Transform;
}  // namespace engine

namespace game {
class Ball;
class CoreGame;
class Goal;
class GoalKeeper;
class Player;
}  // namespace game

namespace game::matchpieces {

inline constexpr float kHalfLength = scenekit::kPitchLength / 2;
inline constexpr float kHalfWidth = scenekit::kPitchWidth / 2;
inline constexpr float kBallRadius = 0.16f;
/// How far from the centre spot each keeper stands, on its own half: close to its line, so that
/// a shot lifted over it still dips under the bar.
inline constexpr float kKeeperLine = kHalfLength - 0.7f;

/// Start spots of the five field players of the home side, attacking +z; the away side mirrors
/// them. Team files list defenders first, then middlers, then strikers.
inline constexpr std::array<engine::Vector3, 5> kHomeSpots = {
    {{-6.5f, 0, -17.5f}, {6.5f, 0, -17.5f}, {-9, 0, -8}, {9, 0, -8}, {0, 0, -3}}};

/// The capsule and mass of an actor's body.
struct ActorBody {
  float radius;
  float height;
  float mass;
};
inline constexpr ActorBody kFieldPlayerBody{0.35f, 1.8f, 70};
inline constexpr ActorBody kKeeperBody{0.4f, 1.85f, 80};

/// The kits a keeper may wear, in order of preference: bright colours that no shipped team plays
/// in and that stand out on the grass. The match controller gives each keeper the first that
/// clashes with neither team's kit nor the other keeper's.
extern const std::vector<scenekit::Kit> kKeeperKits;

/// What a keeper and a goal look up during play.
struct MatchLinks {
  CoreGame* core = nullptr;
  game::Ball* ball = nullptr;
  engine::Transform* centre = nullptr;
};

/// A clip of the game's sounds folder by name.
std::shared_ptr<engine::AudioClip> Sound(const std::string& name);
/// An audio source holding a clip of the sounds folder (none for an empty name).
engine::AudioSource& AddSound(engine::GameObject& object, const std::string& clip, bool loop = false,
                              bool playOnAwake = false);

/// The ground, the boards around the pitch, and the frames and nets of both goals.
void BuildScenery(engine::Scene& scene);

/// The ball at the centre spot: its body, collider, kick sound, looks and Ball component.
game::Ball& BuildBall(engine::Scene& scene);

/// A player or keeper model standing on the grass with its capsule, an upright body that code
/// moves, and an audio source. A keeper's body is kinematic.
engine::GameObject& CreateActor(engine::Scene& scene, const std::string& name, const std::string& tag, bool goalkeeper,
                                engine::Vector3 spot, float yaw);

/// A field player of the side the tag names, attacking the goal at attackedGoal.
Player& BuildFieldPlayer(engine::Scene& scene, const std::string& name, const std::string& tag, engine::Vector3 spot,
                         float yaw, engine::Transform* attackedGoal);

/// A keeper on its line at z with its dive trigger and the leash area in front of it.
GoalKeeper& BuildKeeper(engine::Scene& scene, const std::string& name, const std::string& tag, float z, float yaw,
                        const MatchLinks& links);

/// The trigger filling the goal mouth at the end of the pitch the side gives (+1 north, -1
/// south), turned so that a ball going in moves along its local -z; keeper defends it.
Goal& BuildGoal(engine::Scene& scene, const std::string& name, float side, const MatchLinks& links,
                engine::GameObject& keeper);

/// The field players of both sides on their start spots ("Home1".."Home5" attacking the north
/// goal, "Away1".."Away5" facing them), the first `perSide` of each side.
struct FieldPlayers {
  std::vector<Player*> home, away;
};
FieldPlayers BuildFieldPlayers(engine::Scene& scene, engine::Transform& northGoal, engine::Transform& southGoal,
                               size_t perSide = kHomeSpots.size());

/// Both keepers on their lines: the home one before the south goal, the away one before the north;
/// the controller gets the kits they may wear.
struct Keepers {
  GoalKeeper* home = nullptr;
  GoalKeeper* away = nullptr;
};
Keepers BuildKeepers(engine::Scene& scene, const MatchLinks& links);

/// Both goal triggers: the home one (south, where the away side scores) and the away one.
struct Goals {
  Goal* home = nullptr;
  Goal* away = nullptr;
};
Goals BuildGoals(engine::Scene& scene, const MatchLinks& links, const Keepers& keepers);

}  // namespace game::matchpieces
