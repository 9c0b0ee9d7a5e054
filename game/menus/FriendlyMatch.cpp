#include "game/menus/FriendlyMatch.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "game/shared/Names.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/interactivesound.h"

namespace game {

void FriendlyMatch::Awake() { DefineOperation("OnClick", [this] { OnClick(); }); }

void FriendlyMatch::OnClick() {
  interactivesound::ClickIfPresent();
  engine::Store::SetString(keys::KindCompetition, keys::kFriendly);
  // A result screen can stand over a slowed game; leaving it runs at normal speed.
  engine::Time::timeScale = 1;
  StartRoutine(ToTeamSelection());
}

engine::Routine FriendlyMatch::ToTeamSelection() {
  co_await engine::Wait(kDelay);
  engine::Engine::Get().sceneManager().LoadScene(names::kSelectTeamsScene);
}

}  // namespace game
