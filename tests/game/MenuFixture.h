#pragma once
// A headless game for tests of the menu screens and the result screen: the game's own scenes, a
// fresh store, the source tree's assets, recording analytics of both services and the event
// sender, and the UI system, so a test can click buttons by name as the input timeline does.
//
//   class MyTest : public game_test::MenuTest {};
//   TEST_F(MyTest, Something) {
//     Start(game::names::kCareerModeScene);
//     Click("Career_Mode.Back_Button_Pressed");
//     RunFor(4.1);
//     EXPECT_EQ(scene().name(), game::names::kMainMenuScene);
//   }
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/UiSystem.h"
#include "game/Game.h"
#include "game/core/Names.h"
#include "game/menus/Level_Selection.h"
#include "game/menus/MainMenu.h"
#include "game/services/events_manager.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/EngineAnalytics.h"

namespace game_test {

class MenuTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    folder = std::filesystem::path(testing::TempDir()) / ("brenvolt_menu_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(engine::Store::Open((folder / "store.db").string()));
    engine::Resources::SetRoot(BRENVOLT_SOURCE_ASSETS);
    engine::ClearAssetCache();
    platform::Analytics::Set(events);
    platform::EngineAnalytics::Set(engineEvents);
    game::MainMenu::is_Training_Mode = false;
    game::MainMenu::Selected_Level_No = 0;
    game::Level_Selection::Level_no_to_Enable_Trophy = 0;
    game::RegisterScenes();
    // Screens of other parts of the game that a test leaves for: an empty scene where the game
    // has none (yet), so the load can be seen.
    for (const char* scene : {game::names::kMainMenuScene, game::names::kSelectTeamsScene}) {
      if (!engine::SceneManager::IsRegistered(scene)) engine::SceneManager::Register(scene, [](engine::Scene&) {});
    }
  }

  void TearDown() override {
    engine_.reset();
    engine::Time::timeScale = 1;
    platform::Analytics::Set(nullptr);
    platform::EngineAnalytics::Set(nullptr);
    engine::Resources::SetRoot("");
    engine::ClearAssetCache();
    engine::Store::Close();
    std::filesystem::remove_all(folder);
  }

  /// Starts the game on the named scene, with the event sender living across scene loads.
  void Start(const std::string& sceneName) {
    engine_.reset();  // one engine at a time
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 7});
    engine_->AddSystem(std::make_unique<engine::InputSystem>());
    ui_ = &engine_->AddSystem(std::make_unique<engine::UiSystem>(1280, 720));
    ASSERT_TRUE(engine_->Start(sceneName));
    scene().CreateGameObject("events_manager").AddComponent<game::events_manager>();
    Step();
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }
  /// Runs frames until the given unscaled seconds have passed.
  void RunFor(double seconds) { engine_->RunFor(seconds); }
  /// Clicks the named button as `click:` in an input timeline does; false when it cannot be pressed.
  bool Click(const std::string& name) {
    ui_->Layout(scene());
    return ui_->ClickByName(name);
  }

  engine::Scene& scene() { return engine_->scene(); }
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* object = scene().FindIncludingInactive(name);
    if (!object) ADD_FAILURE() << "no object " << name;
    return object ? *object : scene().CreateGameObject("missing " + name);
  }

  /// Names of the events the game sent to the analytics service, in order.
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : events->events) names.push_back(e.name);
    return names;
  }

  std::filesystem::path folder;
  std::shared_ptr<platform::RecordingAnalytics> events = std::make_shared<platform::RecordingAnalytics>();
  std::shared_ptr<platform::RecordingEngineAnalytics> engineEvents =
      std::make_shared<platform::RecordingEngineAnalytics>();

 private:
  std::unique_ptr<engine::Engine> engine_;
  engine::UiSystem* ui_ = nullptr;
};

}  // namespace game_test
