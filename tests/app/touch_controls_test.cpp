// Fingers on the shipped match's on-screen controls, as a phone delivers them through SDL: several
// at once, some lifted while others stay, one sliding off its button.
#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/PointerBridge.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/Game.h"
#include "game/match_ui/Shoot.h"

namespace {

using engine::Input;
using engine::Vector2;

constexpr int kWidth = 1280, kHeight = 720;

class TouchControls : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("brenvolt-touch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    engine::Log::SetEnabled(false);
    engine::Resources::SetRoot(BRENVOLT_SOURCE_ASSETS);
    ASSERT_TRUE(engine::Store::Open((folder_ / "store.db").string()));
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, 2});
    input_ = &engine_->AddSystem(std::make_unique<engine::InputSystem>());
    input_->SetScreenSize(kWidth, kHeight);
    auto& ui = engine_->AddSystem(std::make_unique<engine::CanvasSystem>(kWidth, kHeight));
    engine_->AddSystem(std::make_unique<app::PointerBridge>(ui));
    engine_->AddSystem(std::make_unique<engine::AudioSystem>(engine::AudioOutput::Silent));
    game::RegisterScenes();
    ASSERT_TRUE(engine_->Start("Football_Match"));
    Step(90);  // past the kick-off
  }
  void TearDown() override {
    engine_.reset();
    engine::Store::Close();
    engine::Log::SetEnabled(true);
    std::filesystem::remove_all(folder_);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }
  // A touch reaches the touch-input buttons on the third frame: sampled, handed to the UI, held.
  void Settle() { Step(3); }
  // The centre of an on-screen control, in screen pixels (origin bottom-left).
  Vector2 Centre(const char* name) {
    engine::GameObject* object = engine_->scene().Find(name);
    EXPECT_NE(object, nullptr) << name;
    if (!object) return {};
    const auto& rect = object->GetComponent<engine::RectTransform>()->screenRect();
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
  }
  // One SDL finger event, as the touch screen sends it (normalised, origin top-left).
  void Finger(Uint32 type, SDL_FingerID id, Vector2 at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = at.x / kWidth;
    e.tfinger.y = 1 - at.y / kHeight;
    input_->HandleSdlEvent(e);
  }

  std::filesystem::path folder_;
  std::unique_ptr<engine::Engine> engine_;
  engine::InputSystem* input_ = nullptr;
};

TEST_F(TouchControls, StickShootAndPassHeldByThreeFingersAndLiftedOneByOne) {
  const Vector2 stick = Centre("JoystickBase"), shoot = Centre("ShootButton"), pass = Centre("PassButton");
  // Stick and shoot touched in the same frame, the stick pushed to the right.
  Finger(SDL_FINGERDOWN, 1, stick);
  Finger(SDL_FINGERDOWN, 2, shoot);
  Step();
  Finger(SDL_FINGERMOTION, 1, stick + Vector2(100, 0));
  Settle();
  EXPECT_GT(Input::GetAxis("Horizontal"), 0.5f);
  EXPECT_TRUE(Input::GetButton(game::kShootButton));
  EXPECT_FALSE(Input::GetButton(game::kPassButton));

  Finger(SDL_FINGERDOWN, 3, pass);
  Settle();
  EXPECT_TRUE(Input::GetButton(game::kPassButton)) << "a third finger";
  EXPECT_TRUE(Input::GetButton(game::kShootButton));
  EXPECT_GT(Input::GetAxis("Horizontal"), 0.5f);

  Finger(SDL_FINGERUP, 2, shoot);
  Settle();
  EXPECT_FALSE(Input::GetButton(game::kShootButton)) << "the lifted finger lets go";
  EXPECT_TRUE(Input::GetButton(game::kPassButton)) << "the others stay";
  EXPECT_GT(Input::GetAxis("Horizontal"), 0.5f);

  Finger(SDL_FINGERUP, 1, stick + Vector2(100, 0));
  Settle();
  EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), 0);
  EXPECT_TRUE(Input::GetButton(game::kPassButton));
}

TEST_F(TouchControls, FingerSlidingOffAButtonLetsItGo) {
  const Vector2 shoot = Centre("ShootButton");
  Finger(SDL_FINGERDOWN, 7, shoot);
  Settle();
  ASSERT_TRUE(Input::GetButton(game::kShootButton));
  Finger(SDL_FINGERMOTION, 7, {kWidth / 2.0f, kHeight / 2.0f});
  Settle();
  EXPECT_FALSE(Input::GetButton(game::kShootButton));
  Finger(SDL_FINGERUP, 7, {kWidth / 2.0f, kHeight / 2.0f});
  Settle();
  EXPECT_FALSE(Input::GetButton(game::kShootButton));
}

}  // namespace
