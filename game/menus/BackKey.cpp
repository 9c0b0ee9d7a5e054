/*
 * Turns one back press into at most one button click: the first active panel in the list takes it,
 * and the screen's own button is tried only when no listed panel is active.
 */
#include "game/menus/BackKey.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasSystem.h"

namespace game {

void BackKey::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::Back)) return;
  for (const Panel& open : panels) {
    if (!open.panel || !open.panel->activeInHierarchy()) continue;
    Press(open.closeButton);
    return;
  }
  if (!backButton.empty()) Press(backButton);
}

void BackKey::Press(const std::string& button) {
  engine::Engine* engine = engine::Engine::Current();
  if (auto* ui = engine ? engine->GetSystem<engine::CanvasSystem>() : nullptr) ui->ClickByName(button);
}

}  // namespace game
