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

std::optional<engine::Vector3> campositionsetting::OffsetForTag(std::string_view tag) {
  if (tag == names::kZoneRightTag) return engine::Vector3(10, 10, 244.7f);
  if (tag == names::kZoneLeftTag) return engine::Vector3(-10, 10, -17.587f);
  if (tag == names::kZoneCenterTag) return engine::Vector3(10, 10, -10);
  return std::nullopt;
}

}  // namespace game
