/*
 * Runs the match as a state machine: play, a goal's celebration and pause, the keeper's restart,
 * kick-off, then play again until time runs out. Awake settles the difficulty, finds both sides
 * and dresses them from their team files; Start needs the ball and announces the match. The end of
 * play stores the score and shows the result, while the win sequence separately saves progress and
 * rewards. The score flags, the ball's owner and the end mark are shared state that ties these
 * steps together, so their order matters.
 */
#include "game/match/CoreGame.h"

#include <algorithm>

#include "engine/animation/Animation.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/match/Ball.h"
#include "game/match/CareerLevels.h"
#include "game/match/MatchHooks.h"
#include "game/match_ui/ScorerTimeHUD.h"
#include "game/players/Actor.h"
#include "game/players/GoalKeeper.h"
#include "game/players/Player.h"
#include "game/services/events_manager.h"
#include "game/shared/CoinCountUp.h"
#include "game/shared/Counts.h"
#include "game/shared/KeeperKits.h"
#include "game/shared/Names.h"
#include "game/shared/PlayerChoice.h"
#include "game/shared/Progress.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/TeamFile.h"
#include "game/shared/interactivesound.h"
#include "platform/analytics/EngineAnalytics.h"
#include "platform/notifications/Notifications.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Store;

constexpr float kGoalPause = 4;
constexpr int kFinalMinute = 30;

engine::Animation* AnimationOf(const engine::Component& actor) {
  return actor.gameObject().GetComponent<engine::Animation>();
}

// Null entries and objects without a Player are passed over, so callers may hand in the scene's
// lists as they are.
template <class F>
void ForEachPlayer(const std::vector<GameObject*>& list, F&& f) {
  for (GameObject* object : list) {
    if (Player* player = object ? object->GetComponent<Player>() : nullptr) f(*player);
  }
}

void FillSideFromTag(std::vector<Player*>& side, const std::vector<GameObject*>& objects) {
  // A list the scene has filled is kept whole, because its order decides which team-file entry
  // each player gets.
  if (!side.empty()) return;
  for (GameObject* object : objects) {
    if (Player* player = object->GetComponent<Player>()) side.push_back(player);
  }
}

}  // namespace

CoreGame::CoreGame() = default;

void CoreGame::Awake() {
  MakeLive(this);
  DefineOperations();
  if (PlayerChoice::is_Training_Mode) SetActiveIfSet(Score_Card, false);

  // The stored difficulty is given a default on the first run, so the comparisons below have a
  // word to match.
  if (!Store::HasKey(keys::LevelOfDifficulty)) Store::SetString(keys::LevelOfDifficulty, keys::kDefaultDifficulty);
  const std::string level = Store::GetString(keys::LevelOfDifficulty);
  if (level == keys::kEasy) difficulty = LevelOfDifficulty::EASY;
  if (level == keys::kMedium) difficulty = LevelOfDifficulty::MEDIUM;
  if (level == keys::kHard) difficulty = LevelOfDifficulty::HARD;
  // A career level overrides the stored setting: with Hard stored, level 2 still plays Easy. Level
  // 0 leaves the setting in force.
  if (const int played = career::LevelPlayed()) difficulty = career::DifficultyOfLevel(played);

  players = scene().FindGameObjectsWithTag(names::kHomePlayerTag);
  oponents = scene().FindGameObjectsWithTag(names::kAwayPlayerTag);
  goalkeeper = scene().FindWithTag(names::kHomeKeeperTag);
  GoalKeeper_Opponent = scene().FindWithTag(names::kAwayKeeperTag);
  // A scene that does not list the sides in team-file order gets them in tag order.
  FillSideFromTag(playersLocal, players);
  FillSideFromTag(playersVisit, oponents);

  const std::string kind = Store::GetString(keys::KindCompetition);
  // Teams load last because dressing them needs the side lists and keepers found above. Training
  // and online matches skip the team files.
  if (kind != keys::kTraining && kind != keys::kOnline) LoadTeams(PlayerChoice::HomeTeam(), PlayerChoice::AwayTeam());
}

void CoreGame::Start() {
  // Without a ball the rest of the start is skipped; the kick-off states use Ball directly.
  if (!Require("CoreGame", {{"Ball", Ball}})) return;
  SendLevelEvent("Level_Start");
  if (!PlayerChoice::is_Training_Mode) {
    ShowLevelTime("LEVEL TIME: " + std::to_string(kFinalMinute) + " : 00");
    PlayKickOffWhistle();
  }
  Invoke("Disable_Level_No_Text", 2);
  SetMasterVolume(1);
  if (Store::GetString(keys::KindCompetition) == keys::kFriendly) {
    kindCompetition = eKindCompetition::FRIENDLY;
    Store::SetString(keys::NeverPlayed, keys::kNeverPlayedYes);
  }
}

// Invoke and the scene reach these methods by name, so renaming a method must leave its string
// alone or change it at each use. Awake registers them before Start invokes the first.
void CoreGame::DefineOperations() {
  DefineOperation("Disable_Level_No_Text", [this] { Disable_Level_No_Text(); });
  DefineOperation("Level_Win", [this] { Level_Win(); });
  DefineOperation("wingame1", [this] { wingame1(); });
  DefineOperation("TrainingUnlockLevel", [this] { TrainingUnlockLevel(); });
  DefineOperation("finishShieldTween", [this] { finishShieldTween(); });
  DefineOperation("SetTeamColorsToPlayer", [this] { SetTeamColorsToPlayer(); });
  DefineOperation("Nothing", [] {});
}

// ---- State machine

void CoreGame::Update() {
  // The gate only holds the machine until it first runs out; after that every state runs each
  // frame, so the one-pass states last one frame each.
  timeToChangeState -= engine::Time::deltaTime;
  if (timeToChangeState >= 0) return;

  switch (state) {
    case InGameState::PLAYING: UpdatePlaying(); break;
    case InGameState::PRE_GOAL: StartCelebration(); break;
    case InGameState::GOAL: UpdateGoalPause(); break;
    case InGameState::PREPARE_TO_KICK_OFF: PrepareKickOff(); break;
    case InGameState::KICK_OFF: KickOff(); break;
    case InGameState::TRAINING:
    case InGameState::TRAINING_FINISH: LogTrainingState(); break;
    case InGameState::CAMERA_SHOW: break;
  }
}

// A clock reading of 30 still plays on and 31 ends the match; without a clock only the end mark
// can stop play.
bool CoreGame::WhistleHasGone() const { return end || (scorerTime && scorerTime->minutes > kFinalMinute); }

void CoreGame::UpdatePlaying() {
  if (!WhistleHasGone()) return;
  // The flag starts the whistle once, although this runs each frame for as long as the state stays
  // PLAYING.
  if (!playedFinalSound) {
    playedFinalSound = true;
    StartRoutine(FinalWhistle());
  }
  // EndMatch sets the mark itself, so it runs once. A mark already set by then gives the whistle
  // but no result from here.
  if (!end) EndMatch();
}

// The training states do nothing but say so, once as each begins: a line every frame would
// bury the log.
void CoreGame::LogTrainingState() {
  if (loggedState_ == state) return;
  loggedState_ = state;
  engine::Log::Info(state == InGameState::TRAINING ? "InGameState.TRAINING" : "InGameState.TRAINING_FINISH");
}

// The scorer's side celebrates and the other is sad. The rest clip is played on each player before
// the new state is set. Moving on to GOAL makes this a single pass, so the animations are not
// restarted each frame.
void CoreGame::StartCelebration() {
  const Player_State home = scoredbylocal ? Player_State::CELEBRATION : Player_State::SAD;
  const Player_State away = scoredbylocal ? Player_State::SAD : Player_State::CELEBRATION;
  ForEachPlayer(players, [&](Player& p) {
    actor::PlayClip(AnimationOf(p), "rest");
    p.SetState(home);
  });
  ForEachPlayer(oponents, [&](Player& p) {
    actor::PlayClip(AnimationOf(p), "rest");
    p.SetState(away);
  });
  state = InGameState::GOAL;
}

void CoreGame::UpdateGoalPause() {
  for (GameObject* keeperObject : {GoalKeeper_Opponent, goalkeeper}) {
    GoalKeeper* keeper = keeperObject ? keeperObject->GetComponent<GoalKeeper>() : nullptr;
    // A keeper in mid-dive is left alone and looked at again next frame, so the dive ends before
    // he rests.
    if (keeper && !CheckIfGKisFlying(keeper)) keeper->state = GoalKeeper_State::RESTING;
  }
  timeToKickOff -= engine::Time::deltaTime;
  if (timeToKickOff >= 0) return;
  // Reloaded here, so the next goal gets its own pause of 4 game seconds.
  timeToKickOff = kGoalPause;
  state = InGameState::PREPARE_TO_KICK_OFF;
}

void CoreGame::PrepareKickOff() {
  const engine::Vector3 ball = Ball->transform().position();
  const auto faceBall = [&](Player& p) {
    engine::Transform& t = p.transform();
    // The target takes the player's own height, so he turns on the spot without tilting up or down
    // towards the ball.
    t.LookAt(engine::Vector3(ball.x, t.position().y, ball.z));
  };
  ForEachPlayer(players, faceBall);
  ForEachPlayer(oponents, faceBall);
  // The side that conceded restarts play from its keeper's hands.
  if (scoredbyvisiting) GiveBallToKeeper(goalkeeper);
  if (scoredbylocal) GiveBallToKeeper(GoalKeeper_Opponent);
  // Cleared only after the keeper has the ball: both the celebration and the choice of keeper read
  // these flags, and a stale one would hand over the ball after the next goal too.
  scoredbylocal = false;
  scoredbyvisiting = false;
  state = InGameState::KICK_OFF;
}

// Ownership, the held body and the keeper's state change together, so the ball stays with the
// keeper until his PASS_HAND state deals with it. A side without a keeper simply restarts with the
// ball where it is.
void CoreGame::GiveBallToKeeper(GameObject* keeperObject) {
  GoalKeeper* keeper = keeperObject ? keeperObject->GetComponent<GoalKeeper>() : nullptr;
  if (!keeper) return;
  Ball->owner = keeperObject;
  HoldBallStill();
  actor::PlayClip(AnimationOf(*keeper), "gk_throw_up");
  keeper->state = GoalKeeper_State::PASS_HAND;
}

// Sends both sides back to their initial positions under MOVE_AUTOMATIC, which also ends the
// celebration states, and then reopens play.
void CoreGame::KickOff() {
  const auto backHome = [](Player& p) {
    p.SetState(Player_State::MOVE_AUTOMATIC);
    p.transform().SetPosition(p.initialPosition);
  };
  ForEachPlayer(players, backHome);
  ForEachPlayer(oponents, backHome);
  PlayKickOffWhistle();
  state = InGameState::PLAYING;
}

// ---- End of the match

engine::Routine CoreGame::FinalWhistle() {
  PlayFinalWhistle();
  co_await engine::Wait(100);
}

void CoreGame::EndMatch() {
  // A reminder to come back means something once a match has been played: a phone asks now.
  platform::Notifications::Get().AskPermissionOnce();
  // The score is stored before the result is shown, so whatever reads it afterwards finds this
  // match's figures.
  Store::SetInt(keys::ScoreLocal, score_local);
  Store::SetInt(keys::ScoreVisit, score_visiting);
  StopWhistleLoop();
  end = true;
  DualJoystick = scene().Find(names::kDualJoysticksObject);
  SetActiveIfSet(DualJoystick, false);
  // Only a strict lead is a win; 2 to 2 shows the lose screen just as 1 to 2 does.
  ShowResult(score_local > score_visiting);
}

// Shows the outcome only. Coins and progress are saved by Level_Win, and the lose panel is scaled
// in later by its own routine.
void CoreGame::ShowResult(bool won) {
  SetActiveIfSet(Level_failed_Screen, !won);
  if (won) SetActiveIfSet(completepanel, true);
  SetActiveIfSet(gameplay, false);
  DisableMatchCamera();
  SetActiveIfSet(scorecbaord, false);
  if (won) {
    SetActiveIfSet(winaudio, true);
  } else {
    SendLevelEvent("LevelFail");
    StartRoutine(BringInLosePanel());
  }
}

// As the win sequence scales the win panel in, so the lose panel comes in after the same wait.
engine::Routine CoreGame::BringInLosePanel() {
  co_await engine::Wait(kResultPanelDelay);
  if (Level_failed_Screen) Level_failed_Screen->transform().SetLocalScale(engine::Vector3(1));
}

void CoreGame::SendLevelEvent(const std::string& name) const {
  // Every level event carries the stored count of unlocked career levels, whatever level is being
  // played.
  platform::EngineAnalytics::Get().CustomEvent(name, {{"GamePlay", Store::GetInt(keys::Unlocked_Levels_Of_Panel1)}});
}

// ---- Queries and helpers offered to the scene

bool CoreGame::CheckIfGKisFlying(const GoalKeeper* gk) { return gk && gk->IsDiving(); }

// Returns the nearest object closer than 1000 in the ball's own space, or null when there is none.
// Objects without a Player also count, while a temporarily unselectable player does not. The list
// must hold no null entries.
GameObject* CoreGame::SearchPlayerNearBall(const std::vector<GameObject*>& list) const {
  GameObject* nearest = nullptr;
  float bound = 1000;
  for (GameObject* candidate : list) {
    const Player* player = candidate->GetComponent<Player>();
    if (player && player->temporallyUnselectable) continue;
    const float distance = glm::length(Ball->transform().InverseTransformPoint(candidate->transform().position()));
    if (distance < bound) {
      bound = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

void CoreGame::LoadScene(const std::string& name) { StartRoutine(LoadSceneAfter(name, 0.1f)); }

// The name is taken by value because the routine resumes after its caller has returned, when a
// reference could already dangle.
engine::Routine CoreGame::LoadSceneAfter(std::string name, float seconds) {
  co_await engine::Wait(seconds);
  engine::Engine::Get().sceneManager().LoadScene(name);
}

// ---- Team files

void CoreGame::LoadTeams(const std::string& _localTeam, const std::string& _visitTeam) {
  // A side with no stored choice plays as the default team, whatever name was passed in.
  LoadSide(Store::HasKey(keys::Local) ? _localTeam : keys::kDefaultLocalTeam, true);
  LoadSide(Store::HasKey(keys::Visit) ? _visitTeam : keys::kDefaultVisitTeam, false);
  // Keepers are dressed after both sides, since their kits are chosen against the two colour sets
  // that LoadSide fills.
  DressKeepers();
}

void CoreGame::DressKeepers() {
  if (keeperKits.empty()) return;
  const KeeperKitChoice choice = ChooseKeeperKits(keeperKits, colorsTeamLocal, colorsTeamVisit);
  // With no number texture passed, PaintKit changes only the colours of a keeper's materials.
  const auto dress = [](GameObject* keeper, const std::array<engine::Color, 8>& kit) {
    auto* mesh = keeper ? keeper->GetComponentInChildren<engine::SkinnedMeshRenderer>() : nullptr;
    if (mesh) PaintKit(*mesh, kit, nullptr);
  };
  dress(goalkeeper, keeperKits[choice.home]);
  dress(GoalKeeper_Opponent, keeperKits[choice.away]);
}

void CoreGame::LoadSide(const std::string& teamName, bool local) {
  const TeamFile file = LoadTeamFile(teamName);
  std::array<engine::Color, 8>& colors = local ? colorsTeamLocal : colorsTeamVisit;
  // Colours are copied before any entry is applied, because ApplyEntry paints each player from
  // them.
  for (size_t i = 0; i < file.colors.size(); ++i) colors[i] = file.colors[i];

  std::vector<Player*>& side = local ? playersLocal : playersVisit;
  std::string error;
  // Entry 0 is the goalkeeper, so entry 1 dresses side[0] and entry 4 dresses side[3]. The first
  // error ends the loop: players before it stay dressed and later ones are not touched.
  for (size_t k = 0; k < file.players.size() && error.empty(); ++k) {
    const TeamPlayerEntry& entry = file.players[k];
    error = ApplyEntry(static_cast<int>(k), entry, local);
    // Speed is set here and not in ApplyEntry, so ChoosePlayerSingle and ChooseOponentSingle leave
    // a player's speed as it was. The empty error also proves that side[k - 1] exists.
    if (error.empty() && k >= 1) side[k - 1]->Speed = entry.speed;
  }
  // The file's own error is reported only if applying the entries raised none, so one load logs at
  // most one line.
  if (error.empty()) error = file.error;
  if (!error.empty()) engine::Log::Error("Team file Teams/", teamName, ": ", error);
}

void CoreGame::ChoosePlayerSingle(int i, const std::string& name, const std::string& skin, const std::string& type,
                                  GameObject*) {
  const std::string error = ApplyEntry(i, {name, skin, 0, type}, true);
  if (!error.empty()) engine::Log::Error("Home team: ", error);
}

void CoreGame::ChooseOponentSingle(int i, const std::string& name, const std::string& skin, const std::string& type,
                                   GameObject*) {
  const std::string error = ApplyEntry(i, {name, skin, 0, type}, false);
  if (!error.empty()) engine::Log::Error("Away team: ", error);
}

// Returns an empty string on success and a message otherwise. Role, name and number are set only
// after the kit went on, so a failed entry leaves them unchanged.
std::string CoreGame::ApplyEntry(int k, const TeamPlayerEntry& entry, bool local) {
  if (k < 1) return "";  // the goalkeeper's entry is read, never applied
  std::vector<Player*>& side = local ? playersLocal : playersVisit;
  const size_t index = static_cast<size_t>(k - 1);
  if (index >= side.size() || !side[index]) {
    return "player entry " + std::to_string(k) + " has no " + (local ? "home" : "away") +
           " field player to dress (the side has " + std::to_string(side.size()) + ")";
  }
  Player& player = *side[index];
  if (std::string error = DressPlayer(player, local ? colorsTeamLocal : colorsTeamVisit, entry.skin); !error.empty()) {
    return error;
  }
  // An unrecognised role word keeps the role the player already has.
  if (const auto role = RoleFromTeamWord(entry.type)) player.type = *role;
  player.Name = entry.name;
  player.Number = entry.skin;
  return "";
}

// ---- Level result

void CoreGame::Level_Win() {
  // ResultSettled waits for this mark after a won match, so it must be set on the career path as
  // well as in training.
  if (game::Ball::Instance) game::Ball::Instance->gameWin = true;
  // A quick match is no level of the career: its win is not reported as a level won.
  if (!PlayerChoice::IsQuickMatch()) SendLevelEvent("LevelWin");
  if (GameObject* panel = scene().Find(names::kWinPanelObject)) {
    completepanel = panel;
    completepanel->transform().SetLocalScale(engine::Vector3(1));
  }
  if (interactivesound::Instance) interactivesound::Instance->Play_Win_Music();
  SetActiveIfSet(Player_Team_to_Off, false);
  SetActiveIfSet(Opponent_Team_to_Off, false);
  // A career or quick-match win ends here at normal speed; only training goes on to stars, hidden
  // controls and slowed time.
  if (!PlayerChoice::is_Training_Mode) {
    SaveCareerWin();
    SetActiveIfSet(Score_Bar_Img, false);
    return;
  }
  MatchHooks::ExerciseResultShown();
  SaveTrainingWin();
  SetActiveIfSet(Control_Input, false);
  SetActiveIfSet(Level_failed_Screen, false);
  IsWin = false;
  engine::Time::timeScale = 0.01f;
}

// Everything a career win earns is stored here, at the win, so that Home, Restart or a stop keep it.
void CoreGame::SaveCareerWin() {
  // The flag makes a repeated Level_Win harmless: coins are paid and the level counted once per
  // match.
  if (winSaved_) return;
  winSaved_ = true;
  // LevelPlayed gives 0 in a quick match, which tells the progress code that no career level was
  // won, while the coins are still passed on.
  const progress::CareerWin win = progress::SaveCareerWin(kLevelWinCoins, Level_Reward_Coins, career::LevelPlayed());
  ShowRewardCoins(win.coins, win.total);
  if (PlayerChoice::IsQuickMatch() || !events_manager::Instance) return;
  events_manager::Instance->level_complete_event(win.levelWon);
}

void CoreGame::SaveTrainingWin() {
  // Both wingame1 and the later Level_Win come through here, and only the first may count the
  // exercise.
  if (winSaved_) return;
  winSaved_ = true;
  for (GameObject* star : Win_Stars) SetActiveIfSet(star, true);
  const int count = progress::SaveTrainingWin(PlayerChoice::Selected_Level_No);
  if (events_manager::Instance) events_manager::Instance->level_complete_event(count);
}

void CoreGame::TrainingUnlockLevel() {
  if (!PlayerChoice::is_Training_Mode) return;
  SetActiveIfSet(Player_Team_to_Off, false);
  SetActiveIfSet(Opponent_Team_to_Off, false);
  MatchHooks::ExerciseResultShown();
  // The count rises by one per call and stops at the number of exercises, so finishing the last
  // one again changes nothing.
  const int unlocked = ReadLevelCount(keys::Unlocked_Levels_Of_Training_Mode);
  if (unlocked < keys::kTrainingExercises) Store::SetInt(keys::Unlocked_Levels_Of_Training_Mode, unlocked + 1);
}

// An exercise hook, when set, decides alone. Otherwise a draw or defeat is settled as soon as the
// match ends, whereas a win waits until gameWin is set by the win sequence, so that its rewards
// are not cut off.
bool CoreGame::ResultSettled() {
  if (MatchHooks::exerciseEnded) return MatchHooks::exerciseEnded();
  if (!Instance || !Instance->end) return false;
  const bool won = Instance->score_local > Instance->score_visiting;
  return !won || (game::Ball::Instance && game::Ball::Instance->gameWin);
}

void CoreGame::wingame1() {
  // The passing exercise holds the game nearly still behind its panel, so the sequence's win step
  // comes long after: a training win is saved as its panel shows.
  if (PlayerChoice::is_Training_Mode) SaveTrainingWin();
  StartRoutine(WinSequence());
}

// The waits add up to 1.11 game seconds before Level_Win, so slowed game time stretches them: at a
// scale of 0.01 they last about 111 real seconds.
engine::Routine CoreGame::WinSequence() {
  co_await engine::Wait(0.01);
  fifaaudio = scene().Find(names::kFifaAudioObject);
  SetActiveIfSet(fifaaudio, false);
  co_await engine::Wait(0.1);
  co_await engine::Wait(1);
  if (game::Ball::Instance) game::Ball::Instance->gameWin = true;
  Level_Win();
}

void CoreGame::Disable_Level_No_Text() { ShowLevelTime(""); }

}  // namespace game

namespace game {

// ---- Engine pieces

void CoreGame::HoldBallStill() {
  // A kinematic body ignores forces and gravity, so the ball does not fall out of the keeper's
  // hands.
  if (engine::Rigidbody* body = Ball->body()) body->SetKinematic(true);
}

// A one-shot, so that it never takes the final whistle's place as the source's own clip.
void CoreGame::PlayKickOffWhistle() {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(kickOffSound);
}

void CoreGame::PlayFinalWhistle() {
  auto* source = gameObject().GetComponent<engine::AudioSource>();
  if (!source) return;
  // Here the whistle becomes the source's own clip, which is what lets it loop; StopWhistleLoop
  // later clears that flag.
  source->clip = finalSound;
  source->loop = true;
  source->Play();
}

// Clears the loop without stopping the source, so a whistle already sounding plays to its end.
void CoreGame::StopWhistleLoop() {
  if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->loop = false;
}

void CoreGame::DisableMatchCamera() {
  auto* camera = cameraingame ? cameraingame->GetComponent<engine::Camera>() : nullptr;
  if (camera) camera->SetEnabled(false);
}

// The strip is visible only with text on it, so passing an empty string hides both.
void CoreGame::ShowLevelTime(const std::string& text) {
  if (Level_time_Text) Level_time_Text->text = text;
  SetActiveIfSet(Level_time_Strip, !text.empty());
}

void CoreGame::ShowRewardCoins(int coins, int total) {
  // The count-up display takes precedence and also gets the new total; the plain text shows only
  // the coins earned.
  if (rewardCountUp) return rewardCountUp->Count(coins, total);
  if (Level_Reward_Coin_Text) Level_Reward_Coin_Text->text = std::to_string(coins);
}

void CoreGame::SetMasterVolume(float volume) { engine::AudioListener::SetVolume(volume); }
std::string CoreGame::DressPlayer(Player& player, const std::array<engine::Color, 8>& colors, const std::string& skin) {
  auto* mesh = player.gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>();
  // A player without a mesh is no error: there is nothing to paint, and his role, name and number
  // still apply.
  if (!mesh) return "";
  if (mesh->materials().size() > colors.size()) {
    return "the mesh of " + player.gameObject().name() + " has more than 8 materials";
  }
  PaintKit(*mesh, colors, LoadNumberTexture(skin));
  return "";
}

// Moves only players of the given role to random spots within the box's x and z range, keeping
// each one's height. Without a corner area nobody moves.
void CoreGame::PutPlayersInCornerArea(const std::vector<engine::GameObject*>& list, TypePlayer type) {
  const auto* box = areaCorner ? areaCorner->GetComponent<engine::BoxCollider>() : nullptr;
  if (!box) return;
  const engine::Bounds area = box->bounds();
  ForEachPlayer(list, [&](Player& p) {
    if (p.type != type) return;
    engine::Transform& t = p.transform();
    const float x = engine::Random::Range(area.min().x, area.max().x);
    const float z = engine::Random::Range(area.min().z, area.max().z);
    t.SetPosition({x, t.position().y, z});
  });
}
void CoreGame::finishShieldTween() {
  for (engine::Image* shield : {spriteShieldLocal, spriteShieldVisit}) {
    if (shield) shield->transform().SetLocalScale(engine::Vector3(1));
  }
}
// Repaints both sides from the colours already loaded; numbers are left as they are because no
// texture is passed.
void CoreGame::SetTeamColorsToPlayer() {
  const auto paintSide = [](const std::vector<Player*>& side, const std::array<engine::Color, 8>& colors) {
    for (Player* p : side) {
      auto* mesh = p ? p->gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>() : nullptr;
      if (mesh) PaintKit(*mesh, colors, nullptr);
    }
  };
  paintSide(playersLocal, colorsTeamLocal);
  paintSide(playersVisit, colorsTeamVisit);
}

void CoreGame::ChangeMaterialMacOX(engine::GameObject* _go) {
  auto* mesh = _go ? _go->GetComponentInChildren<engine::SkinnedMeshRenderer>() : nullptr;
  if (!mesh) return;
  const auto& materials = mesh->materials();
  // Touches at most the first two materials, and fewer when the mesh has fewer.
  for (size_t j = 0; j < std::min<size_t>(2, materials.size()); ++j) {
    materials[j]->SetShader("Specular");
    materials[j]->SetColor("_Color", engine::Color(0.8f, 0.8f, 0.8f, 1));
    materials[j]->SetColor("_SpecColor", engine::Color::White());
    materials[j]->SetFloat("_Shininess", 0);
  }
}

void CoreGame::PaintKit(engine::SkinnedMeshRenderer& mesh, const std::array<engine::Color, 8>& colors,
                        const std::shared_ptr<engine::Texture>& number) {
  const auto& materials = mesh.materials();
  // Stops at the shorter of the two lists, so a mesh with 3 materials takes the first 3 colours.
  // Both colour properties get the same value, which keeps lit and unlit shading alike.
  for (size_t j = 0; j < std::min(materials.size(), colors.size()); ++j) {
    materials[j]->SetColor("_Color", colors[j]);
    materials[j]->SetColor("_UnlitColor", colors[j]);
    // A null number leaves the current number texture in place instead of clearing it.
    if (number) materials[j]->SetTexture("_DetailMaskTex", number);
  }
}

std::shared_ptr<engine::Texture> CoreGame::LoadNumberTexture(const std::string& skin) {
  return engine::LoadTexture("Textures/Numbers/" + skin);
}

}  // namespace game
