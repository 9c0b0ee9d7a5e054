/*
 * At start, compares the stored team name with each shield texture's own name and shows the match;
 * empty slots are skipped, and no stored name leaves the sprite alone.
 */
#include "game/match/AskLocalShield.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/store/Store.h"

namespace game {

void AskLocalShield::Start() {
  const std::string team = engine::Store::GetString(storeKey_);
  auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
  if (team.empty() || !renderer) return;
  for (const auto& shield : shields) {
    if (shield && shield->name() == team) renderer->sprite = shield;
  }
}

}  // namespace game
