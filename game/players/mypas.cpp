/*
 * Writes the entering home player's object into the ball's owner field; only entry triggers this,
 * so standing inside when the ball comes free changes nothing.
 */
#include "game/players/mypas.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/match/Ball.h"
#include "game/shared/Names.h"

namespace game {

void mypas::OnTriggerEnter(engine::Collider& other) {
  if (!ball || !other.gameObject().CompareTag(names::kHomePlayerTag)) return;
  game::Ball* component = ball->GetComponent<game::Ball>();
  if (component && !component->owner) component->owner = &other.gameObject();
}

}  // namespace game
