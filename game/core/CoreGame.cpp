/*
 * Registers itself as the live match core and leaves the rest without effect. Its frame, team,
 * level and scene calls have empty bodies, while the two queries give fixed answers: no keeper is
 * flying and no player is near the ball. Callers of SearchPlayerNearBall must therefore expect
 * null, whatever list they pass.
 */
#include "game/core/CoreGame.h"

namespace game {

CoreGame::CoreGame() = default;

void CoreGame::Awake() { MakeLive(this); }
void CoreGame::Start() {}
void CoreGame::Update() {}

bool CoreGame::CheckIfGKisFlying(const GoalKeeper*) { return false; }
engine::GameObject* CoreGame::SearchPlayerNearBall(const std::vector<engine::GameObject*>&) const { return nullptr; }
void CoreGame::PutPlayersInCornerArea(const std::vector<engine::GameObject*>&, TypePlayer) {}
void CoreGame::LoadScene(const std::string&) {}
void CoreGame::finishShieldTween() {}
void CoreGame::LoadTeams(const std::string&, const std::string&) {}
void CoreGame::SetTeamColorsToPlayer() {}
void CoreGame::ChoosePlayerSingle(int, const std::string&, const std::string&, const std::string&, engine::GameObject*) {}
void CoreGame::ChooseOponentSingle(int, const std::string&, const std::string&, const std::string&, engine::GameObject*) {}
void CoreGame::ChangeMaterialMacOX(engine::GameObject*) {}
void CoreGame::Level_Win() {}
void CoreGame::wingame1() {}
void CoreGame::TrainingUnlockLevel() {}
void CoreGame::Disable_Level_No_Text() {}

}  // namespace game
