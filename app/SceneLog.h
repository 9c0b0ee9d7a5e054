#pragma once
// Notes every scene as it loads, with the unscaled and the game seconds at that moment, for the
// run's report ("scenes") and for tests that time the way from one screen to the next.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"

namespace app {

class SceneLog : public engine::EngineSystem {
 public:
  struct Entry {
    std::string name;
    double seconds;      ///< unscaled seconds since start
    double gameSeconds;  ///< scaled seconds since start
  };

  void SceneLoaded(engine::Scene& scene) override;

  const std::vector<Entry>& entries() const { return entries_; }
  /// The report's "scenes": [{"name", "seconds", "game_seconds"}, ...] in load order.
  engine::Json ToJson() const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace app
