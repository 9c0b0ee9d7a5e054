/*
 * Works out how many pixels a canvas unit takes, and keeps the canvas in its scene's CanvasList
 * while it is enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/PortableMath.h"
#include "engine/ui/CanvasList.h"

namespace engine {

float Canvas::ScaleFor(Vector2 screenSize) const {
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1;
  // The cache's initial zero reference cannot match, since the guard above has already returned
  // for such sizes.
  if (SameBits(scaled_.screen, screenSize) && SameBits(scaled_.reference, referenceResolution) &&
      SameBits(scaled_.match, matchWidthOrHeight))
    return scaled_.scale;
  const float byWidth = Log2(screenSize.x / referenceResolution.x);
  const float byHeight = Log2(screenSize.y / referenceResolution.y);
  const float match = Clamp01(matchWidthOrHeight);
  // Doubling only the width at match 0.5 gives 2^(1 + (0 - 1) * 0.5), about 1.41.
  scaled_ = {screenSize, referenceResolution, matchWidthOrHeight, Exp2(byWidth + (byHeight - byWidth) * match)};
  return scaled_.scale;
}

void Canvas::OnEnable() { scene().Extension<CanvasList>().Add(*this); }

void Canvas::OnDisable() {
  if (auto* list = scene().FindExtension<CanvasList>()) list->Remove(*this);
}

}  // namespace engine
