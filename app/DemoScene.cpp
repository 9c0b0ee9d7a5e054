/*
 * Registers a scene with one object that turns about the world's y axis. The registered builder
 * creates the object and adds a component, which then runs itself: Start begins a coroutine and
 * Update turns the object.
 */
#include "app/DemoScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace app {
namespace {

// Spins and bobs its object, and says so once a second of game time.
class Spinner : public engine::Component {
 public:
  void Start() override { StartRoutine(Announce()); }
  // Scaled by the frame's time, so a frame of 1/60 s turns it by 1.5 and a second by 90 at any
  // frame rate.
  void Update() override { transform().Rotate({0, 90 * engine::Time::deltaTime, 0}, engine::Space::World); }

 private:
  engine::Routine Announce() {
    // The loop never ends by itself; each co_await suspends it, so it does not hold up the frame.
    for (int second = 1;; ++second) {
      co_await engine::Wait(1);
      engine::Log::Info("Demo: ", gameObject().name(), " has turned for ", second, " s");
    }
  }
};

}  // namespace

void RegisterDemoScene() {
  engine::SceneManager::Register(kDemoScene, [](engine::Scene& scene) {
    engine::GameObject& spinner = scene.CreateGameObject("Spinner");
    spinner.transform().SetPosition({engine::Random::Range(-1, 1), 1, 0});
    spinner.AddComponent<Spinner>();
  });
}

}  // namespace app
