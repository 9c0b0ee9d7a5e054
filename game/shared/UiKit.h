#pragma once
// Small builders for the retained UI of the game's screens: canvases, panels, labels, buttons and
// pictures, placed in canvas units of the 1280×720 reference screen (y up).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Scene.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class UiTexture;
}  // namespace engine

namespace game::uikit {

// ---- The one palette of every screen: the match HUD and the menus
inline constexpr engine::Color kPanelColor{0.07f, 0.1f, 0.18f, 0.88f};  ///< dark navy glass
inline constexpr engine::Color kGreen{0.16f, 0.66f, 0.33f, 1};          ///< go on, confirm
inline constexpr engine::Color kBlue{0.15f, 0.45f, 0.85f, 1};           ///< navigate, secondary
inline constexpr engine::Color kRed{0.85f, 0.22f, 0.2f, 1};             ///< back, quit, refuse
inline constexpr engine::Color kGold{1.0f, 0.8f, 0.2f, 1};              ///< coins, titles, rewards
/// The smallest height of a touch target, in canvas units of the reference screen.
inline constexpr float kMinTouchHeight = 56;

/// Where an element sits in its parent: anchor (0..1 of the parent, also the pivot), offset from
/// it and size, in canvas units.
struct Place {
  engine::Vector2 anchor{0.5f, 0.5f};
  engine::Vector2 offset{0, 0};
  engine::Vector2 size{100, 100};
};

/// A screen-space canvas object at the given drawing order.
engine::GameObject& CreateCanvas(engine::Scene& scene, const std::string& name, int sortingOrder = 0);
/// An empty group filling its parent (to switch several elements at once).
engine::GameObject& CreateGroup(engine::GameObject& parent, const std::string& name);
/// A rounded panel with a soft shadow.
engine::Image& CreatePanel(engine::GameObject& parent, const std::string& name, const Place& place,
                           engine::Color color, float cornerRadius = 24);
/// A picture (tinted by color).
engine::Image& CreatePicture(engine::GameObject& parent, const std::string& name, const Place& place,
                             std::shared_ptr<engine::UiTexture> texture, engine::Color color = engine::Color::White());
/// Bold text with a shadow.
engine::Text& CreateLabel(engine::GameObject& parent, const std::string& name, const Place& place,
                          const std::string& text, float fontSize, engine::Color color = engine::Color::White());
/// A rounded button with a caption; its click runs the named operation on target's components.
engine::Button& CreateButton(engine::GameObject& parent, const std::string& name, const Place& place,
                             const std::string& caption, engine::Color color, engine::GameObject* target = nullptr,
                             const std::string& operation = "");

/// The text in capitals, as captions and names on the HUD and the panels read (ASCII letters only).
std::string Capitals(std::string text);

/// True when the object is drawn: switched on, with neither it nor a parent held at zero scale
/// (a panel kept on but out of sight until it is wanted).
bool InView(const engine::GameObject& object);

}  // namespace game::uikit
