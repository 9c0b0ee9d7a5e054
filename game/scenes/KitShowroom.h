#pragma once
// The kit showroom in the main menu's background: two arrow pickers, each with its shield, its
// team's name and a player in that team's kit, and between them a player that shows every team's
// kit in turn, over a strip that names the showroom and says that the team screen draws the teams
// of a match. The 3D pieces stand far from the menu's stadium, seen by a camera of their own drawn
// over the backdrop; they stand where the given screen area shows them.
namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace game {

class SelectTeamManager;
class MenuPlayerFadeControl;

struct KitShowroom {
  SelectTeamManager* local = nullptr;
  SelectTeamManager* visit = nullptr;
  MenuPlayerFadeControl* parade = nullptr;
};

/// Builds the showroom; area is a group of a full-screen canvas that fills a fraction of the
/// screen by its anchors (its captions, shields and arrows go in it).
KitShowroom CreateKitShowroom(engine::Scene& scene, engine::GameObject& area);

/// The free-coins button beside a coin badge: "GetFreeCoins", a rewarded advert whose reward pays
/// the coins; a CoinsManager keeps coinsText current.
void CreateFreeCoinsButton(engine::GameObject& canvas, engine::GameObject& coinBadge, engine::Text& coinsText);

/// Adds the showroom and the free-coins button to every main menu built from now on.
void AddKitShowroomToMainMenu();

}  // namespace game
