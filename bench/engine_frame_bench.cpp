// Cost of one engine frame of a scene the size of a match: the ball, twelve players whose code
// writes their transforms every frame, the scenery, four triggers and twelve animated skeletons
// running and resting in turn with cross-fades.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/ClipFile.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vector3;

constexpr float kHalfWidth = 22.5f;
constexpr float kHalfLength = 35;
constexpr int kPlayers = 12;
constexpr int kRunFrames = 6000;

std::shared_ptr<engine::AnimationClip> LoadClip(const std::string& name) {
  auto clip = engine::LoadAnimationClipFile(std::string(BRENVOLT_SOURCE_ASSETS) + "/Animations/" + name + ".clip");
  if (!clip) {
    std::fprintf(stderr, "cannot load the clip %s\n", name.c_str());
    std::abort();
  }
  return clip;
}

// Runs round a circle of the pitch and stands still in turn, as the game's players do, writing
// the transform every frame and cross-fading between "running" and "rest" at each change.
class Runner : public engine::Component {
 public:
  Vector3 centre{0};
  float radius = 5;
  float angle = 0;         // radians round the circle
  float runSpeed = 6;      // units per second
  float switchEvery = 3;   // seconds between running and resting
  float untilSwitch = 0;   // seconds left of the current stretch
  bool running = true;

  void Start() override {
    animation_ = gameObject().GetComponent<engine::Animation>();
    animation_->Play(running ? "running" : "rest");
  }

  void Update() override {
    const float dt = engine::Time::deltaTime;
    untilSwitch -= dt;
    if (untilSwitch <= 0) {
      untilSwitch += switchEvery;
      running = !running;
      animation_->CrossFade(running ? "running" : "rest", 0.25f);
    }
    if (running) angle += runSpeed / radius * dt;
    const Vector3 spot = centre + radius * Vector3(std::sin(angle), 0, std::cos(angle));
    const float heading = angle * 57.29578f + 90;  // along the circle
    transform().SetPositionAndRotation(spot, engine::AngleAxis(heading, engine::kVectorUp));
  }

 private:
  engine::Animation* animation_ = nullptr;
};

// Sends the ball off in a new direction every couple of seconds, like passes and shots.
class Kicker : public engine::Component {
 public:
  void Update() override {
    untilKick_ -= engine::Time::deltaTime;
    if (untilKick_ > 0) return;
    untilKick_ += 2;
    ++kicks_;
    const float a = static_cast<float>(kicks_) * 2.4f;
    gameObject().GetComponent<engine::Rigidbody>()->SetVelocity({9 * std::sin(a), 2, 9 * std::cos(a)});
  }

 private:
  float untilKick_ = 0.5f;
  int kicks_ = 0;
};

void StaticBox(engine::Scene& scene, const std::string& name, Vector3 centre, Vector3 size, bool trigger = false) {
  engine::GameObject& box = scene.CreateGameObject(name);
  box.transform().SetPosition(centre);
  auto& collider = box.AddComponent<engine::BoxCollider>();
  collider.SetSize(size);
  collider.SetTrigger(trigger);
}

void BuildScenery(engine::Scene& scene) {
  StaticBox(scene, "Ground", {0, -0.5f, 0}, {2 * kHalfWidth + 30, 1, 2 * kHalfLength + 30});
  const float boardX = kHalfWidth + 2.5f, boardZ = kHalfLength + 3.5f;
  StaticBox(scene, "BoardEast", {boardX + 0.5f, 0.75f, 0}, {1, 1.5f, 2 * boardZ});
  StaticBox(scene, "BoardWest", {-boardX - 0.5f, 0.75f, 0}, {1, 1.5f, 2 * boardZ});
  StaticBox(scene, "BoardNorth", {0, 0.75f, boardZ + 0.5f}, {2 * boardX, 1.5f, 1});
  StaticBox(scene, "BoardSouth", {0, 0.75f, -boardZ - 0.5f}, {2 * boardX, 1.5f, 1});
  for (const float side : {1.0f, -1.0f}) {
    StaticBox(scene, "Crossbar", {0, 2, side * kHalfLength}, {4.88f, 0.12f, 0.12f});
  }
  StaticBox(scene, "BackNetNorth", {0, 1, kHalfLength + 1.5f}, {4.88f, 2, 0.05f});
  // Triggers: both goal mouths and the two camera zones.
  for (const float side : {1.0f, -1.0f}) StaticBox(scene, "Goal", {0, 1, side * (kHalfLength + 0.75f)}, {4.8f, 2, 1.3f}, true);
  StaticBox(scene, "CameraZone left", {(-kHalfWidth - 3 - 6) / 2, 1, 0}, {kHalfWidth + 3 - 6, 2, 2 * kHalfLength + 4}, true);
  StaticBox(scene, "CameraZone center", {(kHalfWidth + 3 - 6) / 2, 1, 0}, {kHalfWidth + 3 + 6, 2, 2 * kHalfLength + 4}, true);
}

void BuildBall(engine::Scene& scene) {
  engine::GameObject& ball = scene.CreateGameObject("Ball");
  ball.transform().SetPosition({0, 0.16f, 0});
  auto& body = ball.AddComponent<engine::Rigidbody>();
  body.SetMass(0.45f);
  body.SetDrag(0.35f);
  body.SetAngularDrag(0.6f);
  auto& sphere = ball.AddComponent<engine::SphereCollider>();
  sphere.SetRadius(0.16f);
  sphere.SetBounciness(0.55f);
  sphere.SetFriction(0.4f);
  ball.AddComponent<Kicker>();
}

void BuildPlayers(engine::Scene& scene) {
  auto running = LoadClip("running");
  auto rest = LoadClip("rest");
  for (int i = 0; i < kPlayers; ++i) {
    engine::GameObject& player = scene.CreateGameObject("Player" + std::to_string(i));
    engine::BuildHumanoidRig(player);
    auto& animation = player.AddComponent<engine::Animation>();
    animation.AddClip(running);
    animation.AddClip(rest);
    animation.playAutomatically = false;
    auto& capsule = player.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.35f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0, 0.9f, 0});
    auto& body = player.AddComponent<engine::Rigidbody>();
    body.SetMass(70);
    body.SetUseGravity(false);
    body.SetFreezeRotation(true);
    body.SetDrag(8);
    auto& runner = player.AddComponent<Runner>();
    const float column = static_cast<float>(i % 4) - 1.5f, row = static_cast<float>(i / 4) - 1;
    runner.centre = {column * 10, 0, row * 20};
    runner.radius = 3 + static_cast<float>(i % 3);
    runner.angle = static_cast<float>(i);
    runner.running = i % 3 != 0;
    runner.untilSwitch = 1 + 0.4f * static_cast<float>(i);  // the changes spread over the frames
  }
}

void BuildMatch(engine::Scene& scene) {
  BuildScenery(scene);
  BuildBall(scene);
  BuildPlayers(scene);
}

// One frame at 1/60 s, after a second of play has settled the contacts.
void EngineFrame(benchmark::State& state) {
  engine::Engine e;
  BuildMatch(e.scene());
  for (int i = 0; i < 60; ++i) e.Step();
  for (auto _ : state) e.Step();
}
BENCHMARK(EngineFrame);

// A headless run of 6,000 frames (100 s of play); the counter "run_s" is a run's seconds, on average.
void HeadlessRun(benchmark::State& state) {
  double total = 0;
  for (auto _ : state) {
    engine::Engine e;
    BuildMatch(e.scene());
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRunFrames; ++i) e.Step();
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count());
    total += elapsed.count();
  }
  state.counters["run_s"] = benchmark::Counter(total, benchmark::Counter::kAvgIterations);
}
BENCHMARK(HeadlessRun)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
