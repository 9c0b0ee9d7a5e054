#pragma once
// The hub of a match: reads the player's choices, dresses the teams, runs the match state machine
// (open play, goal celebration, keeper restart, reset to the home spots) and ends the match when
// the clock passes 30 minutes. Lives on the main camera object "InGame".
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/shared/ActorStates.h"
#include "game/shared/SceneObjects.h"

namespace engine {
class AudioClip;
class Image;
class SkinnedMeshRenderer;
class Text;
class Texture;
}  // namespace engine

namespace game {

class Ball;
class CoinCountUp;
class GoalKeeper;
class Player;
class ScorerTimeHUD;
struct TeamPlayerEntry;

class CoreGame : public engine::Component, public engine::LiveInstance<CoreGame> {
 public:
  enum class InGameState : int32_t {
    CAMERA_SHOW = 0,
    PLAYING = 1,
    TRAINING = 2,
    TRAINING_FINISH = 3,
    PREPARE_TO_KICK_OFF = 4,
    KICK_OFF = 5,
    PRE_GOAL = 6,
    GOAL = 7,
  };
  enum class eKindCompetition : int32_t { FRIENDLY = 0, ONLINE = 1 };
  enum class LevelOfDifficulty : int32_t { EASY = 0, MEDIUM = 1, HARD = 2 };

  CoreGame();

  // ---- Scene references and state (set in the scene unless noted)
  bool end = false;
  engine::GameObject* completepanel = nullptr;
  engine::GameObject* fifaaudio = nullptr;
  engine::GameObject* winaudio = nullptr;
  engine::GameObject* DualJoystick = nullptr;
  engine::GameObject* Player_Team_to_Off = nullptr;
  engine::GameObject* Opponent_Team_to_Off = nullptr;
  engine::GameObject* Control_Input = nullptr;
  engine::GameObject* Score_Card = nullptr;
  engine::GameObject* gameplay = nullptr;
  engine::GameObject* scorecbaord = nullptr;
  engine::GameObject* cameraingame = nullptr;
  std::vector<Player*> playersLocal;
  std::vector<Player*> playersVisit;
  bool scoredbylocal = false;
  bool scoredbyvisiting = false;
  InGameState state = InGameState::PLAYING;
  std::vector<engine::GameObject*> players;
  std::vector<engine::GameObject*> oponents;
  engine::GameObject* goalkeeper = nullptr;
  engine::GameObject* GoalKeeper_Opponent = nullptr;
  float timeToChangeState = 0;
  game::Ball* Ball = nullptr;
  engine::GameObject* areaCorner = nullptr;
  float timeToKickOff = 4;
  int score_local = 0;
  int score_visiting = 0;
  ScorerTimeHUD* scorerTime = nullptr;
  eKindCompetition kindCompetition = eKindCompetition::FRIENDLY;
  engine::Image* spriteShieldLocal = nullptr;
  engine::Image* spriteShieldVisit = nullptr;
  std::shared_ptr<engine::AudioClip> finalSound;
  bool playedFinalSound = false;
  /// Blown at each kick-off: the start of a match and the restart after a goal (none: silence).
  std::shared_ptr<engine::AudioClip> kickOffSound;
  engine::GameObject* Level_failed_Screen = nullptr;
  engine::GameObject* Score_Bar_Img = nullptr;
  engine::Text* Level_time_Text = nullptr;
  /// The strip behind the level time, shown only while it says something.
  engine::GameObject* Level_time_Strip = nullptr;
  engine::Text* Level_Reward_Coin_Text = nullptr;
  engine::Text* Total_Coin_Text = nullptr;
  engine::GameObject* Cash_Icon = nullptr;
  /// Counts the coins a win pays up on the win panel (none: the reward text shows the amount at once).
  CoinCountUp* rewardCountUp = nullptr;
  engine::GameObject* User_Goal_Img = nullptr;
  engine::GameObject* Opponent_Goal_Img = nullptr;
  std::vector<int> Level_Reward_Coins;
  std::vector<engine::GameObject*> Win_Stars;
  bool IsWin = true;
  LevelOfDifficulty difficulty = LevelOfDifficulty::MEDIUM;
  std::array<engine::Color, 8> colorsTeamLocal{};
  std::array<engine::Color, 8> colorsTeamVisit{};
  /// Kits the keepers may wear, in order of preference; once the teams are loaded each keeper
  /// takes the first that clashes with neither team nor the other keeper. Empty leaves them as built.
  std::vector<std::array<engine::Color, 8>> keeperKits;

  // ---- Engine hooks
  void Awake() override;
  void Start() override;
  void Update() override;

  // ---- Interfaces
  InGameState GetState() const { return state; }
  /// True from the physics step in which the clock passes full time: the match is over, even
  /// before this frame's update ends it.
  bool WhistleHasGone() const;
  void SetState(InGameState s) { state = s; }
  /// True while the keeper plays one of its four dive clips.
  static bool CheckIfGKisFlying(const GoalKeeper* gk);
  /// The player of the list nearest the ball, skipping temporarily unselectable ones; null when none.
  engine::GameObject* SearchPlayerNearBall(const std::vector<engine::GameObject*>& list) const;
  void PutPlayersInCornerArea(const std::vector<engine::GameObject*>& list, TypePlayer type);
  /// Loads the named scene after 0.1 s of game time.
  void LoadScene(const std::string& name);
  void finishShieldTween();
  void Nothing() {}

  // ---- Team files
  void LoadTeams(const std::string& _localTeam, const std::string& _visitTeam);
  void SetTeamColorsToPlayer();
  void ChoosePlayerSingle(int i, const std::string& name, const std::string& skin, const std::string& type,
                          engine::GameObject* player = nullptr);
  void ChooseOponentSingle(int i, const std::string& name, const std::string& skin, const std::string& type,
                           engine::GameObject* player = nullptr);
  void ChangeMaterialMacOX(engine::GameObject* _go);

  // ---- Level result
  void Level_Win();
  void wingame1();
  void TrainingUnlockLevel();
  void Disable_Level_No_Text();
  /// True once the result of the live match or exercise is settled: a win once its sequence has
  /// paid out, a loss as soon as the lose panel shows, an exercise when training says it has ended
  /// (MatchHooks::exerciseEnded). False while no match lives.
  static bool ResultSettled();

  /// Coins a won career match pays at once.
  static constexpr int kLevelWinCoins = 300;
  /// Game seconds from the final whistle to the result panel: the win sequence's waits. A panel
  /// held at zero scale until then leaves the full-time score on its own first; the lose panel
  /// comes in after the same time as the win panel.
  static constexpr float kResultPanelDelay = 0.01f + 0.1f + 1;

 private:
  void DefineOperations();
  // One pass of each state of the match state machine.
  void UpdatePlaying();
  void StartCelebration();
  void UpdateGoalPause();
  void PrepareKickOff();
  void KickOff();
  void LogTrainingState();
  void EndMatch();
  engine::Routine FinalWhistle();
  void GiveBallToKeeper(engine::GameObject* keeper);
  void ShowResult(bool won);
  void SendLevelEvent(const std::string& name) const;
  engine::Routine WinSequence();
  engine::Routine BringInLosePanel();
  void SaveCareerWin();
  void SaveTrainingWin();
  engine::Routine LoadSceneAfter(std::string name, float seconds);
  void LoadSide(const std::string& teamName, bool local);
  void DressKeepers();
  // Team files: an empty text when the entry is applied, else why it cannot be (loading stops there).
  std::string ApplyEntry(int k, const TeamPlayerEntry& entry, bool local);
  // What the match shows and plays through the engine's animation, physics, audio, render and UI.
  void HoldBallStill();
  void PlayKickOffWhistle();
  void PlayFinalWhistle();
  void StopWhistleLoop();
  void DisableMatchCamera();
  void ShowLevelTime(const std::string& text);
  void ShowRewardCoins(int coins, int total);
  static void SetMasterVolume(float volume);

  bool winSaved_ = false;
  std::string DressPlayer(Player& player, const std::array<engine::Color, 8>& colors, const std::string& skin);
  static void PaintKit(engine::SkinnedMeshRenderer& mesh, const std::array<engine::Color, 8>& colors,
                       const std::shared_ptr<engine::Texture>& number);
  static std::shared_ptr<engine::Texture> LoadNumberTexture(const std::string& skin);

  std::optional<InGameState> loggedState_;  // the training state last logged
};

}  // namespace game
