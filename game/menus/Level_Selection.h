#pragma once
// One level list of the career screen: the ten career levels, or the five training exercises while
// the main menu's training flag is set. Levels up to the stored count are open, the level after it
// offers a free unlock, the current one glows; a long career list starts scrolled to its later half
// and shows the trophy once the last level has been won. Lists are indexed by level number: entry
// 0 belongs to no level and may be empty, as may any glow.
#include <vector>

#include "engine/core/Component.h"
#include "game/shared/Progress.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class Level_Selection : public engine::Component, public engine::LiveInstance<Level_Selection> {
 public:
  std::vector<engine::Button*> Level_Buttons;
  /// Shown while the level is locked.
  std::vector<engine::GameObject*> Unlocked_Levels_Imgs;
  /// The free-unlock badge, offered on the first locked level.
  std::vector<engine::GameObject*> Free_Level_Unlock;
  std::vector<engine::GameObject*> Glow_Imgs;
  /// The scrolled content of the list, and the marker whose position shows its later half.
  engine::RectTransform* Content_To_Move = nullptr;
  engine::RectTransform* Current_Level_Postion = nullptr;
  engine::GameObject* Trophies_Panel = nullptr;

  /// Set by every unlock step to the count before it plus one; above 10 after a win at the last
  /// career level, which shows the trophy. Lives for the run, not stored.
  static inline int& Level_no_to_Enable_Trophy = progress::trophyLevel;

  /// A career list from this count on starts scrolled to its later half.
  static constexpr int kScrollFromCount = 6;
  /// Seconds from a choice to the loading screen and to the next scene.
  static constexpr float kLoadingScreenDelay = 1;
  static constexpr float kSceneDelay = 4;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  /// Remembers the chosen level, makes it glow and leaves for the team screen (or the exercise).
  void Select_Level(int level_no);
  /// Refreshes locks, badges and the glow from the stored count.
  void Unlock_The_Levels();
  /// The free unlock a rewarded advert pays: one more level of this list.
  void TrainingUnlockLevel();
  void Loading_Screen_On();
  void Change_Scene_to_Change_Team();
  void Change_Scene_to_Training_Mode();

  /// The level that glows: the one chosen, else the current one. The career screen's Next opens it.
  int Highlighted() const { return highlighted_; }

  /// The stored count of the career or training list (1 when absent).
  static int Count(bool training) { return progress::Count(training); }

 private:
  void GlowOnly(int level_no);
  bool training_ = false;
  int highlighted_ = 0;
};

}  // namespace game
