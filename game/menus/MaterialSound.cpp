/*
 * Plays one source's clip for collisions that pass a tag test and a speed test.
 */
#include "game/menus/MaterialSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "game/shared/Names.h"

namespace game {

void MaterialSound::Start() { Require("MaterialSound", {{"source", source}}); }

void MaterialSound::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || collision.gameObject->tag() != names::kBallTag) return;
  // A speed exactly at the limit stays silent, and a glancing hit counts like a head-on one.
  if (glm::length(collision.relativeVelocity) <= kMinSpeed) return;
  source->clip = clip;
  source->Play();
}

}  // namespace game
