#pragma once
// A headless run of the game's own menu scenes for game tests: a fresh store file, the source
// tree's assets, the touch-input layer and the UI system at a given screen size, recording
// analytics and browser, every game scene registered (screens not built yet stand in as empty
// scenes of their name), and a note of each scene load with the game time it happened at.
//
// Buttons are pressed either by name as a timeline's click: does (Click) or by a finger pressed
// and released at the centre of where the button is drawn (Tap); both leave a button under a
// panel or lock unpressed.
//
//   class MyTest : public game_test::MenuTest {};
//   TEST_F(MyTest, Something) {
//     Load("MainMenu");          // or Start("SelectTeams"), the same at 1280×720 with a seed
//     Click("ON_Setting_Panel");
//     EXPECT_TRUE(Object("Setting_Panel").activeSelf());
//   }
//
// Tap presses a button as a finger would: a press and a release at the centre of where it is
// drawn, so a panel or lock lying over it takes the touch instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/services/events_manager.h"
#include "game/shared/Names.h"
#include "game/shared/PlayerChoice.h"
#include "platform/analytics/Analytics.h"
#include "platform/browser/Browser.h"

namespace game_test {

/// Notes each scene as it loads, with the game seconds at that moment.
class LoadNotes : public engine::EngineSystem {
 public:
  struct Load {
    std::string name;
    double gameSeconds;
  };
  void SceneLoaded(engine::Scene& scene) override { loads.push_back({scene.name(), engine::Time::time}); }
  std::vector<Load> loads;
};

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
    platform::Analytics::Set(analytics);
    platform::Browser::Set(browser);
    game::PlayerChoice::is_Training_Mode = false;
    game::PlayerChoice::Selected_Level_No = 0;
    engine::Log::SetCapture(400);
    game::RegisterScenes();
    for (const char* scene : {game::names::kCareerModeScene, game::names::kSelectTeamsScene, game::names::kTrainingScene}) {
      if (!engine::SceneManager::IsRegistered(scene)) engine::SceneManager::Register(scene, [](engine::Scene&) {});
    }
  }

  void TearDown() override {
    engine_.reset();
    engine::Time::timeScale = 1;
    platform::Analytics::Set(nullptr);
    platform::Browser::Set(nullptr);
    engine::Resources::SetRoot("");
    engine::ClearAssetCache();
    engine::Log::SetCapture(0);
    engine::Store::Close();
    std::filesystem::remove_all(folder);
  }

  /// Starts a fresh engine on the named scene; components have woken, none has started.
  void Load(const std::string& scene, int width = 1280, int height = 720, unsigned long long seed = 7) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, seed});
    notes = &engine_->AddSystem(std::make_unique<LoadNotes>());
    input = &engine_->AddSystem(std::make_unique<engine::InputSystem>());
    ui = &engine_->AddSystem(std::make_unique<engine::CanvasSystem>(width, height));
    ASSERT_TRUE(engine_->Start(scene));
  }

  /// Runs frames of 1/60 s.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }
  /// Runs frames until the given unscaled seconds have passed.
  void RunFor(double seconds) { engine_->RunFor(seconds); }
  /// Runs frames until the scene of that name is active, at most seconds long; true when it is.
  bool RunUntilScene(const std::string& name, double seconds) {
    const double end = engine::Time::unscaledTime + seconds;
    while (scene().name() != name && engine::Time::unscaledTime < end) engine_->Step();
    return scene().name() == name;
  }
  /// Load at 1280×720 with that seed.
  void Start(const std::string& scene, unsigned long long seed = 7) { Load(scene, 1280, 720, seed); }
  /// Clicks by object name as a timeline's click: does; true when the button was pressed.
  bool Click(const std::string& name) { return ui->ClickByName(name); }
  /// Presses and releases a finger at the centre of the named object as drawn, a frame each.
  /// False (and no touch) when the object is not shown.
  bool Tap(const std::string& name) {
    ui->Layout(scene());
    engine::GameObject* object = Find(name);
    if (!object) return false;
    TapAt(object->GetComponent<engine::RectTransform>()->screenRect().center());
    return true;
  }
  /// Presses and releases a finger at a point (pixels, origin bottom-left), a frame each.
  void TapAt(engine::Vector2 at) {
    ui->PointerDown(1, at.x, at.y);
    Step();
    ui->PointerUp(1, at.x, at.y);
    Step();
  }

  engine::Engine& engine() { return *engine_; }
  engine::Scene& scene() { return engine_->scene(); }
  /// The active object of that name; null when there is none or it is switched off.
  engine::GameObject* Find(const std::string& name) { return scene().Find(name); }
  bool Shown(const std::string& name) { return Find(name) != nullptr; }
  /// The object of that name, shown or not (a test failure when there is none).
  engine::GameObject& Object(const std::string& name) {
    engine::GameObject* object = scene().FindIncludingInactive(name);
    if (!object) ADD_FAILURE() << "no object " << name;
    return *object;
  }
  template <class T>
  T& Component(const std::string& objectName) {
    return *Object(objectName).GetComponent<T>();
  }
  /// Events sent under a name.
  int EventCount(const std::string& name) const {
    return static_cast<int>(std::count_if(analytics->events.begin(), analytics->events.end(),
                                          [&](const platform::AnalyticsEvent& e) { return e.name == name; }));
  }

  std::filesystem::path folder;
  std::shared_ptr<platform::RecordingAnalytics> analytics = std::make_shared<platform::RecordingAnalytics>();
  std::shared_ptr<platform::RecordingBrowser> browser = std::make_shared<platform::RecordingBrowser>();
  engine::InputSystem* input = nullptr;
  engine::CanvasSystem* ui = nullptr;
  LoadNotes* notes = nullptr;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game_test
