/*
 * Registers shareText by name on Awake; the call clicks when a tagged camera exists, then shares
 * through ShareNotice whether or not one was found.
 */
#include "game/services/ShareApp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/shared/Names.h"
#include "game/services/ShareNotice.h"

namespace game {

void ShareApp::Awake() {
  DefineOperation("shareText", [this] { shareText(); });
}

void ShareApp::shareText() {
  if (engine::GameObject* camera = scene().FindWithTag(names::kMainCameraTag)) camera->SendMessage("Click");
  ShareNotice::ShareText(subject, body);
}

}  // namespace game
