/*
 * Turns game moments into analytics events: each event method settles a name, a few add one number
 * as a parameter, and Send is the single place that reaches the service. Awake makes the object
 * live, keeps it across scene loads and registers the methods without arguments under their own
 * names. The methods that take a number are not in that table and need a direct call.
 */
#include "game/services/events_manager.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "platform/analytics/Analytics.h"

namespace game {
namespace {

// Only the first six levels have a completion event.
constexpr int kLastLevelWithCompletionEvent = 6;

void Send(const std::string& name, const platform::EventParams& params = {}) {
  platform::Analytics::Get().LogEvent(name, params);
}

}  // namespace

void events_manager::Awake() {
  MakeLive(this);
  gameObject().SetDontDestroyOnLoad();
  // Pairs an operation name with a member function pointer; a new event without arguments needs a
  // row here before a button can reach it by name.
  const std::pair<const char*, void (events_manager::*)()> named[] = {
      {"play_career_btn_event", &events_manager::play_career_btn_event},
      {"play_quick_btn_event", &events_manager::play_quick_btn_event},
      {"play_training_btn_event", &events_manager::play_training_btn_event},
      {"score_home", &events_manager::score_home},
      {"score_next", &events_manager::score_next},
      {"zorva_int_event", &events_manager::zorva_int_event},
      {"zorva_reward_fail", &events_manager::zorva_reward_fail},
      {"zorva_reward_shown", &events_manager::zorva_reward_shown},
      {"orlim_int_shown", &events_manager::orlim_int_shown},
      {"orlim_rew_shown_evnt", &events_manager::orlim_rew_shown_evnt},
  };
  // The init capture copies the pointer into the lambda: C++17 does not let a lambda capture a
  // structured binding directly, and the array itself is gone once Awake returns.
  for (const auto& [name, operation] : named) DefineOperation(name, [this, operation = operation] { (this->*operation)(); });
}

void events_manager::level_up_event(int levelNo) {
  Send(platform::kLevelUpEvent, {{platform::kLevelParameter, levelNo}});
}

void events_manager::level_complete_event(int levelNo) {
  if (levelNo < 1 || levelNo > kLastLevelWithCompletionEvent) return;
  // Level 3 sends "Level_3_completed_succefully": the number is part of the name, not a parameter.
  // Level 7 has already returned above.
  Send("Level_" + std::to_string(levelNo) + "_completed_succefully");
}

void events_manager::level_selected_event(int levelNo) { Send("Level_Selection", {{"Level_NO", levelNo}}); }
void events_manager::gun_selected_event(int gunNm) { Send("Gun_selecion", {{"Gun_NO", gunNm}}); }
void events_manager::play_career_btn_event() { Send("Play_button_career"); }
void events_manager::play_quick_btn_event() { Send("Play_button_quick"); }
void events_manager::play_training_btn_event() { Send("Play_button_training"); }
void events_manager::score_home() { Send("score_screen_home_btn"); }
void events_manager::score_next() { Send("score_screen_next_btn"); }
void events_manager::zorva_int_event() { Send("Zorva_intersitial_Shown"); }
void events_manager::zorva_reward_fail() { Send("zorva_rewarded_fail_2"); }
void events_manager::zorva_reward_shown() { Send("zorva_rewarded_shown_1"); }
void events_manager::orlim_int_shown() { Send("orlim_intersitial_Shown"); }
void events_manager::orlim_rew_shown_evnt() { Send("orlim_rewarded_1"); }

}  // namespace game
