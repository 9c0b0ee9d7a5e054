#pragma once
// Placement components that scenes carry and that do nothing when started, enabled or updated:
// their adverts are asked for by the menus and panels themselves.
#include "engine/core/Component.h"

namespace game {

class mainmenuads : public engine::Component {};
class playareaads : public engine::Component {};
class MENULOADADS : public engine::Component {};
class Panelads : public engine::Component {};

class givereward : public engine::Component {
 public:
  /// Pays nothing: rewards go through the reward payer.
  void clickbtn(int /*reward*/) {}
};

}  // namespace game
