#include "game/scenes/CareerModeScene.h"

#include <array>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardManager.h"
#include "game/menus/BackKey.h"
#include "game/menus/Career_Mode.h"
#include "game/menus/Level_Selection.h"
#include "game/menus/MainMenu.h"
#include "game/scenes/AdsKit.h"
#include "game/scenes/MenuKit.h"
#include "game/scenes/ResultScreen.h"
#include "game/shared/Names.h"
#include "game/shared/PlayerChoice.h"
#include "game/shared/StoreKeys.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using uikit::Place;

// A locked tile: dark slate, its captions a soft light on it (clearly readable, clearly not the
// bright blue of an open one); the lock icon says it is locked.
constexpr Color kLockedFace{0.1f, 0.13f, 0.22f, 0.96f};
constexpr Color kLockedText{0.72f, 0.77f, 0.86f, 1};
// Captions keep this far from their tile's edges (canvas units).
constexpr float kTileMargin = 12;
constexpr Color kGlowColor{1.0f, 0.8f, 0.2f, 0.85f};
constexpr Color kDimText{0.75f, 0.8f, 0.9f, 1};
// An open exercise's name: a touch softer than its number, still bright on the blue tile.
constexpr Color kOpenSubtitle{0.9f, 0.94f, 1, 1};
// The career list: two cards a row in a viewport that shows three rows.
constexpr Vector2 kCardSize{400, 112};
constexpr float kRowStep = 136;
constexpr Vector2 kViewportSize{860, 3 * kRowStep};
constexpr float kListTop = -188;
// The list and the trophy beside it, centred together.
constexpr float kListX = -165;
constexpr float kTrophyX = 445;
constexpr std::array<const char*, keys::kTrainingExercises + 1> kExerciseNames = {"", "MOVE", "PASS", "DRIBBLE",
                                                                                   "SHOOT", "BEAT THE KEEPER"};

std::shared_ptr<engine::Texture> UiTexture(const std::string& name) { return engine::LoadTexture("Textures/UI/" + name); }

GameObject& Element(GameObject& parent, const std::string& name, const Place& place) {
  GameObject& object = parent.scene().CreateGameObject(name, &parent.transform());
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchor(place.anchor);
  rect.anchoredPosition = place.offset;
  rect.sizeDelta = place.size;
  return object;
}

// Fills a list's arrays with an empty entry 0: entries go by level number.
void StartLists(Level_Selection& list) {
  list.Level_Buttons = {nullptr};
  list.Unlocked_Levels_Imgs = {nullptr};
  list.Free_Level_Unlock = {nullptr};
  list.Glow_Imgs = {nullptr};
}

// A tile's captions: its number (or "LEVEL n") and, on an exercise, its name below, each inside
// the tile with a margin; a long name wraps onto a second line rather than run past the edges.
void TileCaptions(GameObject& face, const std::string& prefix, const std::string& number, Vector2 size,
                  const std::string& caption, const std::string& subtitle, Color color, Color subtitleColor) {
  const float width = size.x - 2 * kTileMargin;
  if (subtitle.empty()) {
    uikit::CreateLabel(face, prefix + "Caption" + number, {{0.5f, 0.5f}, {0, 0}, {width, size.y - 2 * kTileMargin}}, caption, 40,
                       color);
    return;
  }
  uikit::CreateLabel(face, prefix + "Caption" + number, {{0.5f, 1}, {0, -kTileMargin - 36}, {width, 76}}, caption, 56, color);
  uikit::CreateLabel(face, prefix + "Subtitle" + number, {{0.5f, 0}, {0, kTileMargin + 14}, {width, 64}}, subtitle, 24,
                     subtitleColor);
}

// One level of a list in its slot: the glow behind it, the button with its captions, over it
// while locked a slate face of its own with the same captions in a quieter light and the lock
// (the button's own face fades when locked, and text on a faded face cannot be read), and the
// free-unlock badge inside its top-left corner, drawn last so that it stays bright.
void BuildLevel(GameObject& parent, Level_Selection& list, const std::string& prefix, int level, const Place& place,
                const std::string& caption, const std::string& subtitle) {
  const std::string number = " " + std::to_string(level);
  GameObject& slot = Element(parent, prefix + ".LevelSlot" + number, place);
  const Vector2 size = place.size;
  const Place whole{{0.5f, 0.5f}, {0, 0}, size};
  auto& glow = uikit::CreatePanel(slot, prefix + ".Glow" + number, {{0.5f, 0.5f}, {0, 0}, size + Vector2(18, 18)}, kGlowColor,
                                  size.y * 0.36f);
  glow.raycastTarget = false;
  glow.gameObject().SetActive(false);
  list.Glow_Imgs.push_back(&glow.gameObject());

  auto& button = uikit::CreateButton(slot, prefix + ".Select_Level" + number, whole, "", uikit::kBlue);
  button.onClick.AddListener([&list, level] { list.Select_Level(level); });
  list.Level_Buttons.push_back(&button);
  TileCaptions(button.gameObject(), prefix + ".", number, size, caption, subtitle, Color::White(), kOpenSubtitle);

  auto& locked = uikit::CreatePanel(slot, prefix + ".Locked" + number, whole, kLockedFace, size.y * 0.3f);
  locked.outlineWidth = 2;
  locked.outlineColor = {1, 1, 1, 0.14f};
  locked.raycastTarget = false;
  TileCaptions(locked.gameObject(), prefix + ".Locked", number, size, caption, subtitle, kLockedText,
               kLockedText);
  uikit::CreatePicture(locked.gameObject(), prefix + ".LockIcon" + number, {{1, 1}, {-12, -12}, {48, 48}},
                       UiTexture("lock"));
  list.Unlocked_Levels_Imgs.push_back(&locked.gameObject());

  // The free unlock is a rewarded advert: the badge inside its tile's corner offers it, the reward
  // opens the level.
  auto& badge = uikit::CreateButton(slot, prefix + ".FreeUnlock" + number, {{0, 1}, {10, -8}, {104, 56}}, "",
                                    uikit::kGold);
  uikit::CreateLabel(badge.gameObject(), prefix + ".FreeUnlockText" + number, {{0.5f, 0.5f}, {0, 0}, {104, 56}},
                     "FREE\nWATCH AD", 17, {0.25f, 0.15f, 0, 1})
      .shadow = false;
  adskit::MakeRewardedOffer(badge.gameObject(), adskit::CreateRewardedPlacement(parent.transform().root().gameObject()),
                            RewardManager::kNextLevel);
  badge.gameObject().SetActive(false);
  list.Free_Level_Unlock.push_back(&badge.gameObject());
}

// The trophy beside the career list: a faded cup until the last level is won, then the lit one.
void BuildTrophies(GameObject& panel, Level_Selection& list, Career_Mode& career) {
  auto& box = uikit::CreatePanel(panel, "Trophies_Panel", {{0.5f, 1}, {kTrophyX, kListTop}, {300, kViewportSize.y}},
                                 uikit::kPanelColor, 30);
  list.Trophies_Panel = &box.gameObject();
  GameObject& area = box.gameObject();
  uikit::CreatePicture(area, "TrophyShadow", {{0.5f, 0.5f}, {0, 30}, {170, 170}}, UiTexture("trophy"),
                       {0.3f, 0.32f, 0.4f, 0.7f});
  auto& lit = uikit::CreatePanel(area, "Trophy_BG_Img", {{0.5f, 0.5f}, {0, 30}, {220, 220}}, {1, 0.8f, 0.2f, 0.28f},
                                 110);
  lit.shadow = false;
  lit.gameObject().SetActive(false);
  career.Trophy_BG_Img = &lit.gameObject();
  auto& cup = uikit::CreatePicture(area, "Trophy 1", {{0.5f, 0.5f}, {0, 30}, {170, 170}}, UiTexture("trophy"));
  cup.gameObject().SetActive(false);
  career.Trophy = {nullptr, &cup.gameObject()};
  uikit::CreateLabel(area, "TrophyHint", {{0.5f, 0}, {0, 56}, {260, 80}}, "WIN ALL TEN\nLEVELS FOR THE CUP", 24,
                     kDimText);
}

GameObject& BuildCareerList(GameObject& canvas, Career_Mode& career) {
  GameObject& panel = uikit::CreateGroup(canvas, "Career_Levels_Panel");
  auto& list = panel.AddComponent<Level_Selection>();
  StartLists(list);
  GameObject& viewport = Element(panel, "CareerViewport", {{0.5f, 1}, {kListX, kListTop}, kViewportSize});
  auto& scroll = viewport.AddComponent<engine::ScrollRect>();
  const int rows = (keys::kCareerLevels + 1) / 2;
  GameObject& content = Element(viewport, "CareerContent", {{0.5f, 1}, {0, 0}, {kViewportSize.x, rows * kRowStep}});
  scroll.content = content.GetComponent<engine::RectTransform>();
  list.Content_To_Move = scroll.content;
  // The scroll that shows the last rows: the content's overflow below the viewport.
  GameObject& marker = Element(viewport, "Current_Level_Postion", {{0.5f, 1}, {0, rows * kRowStep - kViewportSize.y}, {0, 0}});
  list.Current_Level_Postion = marker.GetComponent<engine::RectTransform>();
  for (int level = 1; level <= keys::kCareerLevels; ++level) {
    const int row = (level - 1) / 2, column = (level - 1) % 2;
    const float x = (column == 0 ? -1 : 1) * (kCardSize.x / 2 + 14);
    const Place place{{0.5f, 1}, {x, -row * kRowStep - (kRowStep - kCardSize.y) / 2}, kCardSize};
    BuildLevel(content, list, "Career_Levels_Panel", level, place, "LEVEL " + std::to_string(level), "");
  }
  BuildTrophies(panel, list, career);
  return panel;
}

GameObject& BuildTrainingList(GameObject& canvas) {
  GameObject& panel = uikit::CreateGroup(canvas, "Training_Levels_Panel");
  auto& list = panel.AddComponent<Level_Selection>();
  StartLists(list);
  const auto places = menukit::Row(keys::kTrainingExercises, {210, 230}, {0.5f, 0.5f}, {0, -20}, 26);
  for (int exercise = 1; exercise <= keys::kTrainingExercises; ++exercise) {
    BuildLevel(panel, list, "Training_Levels_Panel", exercise, places[static_cast<size_t>(exercise - 1)],
               std::to_string(exercise), kExerciseNames[static_cast<size_t>(exercise)]);
  }
  return panel;
}

// One tab: the career list's. Only tab 1's key is ever stored, so further tabs would stay locked
// for good; the training list, reached from the main menu's training button, has no tab.
void BuildTabs(GameObject& canvas, Career_Mode& career) {
  GameObject& tabs = uikit::CreateGroup(canvas, "ModeTabs");
  auto& tab = menukit::CreateNamedButton(tabs, "Mode_Button_Pressed 1", "", {{0.5f, 1}, {kListX, -112}, {260, 60}},
                                         "CAREER", uikit::kPanelColor, tabs);
  tab.onClick.AddListener([&career] { career.Mode_Button_Pressed(Career_Mode::kCareerPanel); });
  auto& lock = uikit::CreatePicture(tab.gameObject(), "ModeLock 1", {{1, 0.5f}, {-12, 0}, {40, 40}}, UiTexture("lock"));
  auto& line = uikit::CreatePanel(tab.gameObject(), "Bottom_Line 1", {{0.5f, 0}, {0, -8}, {200, 6}}, uikit::kGold, 3);
  line.shadow = false;
  career.Mode_Buttons = {nullptr, &tab};
  career.Modes_Locked_Imgs = {nullptr, &lock.gameObject()};
  career.Bottom_Lines = {nullptr, &line.gameObject()};
  tabs.SetActive(!PlayerChoice::is_Training_Mode);
}

void Build(engine::Scene& scene) {
  menukit::EnsureLastingObjects(scene);
  menukit::CreateMenuAudio(scene);
  menukit::CreateBackdrop(scene, "Day");
  GameObject& canvas = menukit::CreateMenuCanvas(scene, "CareerCanvas");
  auto& career = canvas.AddComponent<Career_Mode>();
  const bool training = PlayerChoice::is_Training_Mode;
  uikit::CreateLabel(canvas, "CareerTitle", {{0.5f, 1}, {training ? 0 : kListX, -30}, {700, 70}},
                     training ? "TRAINING" : "CHOOSE A LEVEL", 50, uikit::kGold);
  menukit::CreateNamedButton(canvas, "Career_Mode.Back_Button_Pressed", "Back_Button_Pressed",
                             {{0, 1}, {30, -24}, {170, menukit::kSmallButtonHeight}}, "BACK", uikit::kRed, canvas);
  menukit::CreateBigButton(canvas, "Open_Setting_Panel", {{1, 1}, {-30, -24}, {220, menukit::kSmallButtonHeight}},
                           "SETTINGS", uikit::kBlue, canvas);
  menukit::CreateCoinBadge(canvas, {{1, 1}, {-270, -24}, {200, menukit::kSmallButtonHeight}}).text =
      std::to_string(engine::Store::GetInt(keys::Total_Coins));
  BuildTabs(canvas, career);
  GameObject& careerList = BuildCareerList(canvas, career);
  GameObject& trainingList = BuildTrainingList(canvas);
  career.Level_Panels = {nullptr, &careerList, &trainingList};
  // On a dark strip of its own: over the stadium behind, dim text alone is lost.
  GameObject& hint =
      uikit::CreatePanel(canvas, "CareerHintStrip", {{0.5f, 0}, {training ? 0 : kListX, 44}, {640, 50}}, uikit::kPanelColor, 25)
          .gameObject();
  uikit::CreateLabel(hint, "CareerHint", {{0.5f, 0.5f}, {0, 0}, {640, 50}},
                     training ? "Finish all five exercises to open every mode" : "Win a level to unlock the next", 26);
  menukit::CreateNamedButton(canvas, "Career_Mode.Next_Button_Pressed", "Next_Button_Pressed",
                             {{1, 0}, {-30, 22}, {240, menukit::kBigButtonHeight}}, "NEXT", uikit::kGreen, canvas);
  career.Setting_Panel =
      &menukit::CreateSettingsPanel(canvas, "Setting_Panel", canvas, "Close_Setting_Panel", "Close_Setting_Panel");
  career.Loading_Screen = &resultscreen::BuildLoadingScreen(scene);
  auto& back = canvas.AddComponent<BackKey>();
  back.panels = {{career.Setting_Panel, "Close_Setting_Panel"}};
  back.backButton = "Career_Mode.Back_Button_Pressed";
}

}  // namespace

void RegisterCareerModeScene() { engine::SceneManager::Register(names::kCareerModeScene, Build); }

}  // namespace game
