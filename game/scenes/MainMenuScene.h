#pragma once
// "MainMenu": the stadium behind the menu, the mode buttons, the coin badge, the row of small
// buttons (settings, store links, share, privacy, quit) and the warning, settings and quit panels.
//
// Other screens add their pieces through extensions, called at the end of the build:
//   game::SetMainMenuExtension("KitShowroom", [](const game::MainMenuParts& menu) { ... });
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace game {

class MainMenu;

/// What an extension of the main menu gets to build on.
struct MainMenuParts {
  engine::Scene& scene;
  engine::GameObject& canvas;
  MainMenu& menu;
  /// An empty group on the right of the screen, beside the mode buttons, for a 3D showroom's
  /// captions and arrows (the 3D pieces stand in the scene in front of the backdrop camera).
  engine::GameObject& showroomArea;
  /// The coin badge at the top right; a free-coins button goes beside it (to its left).
  engine::GameObject& coinBadge;
  engine::Text& coinsText;
  /// Canvas units from the top kept for the banner advert: the menu's top row sits below them.
  float topStrip;
};

using MainMenuExtension = std::function<void(const MainMenuParts&)>;

/// Sets (or replaces) the named builder run on every main menu built from now on, in name order
/// (call it while registering scenes).
void SetMainMenuExtension(const std::string& name, MainMenuExtension extension);
/// Registers the scene "MainMenu".
void RegisterMainMenuScene();

}  // namespace game
