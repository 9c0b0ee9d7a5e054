/*
 * Projects points of a screen area into the world at a fixed depth and stands the pedestals there.
 * Start places them once; Update compares the screen with the size last used and places them again
 * when it differs.
 */
#include "game/menus/ShowroomStage.h"

#include "engine/core/GameObject.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ShowroomStage::Start() {
  if (Require("ShowroomStage", {{"camera", camera}, {"area", area}})) Place();
}

void ShowroomStage::Update() {
  if (placedWidth_ != engine::Screen::width || placedHeight_ != engine::Screen::height) Place();
}

void ShowroomStage::Place() {
  placedWidth_ = engine::Screen::width;
  placedHeight_ = engine::Screen::height;
  for (const Pedestal& pedestal : pedestals) {
    // Interpolates between the anchors: with anchors (0.5, 0) and (1, 1), inArea (0.5, 0.3) gives
    // (0.75, 0.3), which is pixel (1440, 324) on a 1920 x 1080 screen.
    const engine::Vector2 fraction = area->anchorMin + (area->anchorMax - area->anchorMin) * pedestal.inArea;
    const engine::Vector3 feet = camera->ScreenToWorldPoint(
        {fraction.x * static_cast<float>(placedWidth_), fraction.y * static_cast<float>(placedHeight_), depth});
    pedestal.object->transform().SetPosition(feet);
    // The models' shadows lie on the pedestal's floor, wherever the pedestal stands.
    for (engine::BlobShadow* shadow : pedestal.object->GetComponentsInChildren<engine::BlobShadow>(true)) {
      shadow->groundHeight = feet.y;
    }
  }
}

}  // namespace game
