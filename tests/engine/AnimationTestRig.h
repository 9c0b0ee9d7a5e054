#pragma once
// A headless humanoid with an Animation and a component that records the clip events it receives.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace animation_test {

class EventRecorder : public engine::Component {
 public:
  void Listen(const std::string& operation) {
    DefineOperation(operation, [this, operation] { ++calls[operation]; });
  }
  std::map<std::string, int> calls;
};

struct Rig {
  Rig() {
    engine::Log::SetEnabled(false);
    engine::BuildHumanoidRig(model);
    animation.playAutomatically = false;
  }
  ~Rig() {
    engine::Time::timeScale = 1;
    engine::Log::SetEnabled(true);
  }
  /// Runs whole frames of the given unscaled length for about `seconds`.
  void Run(float seconds, float frame = 1.0f / 16) {
    for (float t = 0; t < seconds - 1e-4f; t += frame) engine.Step(frame);
  }
  engine::Transform& Bone(const char* name) { return *model.transform().FindDeep(name); }

  engine::Engine engine;
  engine::GameObject& model = engine.scene().CreateGameObject("Model");
  engine::Animation& animation = model.AddComponent<engine::Animation>();
  EventRecorder& recorder = model.AddComponent<EventRecorder>();
};

/// Degrees between two rotations.
inline float DegreesBetween(engine::Quaternion a, engine::Quaternion b) {
  const float d = std::abs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return glm::degrees(2 * std::acos(std::min(d, 1.0f)));
}

}  // namespace animation_test
