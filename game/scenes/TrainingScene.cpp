#include "game/scenes/TrainingScene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/models/Primitives.h"
#include "engine/resources/Assets.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/Ball.h"
#include "game/match/CoreGame.h"
#include "game/players/GoalKeeper.h"
#include "game/players/Player.h"
#include "game/scenes/FootballMatchScene.h"
#include "game/scenes/MenuKit.h"
#include "game/shared/Names.h"
#include "game/shared/PlayerChoice.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/UiKit.h"
#include "game/training/TrainingResultScreen.h"
#include "game/training/Training_Ball_Return.h"
#include "game/training/Training_Mode_Controller.h"
#include "game/training/Training_Mode_Goal.h"
#include "game/training/Training_Mode_Player_Activation.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector3;
using uikit::Place;

using matchpieces::kBallRadius;
constexpr float kCarry = Training_Ball_Return::kCarryDistance;
constexpr engine::Color kZoneColor{1.0f, 0.85f, 0.1f, 0.7f};
using matchpieces::kHalfLength;

// What each exercise holds, in world units on the pitch (the home side attacks +z).
struct Actor {
  Vector3 spot;
  float yaw;
};
struct ExerciseLayout {
  std::vector<Actor> players;    // the home players, the ball at the first one's feet
  bool defender = false;         // an away player guarding the way
  Actor defenderAt{};
  bool keeper = false;           // the keeper in the north goal
  bool zoneInGoal = false;       // the target zone fills the goal mouth
  Vector3 zoneCentre{0};         // else a marked square on the grass
  Vector3 zoneSize{0};
  bool returnsBall = false;      // a ball out of play or out of reach comes back to the player
  Vector3 cameraAt;
  Vector3 lookAt;
  const char* objective;
};

const std::array<ExerciseLayout, 6> kLayouts = {{
    {},
    {.players = {{{-4, 0, -4}, 0}},
     .zoneCentre = {5, 0, 6},
     .zoneSize = {4, 2, 4},
     .returnsBall = true,
     .cameraAt = {0, 13, -16},
     .lookAt = {0, 0, -1},
     .objective = "Move the stick and run the ball into the yellow square"},
    {.players = {{{0, 0, -2}, 0}, {{1.5f, 0, 8}, 190}},
     .cameraAt = {-7, 10, -12},
     .lookAt = {0, 0, 0},
     .objective = "Tap PASS to pass the ball to your team-mate"},
    {.players = {{{0, 0, -6}, 0}},
     .defender = true,
     .defenderAt = {{0, 0, 2}, 180},
     .zoneCentre = {0, 0, 11},
     .zoneSize = {8, 2, 4},
     .returnsBall = true,
     .cameraAt = {0, 14, -19},
     .lookAt = {0, 0, -3},
     .objective = "Use the stick to dribble past the defender into the yellow square"},
    {.players = {{{-1.8f, 0, 20}, 0}},
     .keeper = true,
     .zoneInGoal = true,
     .returnsBall = true,
     .cameraAt = {-4, 6, 11},
     .lookAt = {-1, 0, 22},
     .objective = "Hold SHOOT, let go, and score past the keeper"},
    {.players = {{{4, 0, 12}, -15}},
     .keeper = true,
     .zoneInGoal = true,
     .returnsBall = true,
     .cameraAt = {0, 11, -1},
     .lookAt = {1, 0, 15},
     .objective = "Stick and SHOOT: score without the keeper touching the ball"},
}};

std::shared_ptr<engine::Material> ZoneMaterial(engine::Color color) {
  auto material = std::make_shared<engine::Material>("Unlit/Transparent");
  material->SetColor(color);
  return material;
}

// A flat marking on the grass, drawn only.
void Marking(Scene& scene, GameObject& parent, const std::string& name, Vector3 centre, float sizeX, float sizeZ) {
  GameObject& mark = scene.CreateGameObject(name, &parent.transform());
  mark.transform().SetPosition({centre.x, 0.03f, centre.z});
  mark.AddComponent<engine::MeshFilter>(engine::BuildPlane(sizeX, sizeZ));
  mark.AddComponent<engine::MeshRenderer>().SetSharedMaterial(ZoneMaterial(kZoneColor));
}

// A target zone: the ball entering its trigger wins the exercise.
void Zone(Scene& scene, GameObject& root, Vector3 centre, Vector3 size, bool marked) {
  GameObject& zone = scene.CreateGameObject(names::kTargetZoneObject, &root.transform());
  zone.transform().SetPosition({centre.x, size.y / 2, centre.z});
  auto& box = zone.AddComponent<engine::BoxCollider>();
  box.SetSize(size);
  box.SetTrigger(true);
  zone.AddComponent<Training_Mode_Goal>();
  if (marked) Marking(scene, root, "Target_Zone_Marking", centre, size.x, size.z);
}

Player& FieldPlayer(Scene& scene, const MatchBase& base, GameObject& parent, const std::string& name, const std::string& tag,
                    const Actor& at) {
  engine::GameObject* goal = tag == names::kAwayPlayerTag ? base.stadium.goalSouth : base.stadium.goalNorth;
  Player& player = matchpieces::BuildFieldPlayer(scene, name, tag, at.spot, at.yaw, &goal->transform());
  player.transform().SetParent(&parent.transform(), true);
  return player;
}

struct BuiltExercise {
  GameObject* root = nullptr;
  std::vector<Player*> home;
  Player* defender = nullptr;
};

BuiltExercise BuildExercise(Scene& scene, const MatchBase& base, int number) {
  const ExerciseLayout& layout = kLayouts[static_cast<size_t>(number)];
  const std::string prefix = "Exercise" + std::to_string(number);
  BuiltExercise built;
  built.root = &scene.CreateGameObject(prefix);
  GameObject& players = scene.CreateGameObject(prefix + " Players", &built.root->transform());
  players.AddComponent<Training_Mode_Player_Activation>();
  for (size_t i = 0; i < layout.players.size(); ++i) {
    Player& player =
        FieldPlayer(scene, base, players, prefix + " Player" + std::to_string(i + 1), names::kHomePlayerTag, layout.players[i]);
    // The first player is the one the stick steers; a team-mate waits, facing the ball.
    player.state = i == 0 ? Player_State::CONTROLLING : Player_State::PREPARE_TO_KICK_OFF;
    built.home.push_back(&player);
  }
  if (layout.players.size() > 1) {
    Marking(scene, *built.root, "Pass_Target_Marking", layout.players[1].spot, 2.2f, 2.2f);
  }
  if (layout.defender) {
    built.defender = &FieldPlayer(scene, base, *built.root, prefix + " Defender", names::kAwayPlayerTag, layout.defenderAt);
    built.defender->state = Player_State::MOVE_AUTOMATIC;
    built.defender->maxDistanceFromPosition = 3;  // it guards the way to the zone
  }
  GoalKeeper* keeperOfExercise = nullptr;
  if (layout.keeper) {
    // Named as the ball expects the keeper of the last exercise to be named.
    keeperOfExercise = &matchpieces::BuildKeeper(scene, names::kHomeKeeperObject, names::kAwayKeeperTag,
                                                 matchpieces::kKeeperLine, 180, base.links());
    keeperOfExercise->transform().SetParent(&built.root->transform(), true);
  }
  if (layout.zoneInGoal) {
    Zone(scene, *built.root, {0, 0, kHalfLength + 0.75f}, {scenekit::kGoalWidth - 0.2f, scenekit::kGoalHeight, 1.3f},
         false);
  } else if (layout.zoneSize.x > 0) {
    Zone(scene, *built.root, layout.zoneCentre, layout.zoneSize, true);
  }
  if (layout.returnsBall) {
    auto& giveBack = built.root->AddComponent<Training_Ball_Return>();
    giveBack.Ball = base.ball;
    giveBack.kicker = built.home.front();
    giveBack.keeper = keeperOfExercise;
  }
  return built;
}

// Away players that stand by, switched off, so the away team file dresses a full side.
std::vector<Player*> Bench(Scene& scene, const MatchBase& base, size_t count) {
  GameObject& bench = scene.CreateGameObject("Bench");
  std::vector<Player*> players;
  for (size_t i = 0; i < count; ++i) {
    const Actor at{{-12 + 3.0f * static_cast<float>(i), 0, -24}, 0};
    players.push_back(&FieldPlayer(scene, base, bench, "Bench" + std::to_string(i + 1), names::kAwayPlayerTag, at));
  }
  bench.SetActive(false);
  return players;
}

// The exercise's players first, in the order the exercise uses them, then the others, so the
// team files dress the players in play.
void ListSides(CoreGame& core, const std::vector<BuiltExercise>& exercises, int selected, std::vector<Player*> bench) {
  constexpr size_t kSide = 5;
  core.playersLocal = exercises[static_cast<size_t>(selected)].home;
  core.playersVisit.clear();
  if (Player* defender = exercises[static_cast<size_t>(selected)].defender) core.playersVisit.push_back(defender);
  for (size_t i = 1; i < exercises.size(); ++i) {
    if (static_cast<int>(i) == selected) continue;
    for (Player* p : exercises[i].home) {
      if (core.playersLocal.size() < kSide) core.playersLocal.push_back(p);
    }
    if (exercises[i].defender && core.playersVisit.size() < kSide) core.playersVisit.push_back(exercises[i].defender);
  }
  for (Player* p : bench) {
    if (core.playersVisit.size() < kSide) core.playersVisit.push_back(p);
  }
}

// The objective panel along the bottom of the frozen exercise, where the controls will be, so the
// players and the target stay in view above it.
void BuildObjectivePanel(GameObject& canvas, Training_Mode_Controller& training, int exercise) {
  GameObject& panel =
      uikit::CreatePanel(canvas, "Objective_Panel", {{0.5f, 0}, {0, 24}, {1040, 210}}, uikit::kPanelColor, 40)
          .gameObject();
  const std::string title = exercise >= 1 && exercise <= Training_Mode_Controller::kExercises
                                ? "EXERCISE " + std::to_string(exercise) + " OF 5"
                                : "TRAINING";
  uikit::CreateLabel(panel, "Objective_Title", {{0, 1}, {40, -22}, {700, 54}}, title, 40, uikit::kGold).alignment =
      engine::TextAnchor::MiddleLeft;
  engine::Text& text = uikit::CreateLabel(panel, "Objective_Text", {{0, 0}, {40, 22}, {700, 110}}, "", 36);
  text.alignment = engine::TextAnchor::MiddleLeft;
  uikit::CreateButton(panel, names::kTrainingOkButton, {{1, 0.5f}, {-40, 0}, {220, 96}}, "OK", uikit::kGreen,
                      &training.gameObject(), "Training_Ok_Button_Pressed");
  panel.SetActive(false);
  training.Objective_Panel = &panel;
  training.Objective_Text = &text;
}

// The coins at the top of the screen, hidden by every result of an exercise.
GameObject& BuildTopCoinsBar(GameObject& canvas) {
  GameObject& bar = uikit::CreateGroup(canvas, "Top_Coins_Bar");
  menukit::CreateCoinBadge(bar, {{0.5f, 1}, {0, -24}, {220, 64}}).text =
      std::to_string(engine::Store::GetInt(keys::Total_Coins));
  return bar;
}

// The coins row of the win panel: no exercise pays coins, so the row is hidden at a win.
GameObject& GroupCashRow(GameObject& winPanel, CoreGame& core) {
  GameObject& row = uikit::CreateGroup(winPanel, "Level_Cash_Bar");
  for (GameObject* part : {core.Cash_Icon, core.Level_Reward_Coin_Text ? &core.Level_Reward_Coin_Text->gameObject() : nullptr,
                           core.Total_Coin_Text ? &core.Total_Coin_Text->gameObject() : nullptr}) {
    if (part) part->transform().SetParent(&row.transform(), false);
  }
  return row;
}

GameObject* Child(GameObject& parent, const std::string& name) {
  engine::Transform* found = parent.transform().FindDeep(name);
  return found ? &found->gameObject() : nullptr;
}

// Binds the result buttons, named after their handlers, to the training result screen.
void BindResultButtons(GameObject& canvas, CoreGame& core, TrainingResultScreen& result) {
  struct Binding {
    GameObject* panel;
    const char* name;
    const char* operation;
  };
  const Binding bindings[] = {
      {core.completepanel, names::kWinNextButton, "Next_Button_Pressed"},
      {core.completepanel, names::kWinHomeButton, "Home_Button_Pressed"},
      {core.Level_failed_Screen, names::kFailRestartButton, "Restart_Button_Pressed"},
      {core.Level_failed_Screen, names::kFailHomeButton, "Home_Button_Pressed"},
  };
  for (const Binding& b : bindings) {
    GameObject* button = b.panel ? Child(*b.panel, b.name) : nullptr;
    if (!button) continue;
    button->GetComponent<engine::Button>()->onClick.AddBinding(result.gameObject(), b.operation);
    result.Level_Win_Buttons.push_back(button);
  }
  GameObject& loading =
      uikit::CreatePanel(canvas, "Loading_Screen", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, {0.04f, 0.06f, 0.1f, 1}, 0)
          .gameObject();
  uikit::CreateLabel(loading, "Loading_Text", {{0.5f, 0.5f}, {0, 0}, {600, 80}}, "LOADING...", 48);
  loading.transform().SetLocalScale(Vector3(0));
  result.Loading_Screen = &loading;
}

engine::Text* TextOf(GameObject& panel, const char* name) {
  GameObject* object = Child(panel, name);
  return object ? object->GetComponent<engine::Text>() : nullptr;
}

// A result panel names the exercise and whether it was passed, under the panel's title.
void NameExercise(GameObject& panel, const char* title, int exercise, const char* outcome) {
  if (engine::Text* heading = TextOf(panel, title)) heading->text = outcome[0] == 'P' ? "WELL DONE!" : "TRY AGAIN";
  uikit::CreateLabel(panel, panel.name() + ".Exercise", {{0.5f, 1}, {0, -125}, {600, 56}},
                     "EXERCISE " + std::to_string(exercise) + " OF 5 " + outcome, 36, uikit::kGold);
}

// The fail panel says why exercise 5 failed, so the player knows what to do differently.
constexpr float kFailHintY = 150;
constexpr float kFailHintHeight = 84;

void ExplainFail(CoreGame& core, int exercise) {
  if (!core.Level_failed_Screen) return;
  NameExercise(*core.Level_failed_Screen, names::kLoseTitleObject, exercise, "FAILED");
  if (engine::Text* hint = TextOf(*core.Level_failed_Screen, names::kLoseHintObject)) {
    hint->text = "The keeper touched the ball. Shoot or dribble past him!";
    // Two lines: raised clear of the buttons.
    auto* place = hint->gameObject().GetComponent<engine::RectTransform>();
    place->anchoredPosition.y = kFailHintY;
    place->sizeDelta.y = kFailHintHeight;
  }
}

// The win panel says which exercise is done and what comes next.
void ExplainWin(CoreGame& core, int exercise) {
  if (!core.completepanel) return;
  NameExercise(*core.completepanel, names::kWinTitleObject, exercise, "PASSED");
  const std::string next = exercise < Training_Mode_Controller::kExercises
                               ? "Next: exercise " + std::to_string(exercise + 1)
                               : "Training complete! Quick match and career are open";
  uikit::CreateLabel(*core.completepanel, "Win_Exercise_Text", {{0.5f, 0.5f}, {0, -20}, {640, 90}}, next, 30);
}

void PlaceBallAtFeet(Ball& ball, Player& carrier) {
  const engine::Transform& feet = carrier.transform();
  ball.transform().SetPosition(feet.position() + kCarry * feet.forward() + Vector3(0, kBallRadius, 0));
  ball.owner = &carrier.gameObject();
}

void Build(Scene& scene) {
  const int selected = PlayerChoice::Selected_Level_No;
  MatchBase base = BuildMatchBase(scene);
  CoreGame& core = *base.core;
  GameObject& trainingObject = scene.CreateGameObject("Training_Mode_Controller");
  auto& training = trainingObject.AddComponent<Training_Mode_Controller>();
  training.coreGame = &core;
  training.Levels.push_back(nullptr);
  training.Task_Objective_Texts.emplace_back("");

  std::vector<BuiltExercise> exercises(1);
  for (int n = 1; n <= Training_Mode_Controller::kExercises; ++n) {
    exercises.push_back(BuildExercise(scene, base, n));
    training.Levels.push_back(exercises.back().root);
    training.Task_Objective_Texts.emplace_back(kLayouts[static_cast<size_t>(n)].objective);
  }
  const bool known = selected >= 1 && selected <= Training_Mode_Controller::kExercises;
  // Only the exercise played is on when the scene wakes, so the controller and the ball find its
  // players alone.
  for (int n = 1; n <= Training_Mode_Controller::kExercises; ++n) exercises[static_cast<size_t>(n)].root->SetActive(n == selected);
  if (known) {
    ListSides(core, exercises, selected, Bench(scene, base, 4));
    PlaceBallAtFeet(*base.ball, *exercises[static_cast<size_t>(selected)].home.front());
    const ExerciseLayout& layout = kLayouts[static_cast<size_t>(selected)];
    base.camera->transform().SetPosition(layout.cameraAt);
    base.camera->transform().LookAt(layout.lookAt);
  }

  GameObject& canvas = *base.hud;
  GameObject& controls = *core.Control_Input;
  training.joystick = Child(controls, names::kJoystickObject);
  training.Pass_button = Child(controls, names::kPassButtonObject);
  training.Shoot_button = Child(controls, names::kShootButtonObject);
  training.Pause_button = Child(canvas, names::kPauseButtonObject);
  training.Top_Coins_Bar = &BuildTopCoinsBar(canvas);
  training.Level_Cash_Bar = &GroupCashRow(*core.completepanel, core);
  BuildObjectivePanel(canvas, training, selected);
  auto& result = canvas.AddComponent<TrainingResultScreen>();
  BindResultButtons(canvas, core, result);
  if (known) {
    ExplainFail(core, selected);
    ExplainWin(core, selected);
  }
}

}  // namespace

void RegisterTrainingScene() { engine::SceneManager::Register(names::kTrainingScene, Build); }

}  // namespace game
