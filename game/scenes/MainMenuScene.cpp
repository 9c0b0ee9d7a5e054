#include "game/scenes/MainMenuScene.h"

#include <map>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/BackKey.h"
#include "game/menus/MainMenu.h"
#include "game/scenes/MenuKit.h"
#include "game/shared/Names.h"

namespace game {
namespace {

using engine::GameObject;

std::map<std::string, MainMenuExtension>& Extensions() {
  static std::map<std::string, MainMenuExtension> extensions;
  return extensions;
}

constexpr engine::Vector2 kModeButtonSize{440, 96};

constexpr const char* kWarningText =
    "Training is not finished yet: its five short exercises teach passing, shooting and saving. "
    "Train now, or play anyway.";

void BuildModeButtons(GameObject& canvas, MainMenu& menu) {
  GameObject& target = menu.gameObject();
  const auto places = menukit::Column(3, kModeButtonSize, {0, 0.5f}, {56, -10}, 22);
  auto& quick = menukit::CreateBigButton(canvas, "Quick_Match_Button_Pressed", places[0], "QUICK MATCH", uikit::kGreen, target);
  auto& career = menukit::CreateBigButton(canvas, "Career_Mode_Button_Pressed", places[1], "CAREER", uikit::kBlue, target);
  auto& training = menukit::CreateBigButton(canvas, "Training_Mode_Button_Pressed", places[2], "TRAINING", uikit::kGold, target);
  menukit::SetFace(quick, "green");
  menukit::SetFace(career, "blue");
  menukit::SetFace(training, "orange");
  menu.Quick_Match_Button = &quick.gameObject();
  menu.Career_Mode_Button = &career.gameObject();
}

void BuildSmallButtons(GameObject& canvas, MainMenu& menu) {
  struct Small {
    const char* operation;
    const char* caption;
    engine::Color color;
  };
  const Small smalls[] = {
      {"ON_Setting_Panel", "SETTINGS", uikit::kBlue},    {"Rate_Us_Button_Pressed", "RATE US", uikit::kBlue},
      {"More_Games_Button_Pressed", "MORE GAMES", uikit::kBlue}, {"Share_Button_Pressed", "SHARE", uikit::kBlue},
      {"Privacy_Button_Pressed", "PRIVACY", uikit::kBlue}, {"ON_Quit_Panel", "QUIT", uikit::kRed},
  };
  const auto places = menukit::Row(6, {186, menukit::kSmallButtonHeight}, {0.5f, 0}, {0, 34}, 14);
  for (size_t i = 0; i < places.size(); ++i) {
    auto& button = menukit::CreateBigButton(canvas, smalls[i].operation, places[i], smalls[i].caption, uikit::kPanelColor,
                                            menu.gameObject());
    button.gameObject().GetComponentInChildren<engine::Text>()->fontSize = 24;
    button.gameObject().GetComponentInChildren<engine::Text>()->color = smalls[i].color == uikit::kRed
                                                                          ? engine::Color(1, 0.55f, 0.5f, 1)
                                                                          : engine::Color::White();
  }
}

GameObject& BuildWarningPanel(GameObject& canvas, MainMenu& menu) {
  GameObject& target = menu.gameObject();
  menukit::Modal modal = menukit::CreateModal(canvas, "Warning_Panel", {900, 520}, "TRAINING FIRST?");
  auto& text = uikit::CreateLabel(*modal.dialog, "WarningText", {{0.5f, 1}, {0, -150}, {780, 100}}, kWarningText, 28);
  text.bold = false;
  const auto row = menukit::Row(3, {256, menukit::kBigButtonHeight}, {0.5f, 0}, {0, 150}, 20);
  menukit::SetFace(menukit::CreateNamedButton(*modal.dialog, "Warning_Panel.Training_Mode_Button_Pressed",
                                              "Training_Mode_Button_Pressed", row[0], "TRAINING", uikit::kGold, target),
                   "orange");
  menukit::CreateBigButton(*modal.dialog, "Close_Warning", row[1], "QUICK MATCH", uikit::kGreen, target)
      .gameObject()
      .GetComponentInChildren<engine::Text>()
      ->fontSize = 30;
  menukit::CreateBigButton(*modal.dialog, "Close_Warning_Panel", row[2], "CAREER", uikit::kBlue, target);
  menukit::CreateBigButton(*modal.dialog, "Back", {{0.5f, 0}, {0, 30}, {256, menukit::kSmallButtonHeight}}, "BACK",
                           uikit::kRed, target);
  modal.root->SetActive(false);
  return *modal.root;
}

GameObject& BuildQuitPanel(GameObject& canvas, MainMenu& menu) {
  menukit::Modal modal = menukit::CreateModal(canvas, "Quit_Panel", {640, 340}, "QUIT THE GAME?");
  uikit::CreateLabel(*modal.dialog, "QuitText", {{0.5f, 1}, {0, -128}, {560, 50}}, "Your progress is saved.", 28).bold =
      false;
  const auto row = menukit::Row(2, {240, menukit::kBigButtonHeight}, {0.5f, 0}, {0, 44}, 30);
  menukit::CreateBigButton(*modal.dialog, "Do_Not_Quit_Game", row[0], "STAY", uikit::kGreen, menu.gameObject());
  menukit::CreateBigButton(*modal.dialog, "Quit_Game", row[1], "QUIT", uikit::kRed, menu.gameObject());
  modal.root->SetActive(false);
  return *modal.root;
}

void Build(engine::Scene& scene) {
  GameObject& canvas = menukit::CreateMenuScene(scene, "Sunset", "MainMenuCanvas");
  auto& menu = canvas.AddComponent<MainMenu>();

  auto& title = uikit::CreateLabel(canvas, "GameTitle", {{0, 1}, {56, -28}, {600, 110}}, "BRENVOLT", 96, uikit::kGold);
  title.alignment = engine::TextAnchor::MiddleLeft;
  auto& subtitle = uikit::CreateLabel(canvas, "GameSubtitle", {{0, 1}, {60, -128}, {600, 40}}, "FOOTBALL", 32);
  subtitle.alignment = engine::TextAnchor::MiddleLeft;
  engine::Text& coins = menukit::CreateCoinBadge(canvas, {{1, 1}, {-36, -32}, {240, 68}});
  menu.coinsText = &coins;
  // Made before the buttons, so nothing placed in it can cover them.
  GameObject& showroom = uikit::CreateGroup(canvas, "ShowroomArea");
  auto* area = showroom.GetComponent<engine::RectTransform>();
  area->anchorMin = {0.45f, 0.14f};
  area->anchorMax = {1, 0.84f};
  BuildModeButtons(canvas, menu);
  BuildSmallButtons(canvas, menu);

  menu.Warning_Panel = &BuildWarningPanel(canvas, menu);
  menu.Setting_Panel = &menukit::CreateSettingsPanel(canvas, "Setting_Panel", menu.gameObject(), "OFF_Setting_Panel",
                                                     "OFF_Setting_Panel");
  menu.Quit_Panel = &BuildQuitPanel(canvas, menu);
  auto& back = canvas.AddComponent<BackKey>();
  back.panels = {{menu.Quit_Panel, "Do_Not_Quit_Game"},
                 {menu.Setting_Panel, "OFF_Setting_Panel"},
                 {menu.Warning_Panel, "Back"}};
  back.backButton = "ON_Quit_Panel";

  const MainMenuParts parts{scene, canvas, menu, showroom, *scene.FindIncludingInactive("CoinBadge"), coins};
  for (const auto& [name, extension] : Extensions()) extension(parts);
}

}  // namespace

void SetMainMenuExtension(const std::string& name, MainMenuExtension extension) {
  Extensions()[name] = std::move(extension);
}

void RegisterMainMenuScene() { engine::SceneManager::Register(names::kMainMenuScene, Build); }

}  // namespace game
