#include "game/training/Training_Mode_Goal.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/shared/Names.h"
#include "game/training/Training_Mode_Controller.h"

namespace game {

void Training_Mode_Goal::Awake() { DefineOperation("Task_Done", [this] { Task_Done(); }); }

void Training_Mode_Goal::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().CompareTag(names::kBallTag)) Invoke("Task_Done", kDelay);
}

void Training_Mode_Goal::Task_Done() {
  // A keeper touch came first: its fail is due, and the ball that went on in wins nothing.
  Training_Mode_Controller* training = Training_Mode_Controller::instance;
  if (training && training->IsFailed()) return;
  if (Ball::Instance && Ball::Instance->IsInvoking("Level_Failed_Training_Mode")) return;
  if (Ball::Instance) Ball::Instance->gameWin = true;
  if (CoreGame* core = CoreGame::Instance) {
    if (core->completepanel) {
      core->completepanel->SetActive(true);
      core->completepanel->transform().SetLocalScale(engine::Vector3(1));
    }
    SetActiveIfSet(core->Control_Input, false);
    SetActiveIfSet(core->Player_Team_to_Off, false);
    SetActiveIfSet(core->Score_Card, false);
  }
  if (training) training->HideCoinBars();
}

}  // namespace game
