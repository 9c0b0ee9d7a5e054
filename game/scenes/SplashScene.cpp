/*
 * Builds the start scene in code: a menu canvas carrying one Loading component, with a loading
 * screen and a privacy dialog on it. Loading is added first because both builders need it: one
 * fills in its bar, bar width and percentage text, the other gives its object to the dialog's
 * button. The roots of both screens then go into Loading's fields, and nothing here chooses which
 * one shows or moves the bar.
 */
#include "game/scenes/SplashScene.h"

#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/menus/Loading.h"
#include "game/scenes/MenuKit.h"
#include "game/shared/Names.h"

namespace game {
namespace {

using engine::GameObject;

constexpr float kBarWidth = 760;
constexpr float kBarHeight = 34;

// The literals join with no separator, so each piece but the last must end in a space.
constexpr const char* kPrivacyText =
    "Brenvolt keeps your progress on this device and sends anonymous play events (which screens "
    "you open, which levels you finish) to improve the game. Adverts may use your device's "
    "advertising identifier. You can read the full privacy policy from the main menu at any time.";

GameObject& BuildPrivacyScreen(GameObject& canvas, Loading& loading) {
  menukit::Modal modal = menukit::CreateModal(canvas, "Privacy_Screen", {880, 500}, "YOUR PRIVACY");
  auto& text = uikit::CreateLabel(*modal.dialog, "PrivacyText", {{0.5f, 0.5f}, {0, 20}, {760, 220}}, kPrivacyText, 27);
  text.bold = false;
  menukit::SetFace(menukit::CreateBigButton(*modal.dialog, "Ok_Button_Pressed",
                                            {{0.5f, 0}, {0, 40}, {360, menukit::kBigButtonHeight}}, "OK, I AGREE",
                                            uikit::kGreen, loading.gameObject()),
                   "green");
  return *modal.root;
}

// Returns the screen's root and sets three fields of Loading on the way. The caption, track and
// percentage share the anchor height 0.3, so they stay together at 50, 0 and -56 units from it.
GameObject& BuildLoadingScreen(GameObject& canvas, Loading& loading) {
  GameObject& screen = uikit::CreateGroup(canvas, "Loading_screen");
  auto& veil = screen.AddComponent<engine::Image>();
  veil.color = {0.02f, 0.04f, 0.09f, 0.55f};
  veil.raycastTarget = true;
  uikit::CreateLabel(screen, "GameTitle", {{0.5f, 0.62f}, {0, 40}, {1000, 150}}, "BRENVOLT", 132, uikit::kGold);
  uikit::CreateLabel(screen, "GameSubtitle", {{0.5f, 0.62f}, {0, -50}, {1000, 50}}, "FOOTBALL", 40);
  auto& track = uikit::CreatePanel(screen, "LoadingTrack", {{0.5f, 0.3f}, {0, 0}, {kBarWidth, kBarHeight}},
                                   {0, 0, 0, 0.5f}, kBarHeight * 0.5f);
  track.outlineWidth = 2;
  // Starts at width 0 on the track's left edge, so the bar is empty at first; a half-full bar
  // would be 380 of the 760 units stored in fillWidth.
  auto& fill = uikit::CreatePanel(track.gameObject(), "LoadingFill", {{0, 0.5f}, {0, 0}, {0, kBarHeight}}, uikit::kGreen,
                                  kBarHeight * 0.5f);
  fill.shadow = false;
  loading.fillBar = fill.gameObject().GetComponent<engine::RectTransform>();
  loading.fillWidth = kBarWidth;
  loading.txtLoading =
      &uikit::CreateLabel(screen, "txtLoading", {{0.5f, 0.3f}, {0, -56}, {300, 50}}, "0%", 36, engine::Color::White());
  uikit::CreateLabel(screen, "LoadingCaption", {{0.5f, 0.3f}, {0, 50}, {400, 40}}, "LOADING", 26, {1, 1, 1, 0.8f});
  return screen;
}

void Build(engine::Scene& scene) {
  GameObject& canvas = menukit::CreateMenuScene(scene, "Night", "SplashCanvas");
  auto& loading = canvas.AddComponent<Loading>();
  loading.Loading_screen = &BuildLoadingScreen(canvas, loading);
  loading.Privacy_Screen = &BuildPrivacyScreen(canvas, loading);
}

}  // namespace

// Passes Build itself, not its result, so registering creates no objects here.
void RegisterSplashScene() { engine::SceneManager::Register(names::kSplashScene, Build); }

}  // namespace game
