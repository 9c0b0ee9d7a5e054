#pragma once
// The game's analytics event sender: one operation per event, each sent to the analytics
// service. Its object survives scene loads; a sender with no live instance sends nothing. Every
// operation without an argument is also offered by name, for buttons of the scenes.
#include "engine/core/Component.h"

namespace game {

class events_manager : public engine::Component, public engine::LiveInstance<events_manager> {
 public:
  void Awake() override;

  /// The service's level-up event with its level parameter.
  void level_up_event(int levelNo);
  /// "Level_<n>_completed_succefully" for n from 1 to 6; any other number sends nothing.
  void level_complete_event(int levelNo);
  /// "Level_Selection" with "Level_NO".
  void level_selected_event(int levelNo);
  /// "Gun_selecion" with "Gun_NO".
  void gun_selected_event(int gunNm);
  void play_career_btn_event();
  void play_quick_btn_event();
  void play_training_btn_event();
  void score_home();
  void score_next();
  // ---- Adverts
  /// "Zorva_intersitial_Shown": the secondary network's interstitial began.
  void zorva_int_event();
  /// "zorva_rewarded_fail_2": the secondary network's rewarded video failed to show.
  void zorva_reward_fail();
  /// "zorva_rewarded_shown_1": the secondary network's rewarded video began.
  void zorva_reward_shown();
  /// "orlim_intersitial_Shown": the primary network's interstitial opened.
  void orlim_int_shown();
  /// "orlim_rewarded_1": the primary network's rewarded video opened.
  void orlim_rew_shown_evnt();
};

}  // namespace game
