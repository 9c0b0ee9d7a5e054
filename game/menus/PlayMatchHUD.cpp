/*
 * Records the coming match as a friendly in the store, then opens the stadium panel, so the kind
 * is already stored when that panel wakes.
 */
#include "game/menus/PlayMatchHUD.h"

#include "engine/core/GameObject.h"
#include "engine/store/Store.h"
#include "game/shared/StoreKeys.h"

namespace game {

PlayMatchHUD::PlayMatchHUD() {
  DefineOperation("OnClick", [this] { OnClick(); });
}

void PlayMatchHUD::Start() { Require("PlayMatchHUD", {{"Stadium_Selection_Panel", Stadium_Selection_Panel}}); }

void PlayMatchHUD::OnClick() {
  engine::Store::SetString(keys::KindCompetition, keys::kFriendly);
  if (Stadium_Selection_Panel) Stadium_Selection_Panel->SetActive(true);
}

}  // namespace game
