#include "game/match_ui/campositionsetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/match_ui/MyCamera.h"
#include "game/shared/Names.h"

namespace game {

void campositionsetting::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(names::kBallTag)) OnBallEntered();
}

void campositionsetting::OnBallEntered() {
  cam = scene().FindWithTag(names::kMainCameraTag);
  const std::optional<engine::Vector3> offset = OffsetForTag(gameObject().tag());
  if (!cam || !offset) return;
  if (auto* camera = cam->GetComponent<MyCamera>()) camera->targetOffsetPos = *offset;
}

// Every zone keeps the match camera's heading and its tilt (over the east touchline, 44 degrees
// down): on a wing the camera comes a little closer, in the middle it stands back to show more of
// the pitch. A zone that turned the view would turn the stick's meaning with it.
std::optional<engine::Vector3> campositionsetting::OffsetForTag(std::string_view tag) {
  if (tag == names::kZoneRightTag || tag == names::kZoneLeftTag) return engine::Vector3(14, 13.6f, 0);
  if (tag == names::kZoneCenterTag) return engine::Vector3(15.5f, 15, 0);
  return std::nullopt;
}

}  // namespace game
