#pragma once
// Headless menu scenes for game tests: a fresh store file, the source tree's assets, the UI
// system at 1280×720 and a fixed seed. Buttons are pressed as a finger would: a press and a
// release at the centre of where the button is drawn, so a panel or lock lying over it takes the
// touch instead.
//
//   class MyTest : public game_test::MenuTest {};
//   TEST_F(MyTest, Something) {
//     Start("SelectTeams");
//     Tap("TeamSelection_Next_Button_Pressed");
//   }
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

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
    engine::Log::SetCapture(400);
  }

  void TearDown() override {
    engine_.reset();
    engine::Time::timeScale = 1;
    engine::Resources::SetRoot("");
    engine::ClearAssetCache();
    engine::Log::SetCapture(0);
    engine::Store::Close();
    std::filesystem::remove_all(folder);
  }

  /// Loads a registered scene in a fresh engine; its components have woken, none has started.
  void Start(const std::string& sceneName, unsigned long long seed = 7) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, seed});
    ui = &engine_->AddSystem(std::make_unique<engine::UiSystem>(1280, 720));
    ASSERT_TRUE(engine_->Start(sceneName));
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }
  void RunFor(double seconds) { engine_->RunFor(seconds); }

  engine::Scene& scene() { return engine_->scene(); }
  /// The active object of that name; null when there is none or it is switched off.
  engine::GameObject* Find(const std::string& name) { return scene().Find(name); }
  bool Shown(const std::string& name) { return Find(name) != nullptr; }

  /// Presses and releases a finger at the centre of the named object as drawn. False (and no
  /// touch) when the object is not shown.
  bool Tap(const std::string& name) {
    ui->Layout(scene());
    engine::GameObject* object = Find(name);
    if (!object) return false;
    const engine::Vector2 at = object->GetComponent<engine::RectTransform>()->screenRect().center();
    ui->PointerDown(1, at.x, at.y);
    Step();
    ui->PointerUp(1, at.x, at.y);
    Step();
    return true;
  }

  std::filesystem::path folder;
  engine::UiSystem* ui = nullptr;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game_test
