#include "game/training/Training_Mode_Player_Activation.h"

#include "engine/core/GameObject.h"
#include "game/shared/PlayerChoice.h"

namespace game {

void Training_Mode_Player_Activation::Awake() { DefineOperation("Activate", [this] { Activate(); }); }

void Training_Mode_Player_Activation::Start() { Invoke("Activate", kDelay); }

int Training_Mode_Player_Activation::PlayersOf(int exercise) {
  if (exercise < 1 || exercise > 5) return 0;
  return exercise == 2 ? 2 : 1;
}

void Training_Mode_Player_Activation::Activate() {
  const int kept = PlayersOf(PlayerChoice::Selected_Level_No);
  if (kept == 0) return;
  const std::vector<engine::Transform*> children = transform().children();
  for (size_t i = 0; i < children.size(); ++i) children[i]->gameObject().SetActive(static_cast<int>(i) < kept);
}

}  // namespace game
