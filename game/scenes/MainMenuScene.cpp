#include "game/scenes/MainMenuScene.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdBanners.h"
#include "game/menus/BackKey.h"
#include "game/menus/MainMenu.h"
#include "game/scenes/MenuKit.h"
#include "game/services/ShareApp.h"
#include "game/services/ShareNotice.h"
#include "game/shared/Names.h"

namespace game {
namespace {

using engine::GameObject;

std::map<std::string, MainMenuExtension>& Extensions() {
  static std::map<std::string, MainMenuExtension> extensions;
  return extensions;
}

constexpr engine::Vector2 kModeButtonSize{440, 96};
constexpr float kModeButtonsLeft = 56;
// The three modes read as one set wherever they are offered: one caption size for the menu's
// buttons, and one for the warning panel's smaller ones ("QUICK MATCH" sets it there).
constexpr float kModeCaptionSize = 40;
constexpr float kWarningModeCaptionSize = 30;
// The height of the top strip the banner advert and its background take, in canvas units, where
// they take no more than that.
constexpr float kBannerStrip = 112;

constexpr const char* kWarningText =
    "Training is not finished yet: its five short exercises teach passing, shooting and saving. "
    "Train now, or play anyway.";

void SetCaptionSize(engine::Button& button, float size) {
  button.gameObject().GetComponentInChildren<engine::Text>()->fontSize = size;
}

void BuildModeButtons(GameObject& canvas, MainMenu& menu) {
  GameObject& target = menu.gameObject();
  const auto places = menukit::Column(3, kModeButtonSize, {0, 0.5f}, {kModeButtonsLeft, -40}, 22);
  auto& quick = menukit::CreateBigButton(canvas, "Quick_Match_Button_Pressed", places[0], "QUICK MATCH", uikit::kGreen, target);
  auto& career = menukit::CreateBigButton(canvas, "Career_Mode_Button_Pressed", places[1], "CAREER", uikit::kBlue, target);
  auto& training = menukit::CreateBigButton(canvas, "Training_Mode_Button_Pressed", places[2], "TRAINING", uikit::kGold, target);
  menukit::SetFace(quick, "green");
  menukit::SetFace(career, "blue");
  menukit::SetFace(training, "orange");
  for (engine::Button* button : {&quick, &career, &training}) SetCaptionSize(*button, kModeCaptionSize);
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
    SetCaptionSize(button, 24);
    button.gameObject().GetComponentInChildren<engine::Text>()->color = smalls[i].color == uikit::kRed
                                                                          ? engine::Color(1, 0.55f, 0.5f, 1)
                                                                          : engine::Color::White();
  }
}

GameObject& BuildWarningPanel(GameObject& canvas, MainMenu& menu) {
  GameObject& target = menu.gameObject();
  const engine::Vector2 size{900, 480};
  menukit::Modal modal = menukit::CreateModal(canvas, "Warning_Panel", size, "TRAINING FIRST?");
  menukit::PlaceBelowTopStrip(modal, size.y);
  auto& text = uikit::CreateLabel(*modal.dialog, "WarningText", {{0.5f, 1}, {0, -125}, {780, 90}}, kWarningText, 28);
  text.bold = false;
  const auto row = menukit::Row(3, {256, menukit::kBigButtonHeight}, {0.5f, 0}, {0, 156}, 20);
  auto& training = menukit::CreateNamedButton(*modal.dialog, "Warning_Panel.Training_Mode_Button_Pressed",
                                              "Training_Mode_Button_Pressed", row[0], "TRAINING", uikit::kGold, target);
  menukit::SetFace(training, "orange");
  auto& quick = menukit::CreateBigButton(*modal.dialog, "Close_Warning", row[1], "QUICK MATCH", uikit::kGreen, target);
  auto& career = menukit::CreateBigButton(*modal.dialog, "Close_Warning_Panel", row[2], "CAREER", uikit::kBlue, target);
  for (engine::Button* button : {&training, &quick, &career}) SetCaptionSize(*button, kWarningModeCaptionSize);
  menukit::CreateBigButton(*modal.dialog, "Back", {{0.5f, 0}, {0, 30}, {256, menukit::kSmallButtonHeight}}, "BACK",
                           uikit::kRed, target);
  modal.root->SetActive(false);
  return *modal.root;
}

// The share button's handler and the message that tells a desktop player the link was copied.
void BuildSharing(GameObject& canvas) {
  canvas.AddComponent<ShareApp>();
  auto& notice = canvas.AddComponent<ShareNotice>();
  // In the gap between the mode buttons and the row of small buttons, centred under the mode
  // buttons: clear of them and of the kit showroom's strip on the right.
  const engine::Vector2 size{300, 46};
  const float x = kModeButtonsLeft + (kModeButtonSize.x - size.x) / 2;
  engine::Image& pill =
      uikit::CreatePanel(canvas, "Share_Notice", {{0, 0}, {x, 104}, size}, uikit::kPanelColor, size.y / 2);
  pill.outlineWidth = 2;
  uikit::CreateLabel(pill.gameObject(), "Share_Notice_Text", {{0.5f, 0.5f}, {0, 0}, size}, ShareNotice::kMessage, 26);
  pill.gameObject().SetActive(false);
  notice.notice = &pill.gameObject();
}

GameObject& BuildQuitPanel(GameObject& canvas, MainMenu& menu) {
  const engine::Vector2 size{640, 340};
  menukit::Modal modal = menukit::CreateModal(canvas, "Quit_Panel", size, "QUIT THE GAME?");
  menukit::PlaceBelowTopStrip(modal, size.y);
  uikit::CreateLabel(*modal.dialog, "QuitText", {{0.5f, 1}, {0, -128}, {560, 50}}, "Your progress is saved.", 28).bold =
      false;
  const auto row = menukit::Row(2, {240, menukit::kBigButtonHeight}, {0.5f, 0}, {0, 44}, 30);
  menukit::CreateBigButton(*modal.dialog, "Do_Not_Quit_Game", row[0], "STAY", uikit::kGreen, menu.gameObject());
  menukit::CreateBigButton(*modal.dialog, "Quit_Game", row[1], "QUIT", uikit::kRed, menu.gameObject());
  modal.root->SetActive(false);
  return *modal.root;
}

// Canvas units the top strip grows by on a screen whose banner reaches further down than
// kBannerStrip (a dense phone's banner is 50 dp at least). The canvas then grows by twice as much,
// so the menu below the strip keeps its layout, a little smaller, with the mode buttons centred.
float ExtraBannerStrip() {
  const float screen = static_cast<float>(engine::Screen::height), banner = MenuTopBanner::CoveredHeight();
  if (screen <= 2 * banner) return 0;  // no layout keeps clear of a banner that large
  // The strip's pixels at the grown canvas's scale: (kBannerStrip + e) × screen / (720 + 2e) = banner.
  return std::max(0.0f, (banner * menukit::kCanvasHeight - kBannerStrip * screen) / (screen - 2 * banner));
}

void Build(engine::Scene& scene) {
  GameObject& canvas = menukit::CreateMenuScene(scene, "Sunset", "MainMenuCanvas");
  auto& menu = canvas.AddComponent<MainMenu>();
  const float extra = ExtraBannerStrip();
  canvas.GetComponent<engine::Canvas>()->referenceResolution.y += 2 * extra;
  const float strip = kBannerStrip + extra;

  // The top strip is kept for the menu's banner advert; the title and the coins sit below it.
  auto& title = uikit::CreateLabel(canvas, "GameTitle", {{0, 1}, {56, -strip}, {600, 76}}, "BRENVOLT", 72, uikit::kGold);
  title.alignment = engine::TextAnchor::MiddleLeft;
  auto& subtitle = uikit::CreateLabel(canvas, "GameSubtitle", {{0, 1}, {60, -strip - 70}, {600, 34}}, "FOOTBALL", 28);
  subtitle.alignment = engine::TextAnchor::MiddleLeft;
  engine::Text& coins = menukit::CreateCoinBadge(canvas, {{1, 1}, {-36, -strip - 4}, {240, 68}});
  menu.coinsText = &coins;
  // Made before the buttons, so nothing placed in it can cover them.
  GameObject& showroom = uikit::CreateGroup(canvas, "ShowroomArea");
  auto* area = showroom.GetComponent<engine::RectTransform>();
  area->anchorMin = {0.45f, 0.14f};
  area->anchorMax = {1, 0.76f};
  BuildModeButtons(canvas, menu);
  BuildSmallButtons(canvas, menu);
  BuildSharing(canvas);

  menu.Warning_Panel = &BuildWarningPanel(canvas, menu);
  menu.Setting_Panel = &menukit::CreateSettingsPanel(canvas, "Setting_Panel", menu.gameObject(), "OFF_Setting_Panel",
                                                     "OFF_Setting_Panel");
  menu.Quit_Panel = &BuildQuitPanel(canvas, menu);
  auto& back = canvas.AddComponent<BackKey>();
  back.panels = {{menu.Quit_Panel, "Do_Not_Quit_Game"},
                 {menu.Setting_Panel, "OFF_Setting_Panel"},
                 {menu.Warning_Panel, "Back"}};
  back.backButton = "ON_Quit_Panel";

  const MainMenuParts parts{scene, canvas, menu, showroom, *scene.FindIncludingInactive("CoinBadge"), coins, strip};
  for (const auto& [name, extension] : Extensions()) extension(parts);
}

}  // namespace

void SetMainMenuExtension(const std::string& name, MainMenuExtension extension) {
  Extensions()[name] = std::move(extension);
}

void RegisterMainMenuScene() { engine::SceneManager::Register(names::kMainMenuScene, Build); }

}  // namespace game
