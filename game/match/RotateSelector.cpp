#include "game/match/RotateSelector.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"

namespace game {

void RotateSelector::Start() { coreGame = scene().FindObjectOfType<CoreGame>(); }

void RotateSelector::Update() {
  // Only seen: nothing in play reads the marker's turn, so a run that draws nothing skips it.
  if (!engine::Engine::ComputesUnseen()) return;
  const Ball* ball = Ball::Instance;
  if (!ball || !coreGame) return;
  if (ball->fHorizontal == 0 && ball->fVertical == 0) return;  // keeps its last heading
  const engine::Transform& view = coreGame->transform();
  engine::Vector3 aim = transform().position() + view.right() * ball->fHorizontal + view.forward() * ball->fVertical;
  aim.y = transform().position().y;
  transform().LookAt(aim, engine::kVectorUp);
  // The marker's mesh lies flat: tip it onto the ground and point its arrow along the stick.
  transform().Rotate(engine::Vector3(90, 180, 0), engine::Space::Self);
}

}  // namespace game
