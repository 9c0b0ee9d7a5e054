#include "game/training/Training_Mode_Controller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/match/MatchHooks.h"
#include "game/shared/PlayerChoice.h"

namespace game {

namespace {

constexpr Training_Mode_Controller::Controls kControls[] = {
    {},                     // no exercise
    {true, false, false},   // 1: run with the ball
    {false, true, false},   // 2: pass
    {true, false, false},   // 3: dribble past a defender
    {false, false, true},   // 4: shoot
    {true, false, true},    // 5: beat the keeper
};

template <class T>
T* Entry(const std::vector<T*>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

Training_Mode_Controller::Controls Training_Mode_Controller::ControlsOf(int exercise) {
  if (exercise < 1 || exercise > kExercises) return {};
  return kControls[exercise];
}

int Training_Mode_Controller::Exercise() { return PlayerChoice::Selected_Level_No; }

void Training_Mode_Controller::Awake() {
  DefineOperation("Training_Ok_Button_Pressed", [this] { Training_Ok_Button_Pressed(); });
}

// The match reaches the exercise only through its hooks, attached while this controller lives.
void Training_Mode_Controller::OnEnable() {
  instance = this;
  MatchHooks::exerciseResultShown = [this] { HideCoinBars(); };
  MatchHooks::exerciseEnded = [this] { return HasEnded(); };
}

void Training_Mode_Controller::OnDestroy() {
  if (instance != this) return;
  instance = nullptr;
  MatchHooks::exerciseResultShown = nullptr;
  MatchHooks::exerciseEnded = nullptr;
}

void Training_Mode_Controller::Start() {
  if (!Require("Training_Mode_Controller", {{"coreGame", coreGame}, {"Objective_Panel", Objective_Panel}})) return;
  const int exercise = Exercise();
  SetActiveIfSet(Entry(Levels, exercise), true);
  Objective_Panel->SetActive(true);
  if (Objective_Text && exercise >= 0 && exercise < static_cast<int>(Task_Objective_Texts.size())) {
    Objective_Text->text = Task_Objective_Texts[static_cast<size_t>(exercise)];
  }
  SetActiveIfSet(Pause_button, true);
  ShowControls({});
  SetActiveIfSet(coreGame->Player_Team_to_Off, false);
  SetActiveIfSet(coreGame->Opponent_Team_to_Off, false);
  SetActiveIfSet(coreGame->Control_Input, false);
  // The match machinery plays the exercise without its clock, goals or kick-offs.
  coreGame->state = CoreGame::InGameState::TRAINING;
  engine::Time::timeScale = kObjectiveFreeze;
}

void Training_Mode_Controller::Training_Ok_Button_Pressed() {
  if (!coreGame || accepted_) return;
  accepted_ = true;
  SetActiveIfSet(coreGame->Player_Team_to_Off, true);
  SetActiveIfSet(coreGame->Opponent_Team_to_Off, true);
  SetActiveIfSet(Objective_Panel, false);
  ShowControls(ControlsOf(Exercise()));
  SetActiveIfSet(coreGame->Control_Input, true);
  engine::Time::timeScale = 1;
}

void Training_Mode_Controller::ShowControls(const Controls& controls) {
  SetActiveIfSet(joystick, controls.stick);
  SetActiveIfSet(Pass_button, controls.pass);
  SetActiveIfSet(Shoot_button, controls.shoot);
}

void Training_Mode_Controller::HideCoinBars() {
  SetActiveIfSet(Level_Cash_Bar, false);
  SetActiveIfSet(Top_Coins_Bar, false);
}

bool Training_Mode_Controller::IsWon() const { return Ball::Instance && Ball::Instance->gameWin; }

bool Training_Mode_Controller::IsFailed() const {
  return coreGame && coreGame->Level_failed_Screen && coreGame->Level_failed_Screen->activeInHierarchy();
}

bool Training_Mode_Controller::HasEnded() const { return IsWon() || IsFailed(); }

bool Training_Mode_Controller::IsRunning() const { return accepted_ && !HasEnded(); }

}  // namespace game
