// The analytics event sender and the analytics dependency check: every operation's event and
// parameters, the completion events' range, and the check's outcome in the log.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/services/events_manager.h"
#include "game/services/nuvettaSetup.h"
#include "tests/game/MenuFixture.h"

namespace {

using game::events_manager;
using game_test::MenuTest;
using platform::DependencyStatus;

constexpr const char* kServicesScene = "ServicesTest";

// A scene of its own holding the sender and the check, as the splash scene does.
class ServicesTest : public MenuTest {
 protected:
  // The base fixture is set up first because it provides the recording analytics and the scene
  // manager used here. Register comes before Load, which finds the scene by this name, so every
  // test starts with a sender and a check already in place.
  void SetUp() override {
    MenuTest::SetUp();
    engine::SceneManager::Register(kServicesScene, [](engine::Scene& scene) {
      scene.CreateGameObject("events_manager").AddComponent<events_manager>();
      scene.CreateGameObject("nuvettaSetup").AddComponent<game::nuvettaSetup>();
    });
    Load(kServicesScene);
  }
  // Instance is dereferenced without a check, so call this only once SetUp has loaded the scene
  // that creates the sender.
  events_manager& sender() { return *events_manager::Instance; }
  // Returns the names in the order they were sent and drops the parameters, so a comparison with a
  // full list checks order, repeats and absence together.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : analytics->events) names.push_back(e.name);
    return names;
  }
};

struct EventCase {
  const char* operation;  ///< the name buttons call it by; null when it takes an argument
  // Holds either a lambda that supplies the argument or a plain member pointer, since
  // std::function invokes both on the sender it is given.
  std::function<void(events_manager&)> call;
  const char* event;
  platform::EventParams params;
};

TEST_F(ServicesTest, EveryOperationSendsItsOwnEventWithItsParameters) {
  // The event names and parameters are compared exactly, so any change of spelling or letter case
  // in the sender fails its row.
  const std::vector<EventCase> cases = {
      {nullptr, [](events_manager& e) { e.level_up_event(4); }, "level_up", {{"level", 4}}},
      {nullptr, [](events_manager& e) { e.level_complete_event(6); }, "Level_6_completed_succefully", {}},
      {nullptr, [](events_manager& e) { e.level_selected_event(9); }, "Level_Selection", {{"Level_NO", 9}}},
      {nullptr, [](events_manager& e) { e.gun_selected_event(2); }, "Gun_selecion", {{"Gun_NO", 2}}},
      {"play_career_btn_event", &events_manager::play_career_btn_event, "Play_button_career", {}},
      {"play_quick_btn_event", &events_manager::play_quick_btn_event, "Play_button_quick", {}},
      {"play_training_btn_event", &events_manager::play_training_btn_event, "Play_button_training", {}},
      {"score_home", &events_manager::score_home, "score_screen_home_btn", {}},
      {"score_next", &events_manager::score_next, "score_screen_next_btn", {}},
      {"zorva_int_event", &events_manager::zorva_int_event, "Zorva_intersitial_Shown", {}},
      {"zorva_reward_fail", &events_manager::zorva_reward_fail, "zorva_rewarded_fail_2", {}},
      {"zorva_reward_shown", &events_manager::zorva_reward_shown, "zorva_rewarded_shown_1", {}},
      {"orlim_int_shown", &events_manager::orlim_int_shown, "orlim_intersitial_Shown", {}},
      {"orlim_rew_shown_evnt", &events_manager::orlim_rew_shown_evnt, "orlim_rewarded_1", {}},
  };
  for (const EventCase& c : cases) {
    // All rows share one scene and one recorder; without clearing, the count for each row would
    // include the events of the rows before it.
    analytics->events.clear();
    c.call(sender());
    if (c.operation) {
      EXPECT_TRUE(sender().RunOperation(c.operation)) << c.operation;
    }
    const size_t expected = c.operation ? 2 : 1;  // once called, once run by name
    // The count is asserted before the loop because an empty list would otherwise pass the
    // comparisons below without checking anything.
    ASSERT_EQ(analytics->events.size(), expected) << c.event;
    for (const auto& sent : analytics->events) {
      EXPECT_EQ(sent.name, c.event);
      EXPECT_EQ(sent.params, c.params) << c.event;
    }
  }
}

TEST_F(ServicesTest, OnlyLevelsOneToSixHaveACompletionEvent) {
  // Of these ten calls, -1, 0, 7 and 10 must send nothing, which leaves exactly the six names
  // below, in order.
  for (int level : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 10}) sender().level_complete_event(level);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Level_1_completed_succefully", "Level_2_completed_succefully",
                                               "Level_3_completed_succefully", "Level_4_completed_succefully",
                                               "Level_5_completed_succefully", "Level_6_completed_succefully"}));
}

TEST_F(ServicesTest, TheSenderLivesOnAcrossSceneLoads) {
  events_manager* first = events_manager::Instance;
  engine().sceneManager().LoadSceneNow(game::names::kMainMenuScene);
  // The same pointer after the load means the sender was neither destroyed with its scene nor
  // replaced by another.
  EXPECT_EQ(events_manager::Instance, first);
  ASSERT_TRUE(Click("Quick_Match_Button_Pressed"));  // training unfinished: only the warning opens
  EXPECT_TRUE(Object("Warning_Panel").activeSelf());
  // One press gives exactly one entry, so the menu's button reaches the surviving sender and no
  // second sender repeats the event.
  EXPECT_EQ(Names(), std::vector<std::string>{"Play_button_quick"});
}

// The logged field also decides the expected outcome: null means the app must be kept, while a
// text means it must stay empty.
struct CheckCase {
  DependencyStatus status;
  const char* logged;  ///< null when nothing is
};

class DependencyCheck : public ServicesTest, public testing::WithParamInterface<CheckCase> {};

// The check's answer may come frames later; events go out before it.
TEST_P(DependencyCheck, KeepsTheAppOrLogsTheStatus) {
  Step();
  // The reference stays usable through the later steps because this test loads no other scene.
  auto& setup = *scene().FindObjectOfType<game::nuvettaSetup>();
  ASSERT_EQ(analytics->checks, 1);
  sender().score_home();
  Step(3);
  // Three frames without an answer must leave the app unset, while the event sent meanwhile is
  // already recorded.
  EXPECT_FALSE(setup.app);
  EXPECT_EQ(analytics->events.size(), 1u);

  analytics->Answer(GetParam().status);
  Step();
  // One comparison covers both outcomes: for Available the logged text is null, so the app must be
  // set; for UnavailableMissing it is not, so the app must be empty.
  EXPECT_EQ(setup.app.has_value(), GetParam().logged == nullptr);
  if (setup.app) {
    EXPECT_EQ(setup.app->name, "recording");
  }
  const std::string log = engine::Log::Captured();
  if (GetParam().logged) {
    EXPECT_NE(log.find(GetParam().logged), std::string::npos) << log;
  } else {
    EXPECT_EQ(log.find("Nuvetta"), std::string::npos) << log;
  }
  // Still one after the answer, so a failed check is not asked again.
  EXPECT_EQ(analytics->checks, 1);
}

// The expected texts include the "error: " prefix, so the level of the line is checked along with
// the status name at its end.
INSTANTIATE_TEST_SUITE_P(
    Statuses, DependencyCheck,
    testing::Values(CheckCase{DependencyStatus::Available, nullptr},
                    CheckCase{DependencyStatus::UnavailableMissing,
                              "error: Could not resolve all Nuvetta dependencies: UnavailableMissing"},
                    CheckCase{DependencyStatus::UnavailablePermission,
                              "error: Could not resolve all Nuvetta dependencies: UnavailablePermission"}));

// The local service, told to, reports a missing dependency, and the check logs it at once.
TEST_F(ServicesTest, TheLocalServiceCanReportAMissingDependency) {
  auto local = std::make_shared<platform::LocalAnalytics>();
  local->ReportMissingDependency(true);
  // The service is replaced before the scene is loaded again, so that the new scene's check asks
  // this one and not the fixture's recorder.
  platform::Analytics::Set(local);
  Load(kServicesScene);
  Step();
  EXPECT_FALSE(scene().FindObjectOfType<game::nuvettaSetup>()->app);
  EXPECT_NE(engine::Log::Captured().find("Could not resolve all Nuvetta dependencies: UnavailableMissing"),
            std::string::npos);

  // The same service object stays installed and only its answer changes; the reload is needed to
  // make a fresh check that asks again.
  local->ReportMissingDependency(false);
  Load(kServicesScene);
  Step();
  // Asserted, not merely expected, because the next line dereferences the optional.
  ASSERT_TRUE(scene().FindObjectOfType<game::nuvettaSetup>()->app);
  EXPECT_EQ(scene().FindObjectOfType<game::nuvettaSetup>()->app->name, "[DEFAULT]");
}

}  // namespace
