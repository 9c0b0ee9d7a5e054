#pragma once
// A button that stores a friendly match and opens the stadium panel straight away.
#include "engine/core/Component.h"

namespace game {

class PlayMatchHUD : public engine::Component {
 public:
  /// The stadium panel's object.
  engine::GameObject* Stadium_Selection_Panel = nullptr;

  PlayMatchHUD();

  void Start() override;
  void OnClick();
};

}  // namespace game
