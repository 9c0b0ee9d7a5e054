#pragma once
// A small headless match scene for game tests: the controller on "InGame", the ball (a body
// without gravity), five field players a side and the two keepers (rigged, kit materials, the
// generated clips, a capsule), the two goals with their trigger boxes, and the HUD, each piece
// optional. The fixture
// gives every test a fresh store file, the source tree's assets, recording analytics and
// leaderboard, and a fixed seed.
//
//   class MyTest : public game_test::MatchTest {};
//   TEST_F(MyTest, Something) {
//     Load();                 // or Load({.keepers = false})
//     Step(10);
//     EXPECT_EQ(match.core->state, game::CoreGame::InGameState::PLAYING);
//   }
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/HumanoidRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/models/HumanoidModel.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/core/Ball.h"
#include "game/core/CoreGame.h"
#include "game/core/Goal.h"
#include "game/core/Names.h"
#include "game/match_ui/PauseScript.h"
#include "game/menus/MenuInterstitial.h"
#include "game/match_ui/ScoreHUD.h"
#include "game/match_ui/ScorerTimeHUD.h"
#include "game/menus/MainMenu.h"
#include "game/players/GoalKeeper.h"
#include "game/players/Player.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/leaderboard/Leaderboard.h"

namespace game_test {

inline constexpr const char* kMatchSceneName = "TestMatch";

/// What the scene holds; every piece is on unless switched off.
struct MatchOptions {
  bool ball = true;
  bool players = true;
  bool keepers = true;
  bool goals = true;
  bool hud = true;
  int playersPerSide = 5;
  unsigned long long seed = 7;
};

/// The pieces of the built scene, null for those left out.
struct MatchScene {
  game::CoreGame* core = nullptr;
  game::Ball* ball = nullptr;
  std::vector<game::Player*> home, away;
  game::GoalKeeper* homeKeeper = nullptr;
  game::GoalKeeper* awayKeeper = nullptr;
  game::Goal* homeGoal = nullptr;  ///< defended by the home keeper: the away side scores here
  game::Goal* awayGoal = nullptr;  ///< defended by the away keeper: the home side scores here
  game::ScorerTimeHUD* clock = nullptr;
  game::ScoreHUD* score = nullptr;
  game::PauseScript* pause = nullptr;
};

/// Half the pitch's length; each goal's trigger box is centred this far from the centre spot.
inline constexpr float kHalfPitch = 50;
inline constexpr engine::Vector3 kGoalMouth{7, 2, 2};

/// One second of silence under a name.
inline std::shared_ptr<engine::AudioClip> SilentClip(std::string name) {
  const std::vector<int16_t> samples(22050, 0);
  return engine::AudioClip::FromSamples(std::move(name), samples, 22050, 1);
}

/// A rigged body with its eight kit materials, every generated clip and an upright capsule, as
/// players and keepers have.
inline void AddBody(engine::GameObject& object, std::shared_ptr<engine::Mesh> model) {
  engine::Transform& root = engine::BuildHumanoidRig(object);
  auto& skin = object.AddComponent<engine::SkinnedMeshRenderer>();
  skin.Bind(std::move(model), root);
  std::vector<std::shared_ptr<engine::Material>> kit;
  for (size_t i = 0; i < engine::kKitSlotCount; ++i) kit.push_back(std::make_shared<engine::Material>("Kit"));
  skin.SetSharedMaterials(kit);

  auto& animation = object.AddComponent<engine::Animation>();
  const auto folder = std::filesystem::path(BRENVOLT_SOURCE_ASSETS) / "Animations";
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (auto clip = engine::LoadAnimationClipResource("Animations/" + file.path().stem().string())) {
      animation.AddClip(clip);
    }
  }
  auto& capsule = object.AddComponent<engine::CapsuleCollider>();
  capsule.SetRadius(0.3f);
  capsule.SetHeight(1.8f);
  capsule.SetCenter({0, 0.9f, 0});
}

inline engine::GameObject& MakeObject(engine::Scene& scene, const std::string& name, const std::string& tag = "") {
  engine::GameObject& object = scene.CreateGameObject(name);
  if (!tag.empty()) object.SetTag(tag);
  return object;
}

inline game::Player& MakeFieldPlayer(engine::Scene& scene, const std::string& name, const std::string& tag,
                                     engine::Vector3 home) {
  engine::GameObject& object = MakeObject(scene, name, tag);
  AddBody(object, engine::BuildFieldPlayer());
  object.transform().SetPosition(home);
  game::Player& player = object.AddComponent<game::Player>();
  player.initialPosition = home;
  return player;
}

inline game::GoalKeeper& MakeKeeper(engine::Scene& scene, const std::string& tag, float z) {
  engine::GameObject& object = MakeObject(scene, tag, tag);
  AddBody(object, engine::BuildGoalkeeper());
  object.transform().SetPosition({0, 0, z});
  game::GoalKeeper& keeper = object.AddComponent<game::GoalKeeper>();
  keeper.initial_Position = {0, 0, z};
  return keeper;
}

// A goal at z faces the pitch so that a ball going in moves along its local -z.
inline game::Goal& MakeGoal(engine::Scene& scene, const std::string& name, float z, game::GoalKeeper* keeper,
                            game::CoreGame& core) {
  engine::GameObject& object = MakeObject(scene, name);
  object.transform().SetPosition({0, 1, z});
  if (z > 0) object.transform().SetEulerAngles({0, 180, 0});
  auto& cheer = object.AddComponent<engine::AudioSource>();
  cheer.playOnAwake = false;
  cheer.clip = SilentClip("goal_cheer");
  auto& mouth = object.AddComponent<engine::BoxCollider>();
  mouth.SetSize(kGoalMouth);
  mouth.SetTrigger(true);
  game::Goal& goal = object.AddComponent<game::Goal>();
  goal.goalKeeper = keeper ? &keeper->gameObject() : nullptr;
  goal.ingame = &core;
  return goal;
}

inline void BuildHud(engine::Scene& scene, game::CoreGame& core, MatchScene& out) {
  core.Level_failed_Screen = &MakeObject(scene, "Level_failed_Screen");
  core.Level_failed_Screen->SetActive(false);
  core.completepanel = &MakeObject(scene, game::names::kWinPanelObject);
  core.completepanel->transform().SetLocalScale(engine::Vector3(0));
  core.gameplay = &MakeObject(scene, "gameplay");
  core.scorecbaord = &MakeObject(scene, "scorecbaord");
  core.cameraingame = &core.gameObject();
  core.winaudio = &MakeObject(scene, "winaudio");
  core.winaudio->SetActive(false);
  core.Score_Card = &MakeObject(scene, "Score_Card");
  core.Score_Bar_Img = &MakeObject(scene, "Score_Bar_Img");
  core.Control_Input = &MakeObject(scene, "Control_Input");
  core.Player_Team_to_Off = &MakeObject(scene, "Player_Team_to_Off");
  core.Opponent_Team_to_Off = &MakeObject(scene, "Opponent_Team_to_Off");
  core.User_Goal_Img = &MakeObject(scene, "User_Goal_Img");
  core.User_Goal_Img->SetActive(false);
  core.Opponent_Goal_Img = &MakeObject(scene, "Opponent_Goal_Img");
  core.Opponent_Goal_Img->SetActive(false);
  MakeObject(scene, game::names::kDualJoysticksObject);
  for (int i = 0; i < 3; ++i) {
    core.Win_Stars.push_back(&MakeObject(scene, "Star" + std::to_string(i)));
    core.Win_Stars.back()->SetActive(false);
  }

  core.Level_time_Text = &MakeObject(scene, "Level_time_Text").AddComponent<engine::Text>();
  core.Level_Reward_Coin_Text = &MakeObject(scene, "Level_Reward_Coin_Text").AddComponent<engine::Text>();
  engine::GameObject& clock = MakeObject(scene, "Clock");
  clock.AddComponent<engine::Text>();
  out.clock = &clock.AddComponent<game::ScorerTimeHUD>();
  core.scorerTime = out.clock;
  engine::GameObject& score = MakeObject(scene, "Score");
  score.AddComponent<engine::Text>();
  out.score = &score.AddComponent<game::ScoreHUD>();
  engine::GameObject& pauseMenu = MakeObject(scene, "pausemenu");
  pauseMenu.SetActive(false);
  out.pause = &MakeObject(scene, "Pause").AddComponent<game::PauseScript>();
  out.pause->pausemenu = &pauseMenu;
  out.pause->Player_Team_to_Off = core.Player_Team_to_Off;
  out.pause->Opponent_Team_to_Off = core.Opponent_Team_to_Off;
  out.pause->Control_Input = core.Control_Input;
  out.pause->Score_Bar_Img = core.Score_Bar_Img;
}

/// Ends a player's start-up pause (a player is left out of every selection for its first second),
/// so the ball's selection passes see it from the next frame.
inline void MakeSelectable(game::Player& player) {
  player.timeToBeSelectable = -1;
  player.temporallyUnselectable = false;
}

/// Builds the match scene into scene (call it from a scene builder).
inline MatchScene BuildMatchScene(engine::Scene& scene, const MatchOptions& options) {
  MatchScene out;
  engine::GameObject& camera = MakeObject(scene, game::names::kInGameObject, game::names::kMainCameraTag);
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<engine::AudioSource>().playOnAwake = false;
  out.core = &camera.AddComponent<game::CoreGame>();
  out.core->finalSound = SilentClip("final_whistle");
  camera.transform().SetPosition({0, 20, -30});

  if (options.ball) {
    engine::GameObject& ball = MakeObject(scene, game::names::kBallObject, game::names::kBallTag);
    ball.transform().SetPosition({0, 0.11f, 0});
    ball.AddComponent<engine::Rigidbody>().useGravity = false;
    ball.AddComponent<engine::SphereCollider>().SetRadius(0.11f);
    out.ball = &ball.AddComponent<game::Ball>();
    out.core->Ball = out.ball;
  }
  if (options.players) {
    for (int i = 0; i < options.playersPerSide; ++i) {
      const float x = static_cast<float>(i - options.playersPerSide / 2) * 8;
      out.home.push_back(&MakeFieldPlayer(scene, "Home" + std::to_string(i), game::names::kHomePlayerTag, {x, 0, -15}));
      out.away.push_back(&MakeFieldPlayer(scene, "Away" + std::to_string(i), game::names::kAwayPlayerTag, {x, 0, 15}));
    }
    out.core->playersLocal = out.home;
    out.core->playersVisit = out.away;
  }
  if (options.keepers) {
    out.homeKeeper = &MakeKeeper(scene, game::names::kHomeKeeperTag, -kHalfPitch + 2);
    out.awayKeeper = &MakeKeeper(scene, game::names::kAwayKeeperTag, kHalfPitch - 2);
  }
  if (options.goals) {
    out.homeGoal = &MakeGoal(scene, "GoalHome", -kHalfPitch, out.homeKeeper, *out.core);
    out.awayGoal = &MakeGoal(scene, "GoalAway", kHalfPitch, out.awayKeeper, *out.core);
  }
  if (options.hud) BuildHud(scene, *out.core, out);
  return out;
}

/// Fresh store, source assets, recording services; Load() builds and loads the match scene.
class MatchTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    folder = std::filesystem::path(testing::TempDir()) / ("brenvolt_match_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(engine::Store::Open((folder / "store.db").string()));
    engine::Resources::SetRoot(BRENVOLT_SOURCE_ASSETS);
    engine::ClearAssetCache();
    platform::EngineAnalytics::Set(analytics);
    platform::Leaderboard::Set(leaderboard);
    game::MainMenu::is_Training_Mode = false;
    game::MainMenu::Selected_Level_No = 0;
    engine::Log::SetCapture(400);
  }

  void TearDown() override {
    engine_.reset();
    engine::Time::timeScale = 1;
    game::MenuInterstitial::show = nullptr;
    platform::EngineAnalytics::Set(nullptr);
    platform::Leaderboard::Set(nullptr);
    engine::Resources::SetRoot("");
    engine::ClearAssetCache();
    engine::Log::SetCapture(0);
    engine::Store::Close();
    std::filesystem::remove_all(folder);
  }

  /// Builds the scene with these options and loads it; components have woken, none has started.
  void Load(MatchOptions options = {}) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, options.seed});
    input = &engine_->AddSystem(std::make_unique<engine::InputSystem>());
    engine::SceneManager::Register(kMatchSceneName,
                                   [this, options](engine::Scene& scene) { match = BuildMatchScene(scene, options); });
    ASSERT_TRUE(engine_->Start(kMatchSceneName));
  }

  /// Runs frames of 1/60 s.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine_->Step();
  }
  /// Runs frames until the given unscaled seconds have passed.
  void RunFor(double seconds) { engine_->RunFor(seconds); }

  engine::Engine& engine() { return *engine_; }
  engine::Scene& scene() { return engine_->scene(); }

  /// Events sent under a name, in order.
  std::vector<platform::AnalyticsEvent> Events(const std::string& name) const {
    std::vector<platform::AnalyticsEvent> found;
    for (const auto& e : analytics->events) {
      if (e.name == name) found.push_back(e);
    }
    return found;
  }

  std::filesystem::path folder;
  std::shared_ptr<platform::RecordingEngineAnalytics> analytics = std::make_shared<platform::RecordingEngineAnalytics>();
  std::shared_ptr<platform::RecordingLeaderboard> leaderboard = std::make_shared<platform::RecordingLeaderboard>();
  engine::InputSystem* input = nullptr;
  MatchScene match;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game_test
