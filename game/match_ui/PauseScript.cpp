#include "game/match_ui/PauseScript.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/match/CoreGame.h"
#include "game/shared/MenuInterstitial.h"
#include "game/shared/interactivesound.h"

namespace game {

void PauseScript::Awake() {
  MakeLive(this);
  DefineOperation("pause", [this] { pause(); });
  DefineOperation("Showpanels", [this] { Showpanels(); });
  DefineOperation("Increasetime", [this] { Increasetime(); });
  DefineOperation("Normalime", [this] { Normalime(); });
  DefineOperation("Showadss", [] {});
}

void PauseScript::Start() {
  engine::Time::timeScale = 1;
  SetMasterVolume(1);
  paused = false;
}

void PauseScript::Update() {
  if (engine::Input::GetButtonDown("Pause") || engine::Input::GetKeyDown(engine::KeyCode::Back)) pause();
}

void PauseScript::OnApplicationPause(bool toBackground) {
  if (!toBackground || paused || MatchOver()) return;
  // No frame may run before the app is away, so the panel shows now rather than after the delay.
  paused = true;
  Showpanels();
}

// A match that has ended, or an exercise whose result shows: the result panel is the screen now.
bool PauseScript::MatchOver() { return CoreGame::Instance && (CoreGame::Instance->end || CoreGame::ResultSettled()); }

void PauseScript::pause() {
  if (!paused && MatchOver()) return;
  interactivesound::ClickIfPresent();
  paused = !paused;
  if (!paused) {
    engine::Time::timeScale = 1;
    ShowMatchGroups(true);
    SetMasterVolume(1);
    SetActiveIfSet(pausemenu, false);
    return;
  }
  // The menu waits 0.1 s of game time, which still runs at this point.
  Invoke("Showpanels", 0.1f);
  MenuInterstitial::ShowIfPresent();
}

void PauseScript::Showpanels() {
  SetActiveIfSet(pausemenu, true);
  ShowMatchGroups(false);
  engine::Time::timeScale = 0;
}

void PauseScript::ShowMatchGroups(bool visible) {
  for (engine::GameObject* group : {Player_Team_to_Off, Opponent_Team_to_Off, Control_Input, Score_Bar_Img}) {
    SetActiveIfSet(group, visible);
  }
}

void PauseScript::Increasetime() { engine::Time::timeScale *= 2; }

void PauseScript::Normalime() { engine::Time::timeScale = 1; }

void PauseScript::SetMasterVolume(float volume) { engine::AudioListener::SetVolume(volume); }

}  // namespace game
