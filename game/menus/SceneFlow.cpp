/*
 * Passes scene loads to the scene manager, at once or after a wait, and resets the time scale.
 */
#include "game/menus/SceneFlow.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace game::flow {

// The name is taken by value because the coroutine outlives the caller's string while it waits.
engine::Routine LoadSceneAfter(std::string name, float seconds) {
  co_await engine::Wait(seconds);
  LoadScene(name);
}

void LoadScene(const std::string& name) { engine::Engine::Get().sceneManager().LoadScene(name); }

void ResumeTime() { engine::Time::timeScale = 1; }

}  // namespace game::flow
