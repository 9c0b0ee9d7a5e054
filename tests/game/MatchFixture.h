#pragma once
// A headless match scene for game tests, built from the pieces of the game's own match scene: the
// controller on "InGame", the stadium, boards and ground, the ball, five field players a side on
// their start spots, the two keepers, the two goal triggers, and the HUD's objects, each piece
// but the scenery optional. The fixture gives every test a fresh store file, the source tree's
// assets, recording analytics and leaderboard, and a fixed seed.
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
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/resources/Assets.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Text.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/match/Goal.h"
#include "game/match/MatchHooks.h"
#include "game/match_ui/PauseScript.h"
#include "game/match_ui/ScoreHUD.h"
#include "game/match_ui/ScorerTimeHUD.h"
#include "game/players/GoalKeeper.h"
#include "game/players/Player.h"
#include "game/scenes/MatchPieces.h"
#include "game/scenes/SceneKit.h"
#include "game/shared/MenuInterstitial.h"
#include "game/shared/Names.h"
#include "game/shared/PlayerChoice.h"
#include "platform/ads/Orlim.h"
#include "platform/ads/Zorva.h"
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
  size_t playersPerSide = game::matchpieces::kHomeSpots.size();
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

/// One second of silence under a name.
inline std::shared_ptr<engine::AudioClip> SilentClip(std::string name) {
  const std::vector<int16_t> samples(22050, 0);
  return engine::AudioClip::FromSamples(std::move(name), samples, 22050, 1);
}

inline engine::GameObject& MakeObject(engine::Scene& scene, const std::string& name, const std::string& tag = "") {
  engine::GameObject& object = scene.CreateGameObject(name);
  if (!tag.empty()) object.SetTag(tag);
  return object;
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

  core.Level_time_Strip = &MakeObject(scene, "Level_time_Strip");
  core.Level_time_Strip->SetActive(false);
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

/// Builds the match scene into scene (call it from a scene builder) from the pieces the game's
/// match scene is built of, in the same order.
inline MatchScene BuildMatchScene(engine::Scene& scene, const MatchOptions& options) {
  namespace pieces = game::matchpieces;
  MatchScene out;
  engine::GameObject& camera = MakeObject(scene, game::names::kInGameObject, game::names::kMainCameraTag);
  camera.AddComponent<engine::Camera>();
  camera.AddComponent<engine::AudioSource>().playOnAwake = false;
  out.core = &camera.AddComponent<game::CoreGame>();
  out.core->finalSound = SilentClip("final_whistle");
  camera.transform().SetPosition({0, 20, -30});

  const game::scenekit::Stadium stadium = game::scenekit::CreateStadium(scene, game::scenekit::Look("Day"));
  pieces::BuildScenery(scene);
  engine::Transform& centre = MakeObject(scene, "CentreSpot").transform();
  if (options.ball) {
    out.ball = &pieces::BuildBall(scene);
    out.core->Ball = out.ball;
  }
  if (options.players) {
    pieces::FieldPlayers sides = pieces::BuildFieldPlayers(scene, stadium.goalNorth->transform(),
                                                           stadium.goalSouth->transform(), options.playersPerSide);
    out.home = out.core->playersLocal = std::move(sides.home);
    out.away = out.core->playersVisit = std::move(sides.away);
  }
  const pieces::MatchLinks links{out.core, out.ball, &centre};
  pieces::Keepers keepers;
  if (options.keepers) {
    keepers = pieces::BuildKeepers(scene, links);
    out.homeKeeper = keepers.home;
    out.awayKeeper = keepers.away;
  }
  if (options.goals) {
    const pieces::Goals goals = pieces::BuildGoals(scene, links, keepers);
    out.homeGoal = goals.home;
    out.awayGoal = goals.away;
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
    // Fresh recording ad networks: nothing loads unless a test answers.
    platform::orlim::Network::Set(nullptr);
    platform::zorva::Network::Set(nullptr);
    game::PlayerChoice::is_Training_Mode = false;
    game::PlayerChoice::Selected_Level_No = 0;
    engine::Log::SetCapture(400);
  }

  void TearDown() override {
    engine_.reset();
    engine::Time::timeScale = 1;
    game::MenuInterstitial::show = nullptr;
    game::MatchHooks::exerciseResultShown = nullptr;
    game::MatchHooks::exerciseEnded = nullptr;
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

  /// Loads a scene the game registers, built by the game's own builder, with the UI system a
  /// click by name goes through, laid out for a screen of width × height pixels.
  void LoadGameScene(const std::string& name, unsigned long long seed = 7, int width = 1280, int height = 720) {
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{1.0f / 60.0f, seed});
    input = &engine_->AddSystem(std::make_unique<engine::InputSystem>());
    input->SetScreenSize(width, height);
    ui = &engine_->AddSystem(std::make_unique<engine::CanvasSystem>(width, height));
    ASSERT_TRUE(engine_->Start(name));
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
  std::shared_ptr<platform::RecordingEngineAnalytics> analytics =
      std::make_shared<platform::RecordingEngineAnalytics>();
  std::shared_ptr<platform::RecordingLeaderboard> leaderboard = std::make_shared<platform::RecordingLeaderboard>();
  engine::InputSystem* input = nullptr;
  engine::CanvasSystem* ui = nullptr;  ///< set by LoadGameScene
  MatchScene match;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace game_test
