// Bullet's step on the bodies of a match, with the world set up as the game's physics world sets
// it up and with each of Bullet's cheaper settings in turn: the ground, boards, posts and nets as
// static boxes, ten field players as dynamic capsules without gravity whose code writes their
// place every step, two keepers as kinematic capsules, the ball as a bouncing sphere, and the
// trigger boxes of the goals, the camera zones and the keepers' dives.
//
//   bench/physics_bench                                  every setting
//   bench/physics_bench --benchmark_filter=Configured    the world as the game has it
//
// Counter: `manifolds`, the pairs touching after a step.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/CapsuleBoxContact.h"
#include "engine/physics/TriggerOverlap.h"
#include "game/scenes/MatchPieces.h"
#include "game/scenes/SceneKit.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kFieldPlayers = 10;
constexpr float kHalfWidth = game::scenekit::kPitchWidth / 2;
constexpr float kHalfLength = game::scenekit::kPitchLength / 2;

// Collision groups for the filtered variants (Bullet's own group and mask test).
constexpr int kGroundGroup = 1 << 6;
constexpr int kPlayerGroup = 1 << 7;

// The game's drag per second as Bullet's damping (the velocity keeps 1 / (1 + drag * dt) a step).
float Damping(float drag) { return 1 - std::pow(1 / (1 + drag * kStep), 1 / kStep); }

enum class Broadphase { Dbvt, DbvtDeferred, SweepAndPrune, Simple };

struct Settings {
  Broadphase broadphase = Broadphase::Dbvt;
  int solverIterations = 10;
  bool splitImpulse = true;
  bool groundPairs = true;  // false: the ground and the field players never pair
  bool ownContacts = true;  // the game's trigger and capsule-box tests in place of Bullet's
  bool gyroscopic = true;   // Bullet's implicit gyroscopic term on the bodies that turn (the ball)
};

std::unique_ptr<btBroadphaseInterface> MakeBroadphase(Broadphase kind) {
  const btVector3 lo(-kHalfWidth - 40, -10, -kHalfLength - 40), hi(kHalfWidth + 40, 40, kHalfLength + 40);
  switch (kind) {
    case Broadphase::SweepAndPrune: return std::make_unique<btAxisSweep3>(lo, hi, 256);
    case Broadphase::Simple: return std::make_unique<btSimpleBroadphase>(256);
    case Broadphase::DbvtDeferred: {
      // Moved proxies are paired once a step, together, instead of at each move.
      auto dbvt = std::make_unique<btDbvtBroadphase>();
      dbvt->m_deferedcollide = true;
      return dbvt;
    }
    case Broadphase::Dbvt: break;
  }
  return std::make_unique<btDbvtBroadphase>();
}

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = 256;
  info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
  return info;
}

// The pairs the game's world lets Bullet look at: a trigger with anything that moves, and a
// solid pair only when one side is dynamic. The group and mask test comes first.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
      return false;
    const auto& a = *static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(p1->m_clientObject);
    if (a.isStaticObject() && b.isStaticObject()) return false;
    const bool trigger = !a.hasContactResponse() || !b.hasContactResponse();
    return trigger || !a.isStaticOrKinematicObject() || !b.isStaticOrKinematicObject();
  }
};

// The match's bodies in one Bullet world, moved each step as the game moves them.
class MatchWorld {
 public:
  explicit MatchWorld(const Settings& s)
      : configuration_(PoolSizes()),
        dispatcher_(&configuration_),
        broadphase_(MakeBroadphase(s.broadphase)),
        world_(&dispatcher_, broadphase_.get(), &solver_, &configuration_),
        settings_(s) {
    if (s.ownContacts) {
      dispatcher_.setNearCallback(&engine::TriggerAwareNearCallback);
      capsuleBox_.Register(dispatcher_);
    }
    world_.setForceUpdateAllAabbs(false);
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
    btContactSolverInfo& info = world_.getSolverInfo();
    info.m_numIterations = s.solverIterations;
    info.m_splitImpulse = s.splitImpulse;
    BuildScenery();
    BuildPlayers();
    BuildBall();
    BuildTriggers();
  }

  ~MatchWorld() {
    for (int i = world_.getNumCollisionObjects() - 1; i >= 0; --i)
      world_.removeCollisionObject(world_.getCollisionObjectArray()[i]);
  }

  // Kept out of line so that a profile can count its instructions (callgrind --toggle-collect).
  [[gnu::noinline]] void Step() {
    t_ += kStep;
    MovePlayers();
    KickBallNowAndThen();
    world_.stepSimulation(kStep, 0, kStep);
  }

  int Manifolds() {
    int touching = 0;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i)
      touching += dispatcher_.getManifoldByIndexInternal(i)->getNumContacts() > 0;
    return touching;
  }

 private:
  btCollisionObject& AddStatic(btCollisionShape* shape, btVector3 at, bool trigger,
                               int group = btBroadphaseProxy::DefaultFilter) {
    auto& object = objects_.emplace_back(std::make_unique<btCollisionObject>());
    object->setCollisionShape(shape);
    object->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    object->setFriction(0.6f);
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                              (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    world_.addCollisionObject(object.get(), group, btBroadphaseProxy::AllFilter);
    object->forceActivationState(ISLAND_SLEEPING);  // a static collider rests until moved
    return *object;
  }

  btCollisionShape* Box(btVector3 size) {
    auto& shape = shapes_.emplace_back(std::make_unique<btBoxShape>(size / 2));
    shape->setMargin(std::min(0.04f, std::min({size.x(), size.y(), size.z()}) / 8));
    return shape.get();
  }

  void BuildScenery() {
    const int groundMask =
        settings_.groundPairs ? btBroadphaseProxy::AllFilter : btBroadphaseProxy::AllFilter & ~kPlayerGroup;
    btCollisionObject& ground =
        AddStatic(Box({2 * kHalfWidth + 30, 1, 2 * kHalfLength + 30}), {0, -0.5f, 0}, false, kGroundGroup);
    world_.removeCollisionObject(&ground);
    world_.addCollisionObject(&ground, kGroundGroup, groundMask);
    const float h = 12, x = kHalfWidth + 3, z = kHalfLength + 4;
    AddStatic(Box({1, h, 2 * z}), {x, h / 2, 0}, false);
    AddStatic(Box({1, h, 2 * z}), {-x, h / 2, 0}, false);
    AddStatic(Box({2 * x, h, 1}), {0, h / 2, z}, false);
    AddStatic(Box({2 * x, h, 1}), {0, h / 2, -z}, false);
    const float mouth = game::scenekit::kGoalWidth / 2, bar = game::scenekit::kGoalHeight;
    for (const float side : {1.0f, -1.0f}) {
      const float line = side * kHalfLength;
      for (const float post : {-mouth, mouth}) {
        AddStatic(Box({0.12f, bar, 0.12f}), {post, bar / 2, line}, false);
        AddStatic(Box({0.05f, bar, 1.5f}), {post, bar / 2, line + side * 0.75f}, false);
      }
      AddStatic(Box({2 * mouth, 0.12f, 0.12f}), {0, bar, line}, false);
      AddStatic(Box({2 * mouth, bar, 0.05f}), {0, bar / 2, line + side * 1.5f}, false);
      AddStatic(Box({2 * mouth, 0.05f, 1.5f}), {0, bar + 0.03f, line + side * 0.75f}, false);
    }
  }

  btRigidBody& AddBody(btCollisionShape* shape, float mass, btVector3 at, int group) {
    btVector3 inertia(0, 0, 0);
    if (mass > 0) shape->calculateLocalInertia(mass, inertia);
    auto& body = bodies_.emplace_back(std::make_unique<btRigidBody>(mass, nullptr, shape, inertia));
    body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    body->setFriction(0.5f);
    if (!settings_.gyroscopic) body->setFlags(body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    world_.addRigidBody(body.get(), group, btBroadphaseProxy::AllFilter);
    return *body;
  }

  void BuildPlayers() {
    const auto& field = game::matchpieces::kFieldPlayerBody;
    const auto& keeper = game::matchpieces::kKeeperBody;
    playerShape_ = std::make_unique<btCapsuleShape>(field.radius, field.height - 2 * field.radius);
    keeperShape_ = std::make_unique<btCapsuleShape>(keeper.radius, keeper.height - 2 * keeper.radius);
    const float lift = field.height / 2;
    for (int i = 0; i < kFieldPlayers; ++i) {
      btRigidBody& body = AddBody(playerShape_.get(), field.mass, Spot(i, 0) + btVector3(0, lift, 0), kPlayerGroup);
      body.setAngularFactor(0);
      body.setFlags(body.getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);  // as the game's world has it
      body.setGravity(btVector3(0, 0, 0));
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setDamping(Damping(8), 0);
      body.setActivationState(DISABLE_DEACTIVATION);
      players_.push_back(&body);
    }
    for (const float side : {1.0f, -1.0f}) {
      btRigidBody& body = AddBody(keeperShape_.get(), 0, {0, keeper.height / 2, side * (kHalfLength - 1)},
                                  btBroadphaseProxy::DefaultFilter);
      body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      body.setActivationState(DISABLE_DEACTIVATION);
      keepers_.push_back(&body);
    }
  }

  void BuildBall() {
    ballShape_ = std::make_unique<btSphereShape>(game::matchpieces::kBallRadius);
    ball_ = &AddBody(ballShape_.get(), 2.5f, {0, 1, 0}, btBroadphaseProxy::DefaultFilter);
    ball_->setRestitution(0.55f);
    ball_->setFriction(0.4f);
    ball_->setDamping(Damping(0.35f), Damping(0.6f));
    ball_->setCcdMotionThreshold(game::matchpieces::kBallRadius);
    ball_->setCcdSweptSphereRadius(game::matchpieces::kBallRadius * 0.9f);
  }

  void BuildTriggers() {
    for (const float side : {1.0f, -1.0f}) {
      AddStatic(Box({game::scenekit::kGoalWidth - 0.2f, game::scenekit::kGoalHeight, 1.3f}),
                {0, game::scenekit::kGoalHeight / 2, side * (kHalfLength + 0.75f)}, true);
      // The keeper's dive box rides with the keeper.
      dives_.push_back(&AddStatic(Box({6, 2.4f, 4}), {0, 1, side * (kHalfLength - 3.5f)}, true));
      dives_.back()->forceActivationState(DISABLE_DEACTIVATION);
    }
    AddStatic(Box({kHalfWidth - 3, 2, 2 * kHalfLength + 4}), {(-kHalfWidth - 9) / 2, 1, 0}, true);
    AddStatic(Box({kHalfWidth + 9, 2, 2 * kHalfLength + 4}), {(kHalfWidth - 3) / 2, 1, 0}, true);
  }

  // Players run their own loops over half the pitch, now and then through each other.
  static btVector3 Spot(int i, float t) {
    const float phase = static_cast<float>(i) * 0.63f;
    const float radius = 4 + static_cast<float>(i % 4) * 2;
    const btVector3 home((static_cast<float>(i % 5) - 2) * 7, 0, (i < kFieldPlayers / 2 ? -1.0f : 1.0f) * 10);
    return home + btVector3(std::cos(phase + t * 0.6f) * radius, 0, std::sin(phase + t * 0.5f) * radius);
  }

  void MovePlayers() {
    const float lift = game::matchpieces::kFieldPlayerBody.height / 2;
    for (int i = 0; i < kFieldPlayers; ++i) {
      btRigidBody& body = *players_[static_cast<size_t>(i)];
      // The game keeps each player at its height and writes its place on the pitch.
      btTransform pose = body.getWorldTransform();
      const btVector3 drift = pose.getOrigin() - (Spot(i, t_ - kStep) + btVector3(0, lift, 0));
      pose.setOrigin(Spot(i, t_) + btVector3(drift.x() * 0.5f, lift, drift.z() * 0.5f));
      body.setWorldTransform(pose);
      body.setInterpolationWorldTransform(pose);
    }
    for (size_t k = 0; k < keepers_.size(); ++k) {
      const float side = k == 0 ? 1.0f : -1.0f;
      const btVector3 at(std::sin(t_ * 0.8f) * 2.5f, game::matchpieces::kKeeperBody.height / 2,
                         side * (kHalfLength - 1));
      btTransform pose(btQuaternion::getIdentity(), at);
      keepers_[k]->setWorldTransform(pose);
      dives_[k]->setWorldTransform(btTransform(btQuaternion::getIdentity(), at + btVector3(0, 0, -side * 2.5f)));
    }
  }

  // Every two seconds the ball is struck toward a far spot: along the ground or lofted.
  void KickBallNowAndThen() {
    if (++steps_ % 100 != 0) return;
    const btVector3 at = ball_->getWorldTransform().getOrigin();
    const btVector3 target((steps_ / 100 % 3 - 1) * 12.0f, 0, (steps_ / 100 % 2 ? 1.0f : -1.0f) * 20);
    btVector3 v = (target - at);
    v.setY(0);
    v = v.normalized() * 14;
    v.setY(steps_ / 100 % 4 == 0 ? 6.0f : 0.0f);
    ball_->setLinearVelocity(v);
    ball_->activate(true);
  }

  PairFilter filter_;
  btDefaultCollisionConfiguration configuration_;
  btCollisionDispatcher dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  engine::CapsuleBoxContact capsuleBox_;
  Settings settings_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::unique_ptr<btCollisionShape> playerShape_, keeperShape_, ballShape_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
  std::vector<std::unique_ptr<btRigidBody>> bodies_;
  std::vector<btRigidBody*> players_, keepers_;
  std::vector<btCollisionObject*> dives_;
  btRigidBody* ball_ = nullptr;
  float t_ = 0;
  int steps_ = 0;
};

void PhysicsStep(benchmark::State& state, Settings settings) {
  MatchWorld world(settings);
  for (int i = 0; i < 200; ++i) world.Step();  // past the first pairs and the ball's first bounce
  long manifolds = 0;
  for (auto _ : state) {
    world.Step();
    manifolds += world.Manifolds();
  }
  state.counters["manifolds"] = benchmark::Counter(static_cast<double>(manifolds), benchmark::Counter::kAvgIterations);
}

Settings With(void (*change)(Settings&)) {
  Settings s;
  change(s);
  return s;
}

}  // namespace

BENCHMARK_CAPTURE(PhysicsStep, Configured, Settings{});
BENCHMARK_CAPTURE(PhysicsStep, BulletContacts, With([](Settings& s) { s.ownContacts = false; }));
BENCHMARK_CAPTURE(PhysicsStep, GroundPairsFiltered, With([](Settings& s) { s.groundPairs = false; }));
BENCHMARK_CAPTURE(PhysicsStep, Iterations4, With([](Settings& s) { s.solverIterations = 4; }));
BENCHMARK_CAPTURE(PhysicsStep, Iterations1, With([](Settings& s) { s.solverIterations = 1; }));
BENCHMARK_CAPTURE(PhysicsStep, NoSplitImpulse, With([](Settings& s) { s.splitImpulse = false; }));
BENCHMARK_CAPTURE(PhysicsStep, NoGyroscopicTerm, With([](Settings& s) { s.gyroscopic = false; }));
BENCHMARK_CAPTURE(PhysicsStep, SweepAndPrune, With([](Settings& s) { s.broadphase = Broadphase::SweepAndPrune; }));
BENCHMARK_CAPTURE(PhysicsStep, DeferredPairing, With([](Settings& s) { s.broadphase = Broadphase::DbvtDeferred; }));
BENCHMARK_CAPTURE(PhysicsStep, SimpleBroadphase, With([](Settings& s) { s.broadphase = Broadphase::Simple; }));
BENCHMARK_CAPTURE(PhysicsStep, FilteredIterations4, With([](Settings& s) {
                    s.groundPairs = false;
                    s.solverIterations = 4;
                  }));
BENCHMARK_CAPTURE(PhysicsStep, FilteredSweepAndPrune, With([](Settings& s) {
                    s.groundPairs = false;
                    s.broadphase = Broadphase::SweepAndPrune;
                  }));
BENCHMARK_CAPTURE(PhysicsStep, AllCheaper, With([](Settings& s) {
                    s.groundPairs = false;
                    s.solverIterations = 4;
                    s.splitImpulse = false;
                    s.gyroscopic = false;
                    s.broadphase = Broadphase::SweepAndPrune;
                  }));
