// Cost of one animation frame for a full match: 12 humanoids playing clips that key every bone,
// alone or two at once as during a cross-fade between walking and running.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationWorld.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/Engine.h"

namespace {

// A loop keying every bone's rotation (and the hips' position) nine times, like a run cycle.
std::shared_ptr<engine::AnimationClip> Cycle(const std::string& name, float length, float amplitude) {
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->wrapMode = engine::WrapMode::Loop;
  for (const engine::HumanoidBone& bone : engine::kHumanoidBones) {
    engine::BoneTrack track;
    track.bone = std::string(bone.name);
    for (int k = 0; k <= 8; ++k) {
      const float phase = 6.2831853f * static_cast<float>(k) / 8;
      track.rotationTimes.push_back(length * static_cast<float>(k) / 8);
      track.rotations.push_back(engine::EulerToQuaternion({amplitude * std::sin(phase), 0, 0}));
      if (bone.parent.empty()) {
        track.positionTimes.push_back(track.rotationTimes.back());
        track.positions.push_back(bone.restOffset + engine::Vector3(0, 0.04f * std::cos(2 * phase), 0));
      }
    }
    clip->tracks.push_back(std::move(track));
  }
  return clip;
}

void AnimateTwelveSkeletons(benchmark::State& state) {
  engine::Engine e;
  engine::Scene& scene = e.scene();
  auto walk = Cycle("walk", 1.0f, 20);
  auto running = Cycle("running", 0.6f, 40);
  for (int i = 0; i < 12; ++i) {
    engine::GameObject& model = scene.CreateGameObject("Player" + std::to_string(i));
    engine::BuildHumanoidRig(model);
    auto& animation = model.AddComponent<engine::Animation>();
    animation.AddClip(walk);
    animation.AddClip(running);
    animation.Play("walk");
    if (state.range(0) == 2) animation.CrossFade("running", 1e6f);  // both clips weigh in for the whole run
  }
  auto& world = scene.Extension<engine::AnimationWorld>();
  for (auto _ : state) world.Animate(1.0f / 60);
}
/// Argument: clips blended per skeleton (1 while playing, 2 during a cross-fade).
BENCHMARK(AnimateTwelveSkeletons)->Arg(1)->Arg(2);

}  // namespace
