/*
 * At start, looks up the stored team name among the shields and puts the matching sprite on the
 * image; without a stored name or an image nothing changes.
 */
#include "game/core/AskLocalShield.h"

#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"

namespace game {

void AskLocalShield::Start() {
  const std::string team = engine::Store::GetString(storeKey_);
  auto* image = gameObject().GetComponent<engine::Image>();
  if (team.empty() || !image) return;
  for (const TeamShield& shield : shields) {
    if (shield.name == team) image->texture = shield.sprite;
  }
}

}  // namespace game
