#pragma once
// A menu decoration: a player model that shows the next team's kit every five seconds. It fades
// out fully, changes kit while unseen and fades back in, so the screen never shows two players
// melting into each other, only one player changing kit.
#include <array>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
class Text;
}  // namespace engine

namespace game {

class MenuPlayerFadeControl : public engine::Component {
 public:
  /// The cycle length, seconds of game time.
  static constexpr float periodTimeFade = 5.0f;

  /// Seconds into the current cycle.
  float timeToFade = 0;
  /// Kit and skin materials: the first and second materials of the model's skinned renderer.
  std::shared_ptr<engine::Material> matTraje, matCarne;
  float alpha = 1;
  std::array<const char*, 8> teamNames = {"Argentina", "EEUU",  "England", "France",
                                          "Germany",   "Italy", "Spain",   "Brazil"};
  /// The team whose kit comes next.
  int indexTeam = 1;
  /// True until the kit of this cycle has been put on.
  bool onlyOneTick = true;
  /// Optional: the caption that names the team whose kit is worn.
  engine::Text* teamName = nullptr;

  void Start() override;
  void Update() override;

 private:
  void SetAlpha(float value);
};

}  // namespace game
