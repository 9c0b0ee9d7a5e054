/*
 * Derives a control's look from its two flags; not being interactable wins over being pressed.
 */
#include "engine/ui/Selectable.h"

namespace engine {

Color Selectable::LookTint() const {
  if (!interactable) return {0.62f, 0.62f, 0.66f, 0.55f};
  if (pressed_) return {0.78f, 0.78f, 0.78f, 1};
  return Color::White();
}

float Selectable::LookScale() const { return interactable && pressed_ ? 0.95f : 1.0f; }

}  // namespace engine
