#pragma once
// A control that runs its onClick on a press and release over it. Its look comes from the
// Image (and Text) on its object and children.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
 public:
  UiEvent onClick;

  /// Runs onClick.
  void OnClick() override;
};

}  // namespace engine
