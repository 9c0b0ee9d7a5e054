#pragma once
// Keeps a shadow sprite on a moving, turning body lying flat on the ground.
#include "engine/core/Component.h"

namespace game {

class Shadow : public engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace game
