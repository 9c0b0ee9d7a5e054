/*
 * Passes a click on to onClick, together with the control's scene.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnClick() { onClick.Invoke(scene()); }

}  // namespace engine
