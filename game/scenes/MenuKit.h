#pragma once
// The shared look of every menu screen, on top of UiKit's palette: a canvas that keeps the
// reference height (so a 20:9 phone gains width, never loses height), the stadium backdrop with
// its slowly circling camera, titled panels and modal dialogs, big buttons named after the
// operation they run, a coin badge, and helpers that lay buttons out in rows and columns.
//
// Buttons: the object is named after the operation it runs on its target ("Quick_Match_Button_Pressed",
// "Select_Level 3"), so `click:<name>` in an input timeline presses it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "game/shared/UiKit.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game::menukit {

// ---- Sizes of the reference screen (1280×720 canvas units)
/// Height of a big menu button: well above uikit::kMinTouchHeight.
inline constexpr float kBigButtonHeight = 84;
/// Height of a secondary button (close, back, small choices): still a full touch target.
inline constexpr float kSmallButtonHeight = 64;
/// The canvas height every menu screen is laid out in; the width is 1280 at 16:9 and more on wider screens.
inline constexpr float kCanvasHeight = 720;
/// Gap between buttons laid out in a row or column.
inline constexpr float kGap = 18;
/// Darker, less transparent than the HUD's panels: menus carry more text.
inline constexpr engine::Color kDialogColor{0.06f, 0.09f, 0.16f, 0.94f};
/// The veil over the screen behind a modal dialog.
inline constexpr engine::Color kScrimColor{0, 0, 0, 0.55f};
/// A button that cannot be used yet (not a hidden one: the player sees what will open).
inline constexpr engine::Color kDimmed{0.55f, 0.55f, 0.6f, 1};
/// Frames a second a menu scene draws at most.
inline constexpr int kMenuFrameRate = 30;

/// A menu canvas at the given drawing order: scaled to keep the reference height.
engine::GameObject& CreateMenuCanvas(engine::Scene& scene, const std::string& name, int sortingOrder = 0);

/// What every menu scene starts with: the backdrop in that stadium look, the lasting objects, the
/// menu's sounds and its canvas (returned).
engine::GameObject& CreateMenuScene(engine::Scene& scene, const std::string& lookName, const std::string& canvasName);

/// The 3D stadium behind a menu: camera (tagged "MainCamera") circling the pitch, sun and stands.
/// lookName is a stadium look ("Day", "Night", "Sunset", "Snow").
engine::GameObject& CreateBackdrop(engine::Scene& scene, const std::string& lookName = "Night");

/// A screen title: large gold text near the top of its parent.
engine::Text& CreateTitle(engine::GameObject& parent, const std::string& name, const std::string& text,
                          float y = -60, float fontSize = 64);

/// A rounded dialog panel centred in its parent (or at place), with a title along its top edge.
engine::Image& CreateDialog(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                            const std::string& title, engine::Vector2 offset = {0, 0});

/// A modal: a full-screen veil that swallows every touch outside the dialog (so buttons behind it
/// cannot be pressed) and the dialog itself. root is the veil, the object to show and hide;
/// dialog is its child named name + " Dialog", where the modal's content goes.
struct Modal {
  engine::GameObject* root = nullptr;
  engine::GameObject* dialog = nullptr;
};
Modal CreateModal(engine::GameObject& parent, const std::string& name, engine::Vector2 size, const std::string& title);

/// Where a menu's modal dialog begins, in canvas units from the top: below every menu's top strip
/// (the main menu's banner advert, coins and free-coins button; the other screens' top bars), so
/// that nothing of the strip shows beside or over the dialog's top.
inline constexpr float kModalTop = 198;
/// Moves a modal's dialog (of the given height) down to start at kModalTop.
void PlaceBelowTopStrip(const Modal& modal, float height);

/// A big button: the object is named operation and runs it on target's components when clicked.
engine::Button& CreateBigButton(engine::GameObject& parent, const std::string& operation, const uikit::Place& place,
                                const std::string& caption, engine::Color color, engine::GameObject& target);
/// The same with the object named objectName, for a second button of one operation in a scene
/// ("Career_Mode.Next_Button_Pressed").
engine::Button& CreateNamedButton(engine::GameObject& parent, const std::string& objectName, const std::string& operation,
                                  const uikit::Place& place, const std::string& caption, engine::Color color,
                                  engine::GameObject& target);

/// Gives a button the glossy face of one of the generated colours ("green", "blue", "orange",
/// "red") at full colour: its image's tint then dims or lights it (white = full colour).
void SetFace(engine::Button& button, const std::string& colourName);

/// The coin badge: a pill with the coin picture and the balance. Returns the balance's text.
engine::Text& CreateCoinBadge(engine::GameObject& parent, const uikit::Place& place);

/// The objects that live through every scene once made (the analytics event sender), made when
/// missing: the splash scene makes them, and any menu scene a run starts on.
void EnsureLastingObjects(engine::Scene& scene);

/// The sounds of a menu scene: "interactivesound" (the click, following the sound volume) and
/// "MenuMusic" (the menu tune, looping, following the music volume).
void CreateMenuAudio(engine::Scene& scene);

/// A settings panel (hidden): the music and sound sliders and the Easy/Medium/Hard choice of the
/// Settings component, and a close button named closeObjectName running closeOperation on
/// closeTarget. Returns the panel's root (a modal) to show and hide.
engine::GameObject& CreateSettingsPanel(engine::GameObject& parent, const std::string& name,
                                        engine::GameObject& closeTarget, const std::string& closeOperation,
                                        const std::string& closeObjectName);

// ---- Layout (canvas units): places for count elements of one size, centred on a point
/// A row: left to right, centred on the anchor point plus offset.
std::vector<uikit::Place> Row(int count, engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f},
                              engine::Vector2 offset = {0, 0}, float gap = kGap);
/// A column: top to bottom, centred on the anchor point plus offset.
std::vector<uikit::Place> Column(int count, engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f},
                                 engine::Vector2 offset = {0, 0}, float gap = kGap);

}  // namespace game::menukit
