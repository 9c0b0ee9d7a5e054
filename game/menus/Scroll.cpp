#include "game/menus/Scroll.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"

namespace game {

void Scroll::Start() { Require("Scroll", {{"_mat", _mat}}); }

// A frame shows the offset computed in the frame before it.
void Scroll::Update() {
  _mat->SetTextureOffset("_MainTex", {scroll_, 0});
  scroll_ -= engine::Time::deltaTime * speed;
}

}  // namespace game
