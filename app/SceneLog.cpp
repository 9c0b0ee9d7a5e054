/*
 * Appends an entry at each scene load, so a scene loaded twice is listed twice, and builds the
 * JSON from them on request.
 */
#include "app/SceneLog.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace app {

void SceneLog::SceneLoaded(engine::Scene& scene) {
  entries_.push_back({scene.name(), engine::Time::unscaledTime, engine::Time::time});
}

engine::Json SceneLog::ToJson() const {
  engine::Json scenes = engine::Json::MakeArray();
  for (const Entry& e : entries_) {
    engine::Json entry = engine::Json::MakeObject();
    // Rounding happens only here; entries() keeps the full values.
    entry.Set("name", e.name).Set("seconds", engine::Rounded(e.seconds, 3)).Set("game_seconds", engine::Rounded(e.gameSeconds, 3));
    scenes.Push(std::move(entry));
  }
  return scenes;
}

}  // namespace app
