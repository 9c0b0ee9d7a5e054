#include "game/players/GoalKeeper.h"

namespace game {

GoalKeeper::GoalKeeper() = default;

void GoalKeeper::Awake() {}
void GoalKeeper::Start() {}
void GoalKeeper::Update() {}
void GoalKeeper::LateUpdate() {}
void GoalKeeper::OnCollisionEnter(const engine::Collision&) {}
void GoalKeeper::OnCollisionStay(const engine::Collision&) {}
void GoalKeeper::_eventHitGround() {}
void GoalKeeper::TurnControlPlayer(engine::Vector3) {}
void GoalKeeper::SelectWalkOrPlay(float) {}
engine::GameObject* GoalKeeper::SearchPlayerNearBall(const std::vector<engine::GameObject*>&) const { return nullptr; }
engine::Vector3 GoalKeeper::SetPlayerToPassWithHand() { return engine::Vector3(0); }
engine::Transform* GoalKeeper::SearchHierarchyForBone(engine::Transform*, const std::string&) { return nullptr; }

}  // namespace game
