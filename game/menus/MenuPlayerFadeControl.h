#pragma once
// A menu decoration: a player model that shows the next team's kit every five seconds. A second
// model walks in from behind wearing the new kit and fades in while the front one fades out; then
// the front one takes the kit and fades back in.
#include <array>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace game {

class MenuPlayerFadeControl : public engine::Component {
 public:
  /// The cycle length, seconds of game time.
  static constexpr float periodTimeFade = 5.0f;

  /// The second model, the one that walks in.
  engine::GameObject* backGuy = nullptr;
  /// Seconds into the current cycle.
  float timeToFade = 0;
  /// Kit and skin materials: the first and second materials of each model's skinned renderer.
  std::shared_ptr<engine::Material> matTraje, matCarne, matTrajeBack, matCarneBack;
  float alpha = 1;
  std::array<const char*, 8> teamNames = {"Argentina", "EEUU",  "England", "France",
                                          "Germany",   "Italy", "Spain",   "Brazil"};
  /// The team whose kit comes next.
  int indexTeam = 1;
  bool onlyOneTick = true;

  void Start() override;
  void Update() override;

 private:
  void PlaceBackGuy();
  std::shared_ptr<engine::Material> MaterialOf(engine::GameObject& model, size_t slot);
};

}  // namespace game
