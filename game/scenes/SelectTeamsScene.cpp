/*
 * Builds the screen where a match is set up: the player's team, the drawn opponent and the
 * stadium. The builders create the widgets and hand pointers to them to two controllers,
 * Team_Selection on the canvas and Stadium_Selection on the stadium dialog, which run the screen
 * from then on. Many of those pointers go into parallel lists, so the order in which cards are
 * created is the index the controllers use. Build calls the builders in a fixed order, because
 * later panels use pointers stored by earlier ones.
 */
#include "game/scenes/SelectTeamsScene.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardManager.h"
#include "game/ads/RewardedAdsButton.h"
#include "game/menus/BackKey.h"
#include "game/menus/CoinsManager.h"
#include "game/menus/OpponentReel.h"
#include "game/menus/Stadium_Selection.h"
#include "game/menus/Team_Selection.h"
#include "game/scenes/AdsKit.h"
#include "game/scenes/MenuKit.h"
#include "game/shared/Names.h"
#include "game/shared/Stadiums.h"
#include "game/shared/TeamFile.h"
#include "game/shared/TeamNames.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using uikit::Place;

constexpr float kShield = 180;
constexpr float kKit = 120;
// The two sides of the team panel, from its centre.
constexpr float kSideX = 300;
// One reel step is a shield and a gap of 20, so 200 units from one shield's top to the next.
constexpr float kReelStep = kShield + 20;
// A card a shade lighter than the dialogs it stands on.
constexpr Color kCardColor{0.12f, 0.16f, 0.27f, 0.95f};
constexpr Color kSquadColor{0.12f, 0.16f, 0.27f, 1};
constexpr Color kLockColor{0.02f, 0.03f, 0.06f, 0.62f};
constexpr Color kGlowColor{1.0f, 0.8f, 0.2f, 0.22f};

std::shared_ptr<engine::Texture> Shield(const std::string& team) {
  return engine::LoadTexture(teams::ShieldPath(team));
}
std::shared_ptr<engine::Texture> KitPicture(const std::string& team) {
  return engine::LoadTexture(teams::KitPicturePath(team));
}

engine::Text& Caption(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
                      float size, Color color = Color::White()) {
  return uikit::CreateLabel(parent, name, place, text, size, color);
}

// A gold highlight filling its parent, switched on when the parent is the chosen one.
GameObject& Glow(GameObject& parent, const std::string& name) {
  auto& glow = uikit::CreatePanel(parent, name, {{0.5f, 0.5f}, {0, 0}, {0, 0}}, kGlowColor, 26);
  // Replaces the zero size given above: the glow follows the parent's size, and the negative
  // margin lets it reach 6 units past each edge.
  glow.gameObject().GetComponent<engine::RectTransform>()->Stretch(-6);
  glow.outlineWidth = 4;
  glow.outlineColor = uikit::kGold;
  glow.shadow = false;
  // The glow lies over its parent, so it must let touches through to the button beneath.
  glow.raycastTarget = false;
  glow.gameObject().SetActive(false);
  return glow.gameObject();
}

void BuildTopBar(GameObject& canvas, Team_Selection& selection) {
  // The object name and the handler name differ here because the stadium dialog has a back button
  // with the same handler. The prefix keeps the two apart for BackKey, which is given the object
  // names.
  menukit::CreateNamedButton(canvas, "Team_Selection.Back_Button_Pressed", "Back_Button_Pressed",
                             {{0, 1}, {28, -24}, {170, menukit::kSmallButtonHeight}}, "BACK", uikit::kRed,
                             selection.gameObject());
  menukit::CreateBigButton(canvas, "Open_Setting_Panel", {{0, 1}, {216, -24}, {210, menukit::kSmallButtonHeight}},
                           "SETTINGS", uikit::kPanelColor, selection.gameObject());
  auto& coins = canvas.AddComponent<CoinsManager>();
  coins.coinsText = &menukit::CreateCoinBadge(canvas, {{1, 1}, {-32, -24}, {240, 68}});
}

// The reel: a window over a column holding the shields twice, run by OpponentReel.
GameObject& BuildReel(GameObject& panel, Vector2 at) {
  GameObject& window = panel.scene().CreateGameObject("Animated_Scroll_Content", &panel.transform());
  auto& rect = window.AddComponent<engine::RectTransform>();
  rect.anchoredPosition = at;
  rect.sizeDelta = {kShield, kShield};
  auto& view = window.AddComponent<engine::ScrollRect>();
  // Touches pass through the window, so the player can't drag the reel while it runs.
  view.raycastTarget = false;
  GameObject& column = panel.scene().CreateGameObject("ReelColumn", &window.transform());
  auto& content = column.AddComponent<engine::RectTransform>();
  content.SetAnchor({0.5f, 1});
  // Tall enough for both rounds of shields: 200 units for each of twice kCount pictures.
  content.sizeDelta = {kShield, kReelStep * teams::kCount * 2};
  view.content = &content;
  for (int i = 0; i < teams::kCount * 2; ++i) {
    // The modulo starts the names again for the second round, so picture kCount shows the same
    // team as picture 0.
    const std::string team = teams::kNames[i % teams::kCount];
    uikit::CreatePicture(column, "Reel " + team, {{0.5f, 1}, {0, -kReelStep * i}, {kShield, kShield}}, Shield(team));
  }
  auto& reel = window.AddComponent<OpponentReel>();
  reel.content = &content;
  // The height of one round. Moving the column by exactly this much brings the same shields into
  // view, so the jump back can't be seen; a change to the step or to the number of teams must
  // reach this value too.
  reel.loopHeight = kReelStep * teams::kCount;
  // Taken from the controller's own constant, so the reel's spin and the controller's wait have
  // the same length.
  reel.spinSeconds = Team_Selection::kReelSeconds;
  return window;
}

void BuildTeamPanel(GameObject& canvas, Team_Selection& selection) {
  GameObject& panel =
      menukit::CreateDialog(canvas, "Team_Selection_Panel", {1120, 540}, "TODAY'S MATCH", {0, -50}).gameObject();
  selection.Team_Selection_Panel = &panel;
  Caption(panel, "YourTeamCaption", {{0.5f, 0.5f}, {-kSideX, 142}, {400, 40}}, "YOUR TEAM", 28, uikit::kGold);
  Caption(panel, "OpponentCaption", {{0.5f, 0.5f}, {kSideX, 142}, {400, 40}}, "OPPONENT", 28, uikit::kGold);
  Caption(panel, "Versus", {{0.5f, 0.5f}, {0, 20}, {200, 120}}, "VS", 96, uikit::kGold);
  // A frame behind each shield: on the opponent's side it is the reel's window.
  const Vector2 frame{kShield + 16, kShield + 16};
  // The frames are centred at x = -250 and 250, the same places as the two shields below, and are
  // 16 units larger, which leaves a rim of 8 on each side.
  for (const float x : {-kSideX + 50, kSideX - 50}) {
    uikit::CreatePanel(panel, "ShieldFrame", {{0.5f, 0.5f}, {x, 20}, frame}, kCardColor, 28).raycastTarget = false;
  }

  // The pictures and names start empty; the controller fills them through these pointers. The kit
  // is centred at -410 and ends at -350, the shield begins at -340, so a gap of 10 separates them.
  selection.Your_Team_Kit =
      &uikit::CreatePicture(panel, "Your_Team_Kit", {{0.5f, 0.5f}, {-kSideX - 110, 20}, {kKit, kKit}}, nullptr);
  selection.Your_Team_Icon =
      &uikit::CreatePicture(panel, "Your_Team_Icon", {{0.5f, 0.5f}, {-kSideX + 50, 20}, {kShield, kShield}}, nullptr);
  selection.Your_Team_Name = &Caption(panel, "Your_Team_Name", {{0.5f, 0.5f}, {-kSideX, -110}, {420, 56}}, "", 44);

  const Vector2 opponentAt{kSideX - 50, 20};
  selection.Animated_Scroll_Content = &BuildReel(panel, opponentAt);
  // Lies exactly over the reel's window and is created after it, so once switched on it is drawn
  // in front of the reel.
  auto& opponent =
      uikit::CreatePicture(panel, "Opponent_Team_Image", {{0.5f, 0.5f}, opponentAt, {kShield, kShield}}, nullptr);
  selection.Opponent_Team_Image = &opponent;
  // The opponent's kit and name belong to its shield, so they show together once it is drawn.
  selection.Opponent_Team_Kit = &uikit::CreatePicture(opponent.gameObject(), "Opponent_Team_Kit",
                                                      {{0.5f, 0.5f}, {160, 0}, {kKit, kKit}}, nullptr);
  selection.Opponent_Team_Name =
      &Caption(opponent.gameObject(), "Opponent_Team_Name", {{0.5f, 0.5f}, {50, -130}, {420, 56}}, "", 44);
  opponent.gameObject().SetActive(false);
  // Placed where the opponent's name will appear, so it has to be hidden when the opponent is
  // shown or the two would overlap.
  auto& drawing = uikit::CreatePanel(panel, "TeamSelection_Change_Button", {{0.5f, 0.5f}, {kSideX, -110}, {340, 56}},
                                     uikit::kPanelColor, 28);
  Caption(drawing.gameObject(), "DrawingText", {{0.5f, 0.5f}, {0, 0}, {340, 56}}, "DRAWING OPPONENT...", 26);
  selection.TeamSelection_Change_Button = &drawing.gameObject();

  // Changing team is the team screen's advert break.
  menukit::CreateBigButton(panel, "Open_Change_Team_Panel",
                           {{0.5f, 0}, {-kSideX, 40}, {320, menukit::kBigButtonHeight}}, "CHANGE TEAM", uikit::kBlue,
                           selection.gameObject())
      .onClick.AddBinding(selection.gameObject(), "adson");
  // Kept by the controller as an object, so that it can switch the whole button on and off.
  selection.TeamSelection_Next_Button =
      &menukit::CreateBigButton(panel, "TeamSelection_Next_Button_Pressed",
                                {{0.5f, 0}, {kSideX, 40}, {320, menukit::kBigButtonHeight}}, "NEXT", uikit::kGreen,
                                selection.gameObject())
           .gameObject();
  // Fills three lists in the order of kNames, so one team index picks the matching shield and kit
  // in all of them.
  for (const char* team : teams::kNames) {
    selection.Your_Selected_Team_Imgs.push_back(Shield(team));
    selection.Opponent_Team_Icons.push_back(Shield(team));
    selection.Team_Kit_Imgs.push_back(KitPicture(team));
  }
}

// A shirt number as a number; a number that is not one sorts after all the others.
int ShirtNumber(const TeamPlayerEntry& player) {
  int number = 0;
  const char* end = player.skin.data() + player.skin.size();
  const auto [at, error] = std::from_chars(player.skin.data(), end, number);
  // The whole text must be a number: "10" gives 10, while "7a" stops early and an empty text
  // fails, so both give INT_MAX. A number too large for an int ends up there as well.
  return error == std::errc() && at == end ? number : INT_MAX;
}

// A team file lists its players by position; a squad list reads in shirt order, as on a team sheet.
std::vector<TeamPlayerEntry> InShirtOrder(std::vector<TeamPlayerEntry> players) {
  // Compares numbers and not text, so 9 comes before 10. The stable sort keeps players with equal
  // numbers, or with none, in the order of the file.
  std::stable_sort(players.begin(), players.end(),
                   [](const TeamPlayerEntry& a, const TeamPlayerEntry& b) { return ShirtNumber(a) < ShirtNumber(b); });
  return players;
}

// The squad card of one team: its kit and its players with their shirt numbers, in shirt order.
GameObject& BuildSquadCard(GameObject& dialog, const std::string& team) {
  // All squad cards share this one place at the dialog's right edge, so no more than one should be
  // switched on at a time.
  auto& card = uikit::CreatePanel(dialog, "Squad " + team, {{1, 0.5f}, {-36, 0}, {330, 370}}, kSquadColor, 26);
  GameObject& object = card.gameObject();
  Caption(object, "SquadName", {{0.5f, 1}, {40, -18}, {240, 50}}, teams::DisplayName(team), 36, uikit::kGold);
  uikit::CreatePicture(object, "SquadKit", {{0, 1}, {18, -12}, {64, 64}}, KitPicture(team));
  const std::vector<TeamPlayerEntry> squad = InShirtOrder(LoadTeamFile(team).players);
  for (size_t k = 0; k < squad.size(); ++k) {
    const TeamPlayerEntry& player = squad[k];
    // Rows are 46 apart: the first starts at -88 and the sixth at -88 - 5 × 46 = -318. With a
    // height of 40 the sixth ends at -358, just inside the card's 370; a seventh would run over
    // the edge.
    const float y = -88 - 46.0f * static_cast<float>(k);
    Caption(object, "Number", {{0, 1}, {18, y}, {52, 40}}, player.skin, 26, uikit::kGold);
    auto& name = Caption(object, "Player", {{0, 1}, {74, y}, {240, 40}}, player.name, 22);
    name.alignment = engine::TextAnchor::MiddleLeft;
    name.bold = false;
  }
  object.SetActive(false);
  return object;
}

void BuildChangeTeamPanel(GameObject& canvas, Team_Selection& selection) {
  GameObject& dialog =
      menukit::CreateDialog(canvas, "Change_Team_Panel", {1180, 560}, "CHOOSE YOUR TEAM", {0, -50}).gameObject();
  selection.Change_Team_Panel = &dialog;
  // Fills the space of the squad cards until one is shown. The cards are created later and nearly
  // opaque to fully opaque, so they cover it.
  Caption(dialog, "SquadHint", {{1, 0.5f}, {-36, 0}, {330, 120}}, "Tap a team to see its squad", 26).bold = false;
  const Vector2 size{170, 190};
  for (int row = 0; row < 2; ++row) {
    // The rows are 208 apart and the buttons 190 high, which leaves the same gap of 18 between
    // rows as between columns.
    const auto places = menukit::Row(4, size, {0.5f, 0.5f}, {-190, row == 0 ? 62.0f : -146.0f}, 18);
    for (int column = 0; column < 4; ++column) {
      // Counts along the rows: row 1, column 2 is team 6. The two loops use indices 0 to 7, so
      // kNames needs at least eight entries.
      const int index = row * 4 + column;
      const std::string team = teams::kNames[index];
      auto& button = uikit::CreateButton(dialog, "Change_Your_Team_by_Int " + std::to_string(index), places[column], "",
                                         kCardColor);
      // The index and name are copied because they end with this pass of the loop. The controller
      // is held by reference, which works because it sits on the canvas that also holds the
      // button.
      button.onClick.AddListener([&selection, index, team] {
        selection.Change_Your_Team_by_Int(index);
        selection.Change_Your_Team_by_String(team);
      });
      // The glow here and the squad card below are added once per team, so both lists line up with
      // the team index passed to the controller.
      selection.Glow_Imgs.push_back(&Glow(button.gameObject(), "Glow " + team));
      uikit::CreatePicture(button.gameObject(), "Shield", {{0.5f, 1}, {0, -14}, {120, 120}}, Shield(team));
      Caption(button.gameObject(), "Name", {{0.5f, 0}, {0, 10}, {170, 40}}, teams::DisplayName(team), 26);
      selection.Players_Name_List.push_back(&BuildSquadCard(dialog, team));
    }
  }
  selection.Change_Team_Next_Button = &menukit::CreateBigButton(dialog, "Change_Team_Next_Button_Pressed",
                                                                {{1, 0}, {-36, 24}, {330, menukit::kSmallButtonHeight}},
                                                                "DONE", uikit::kGreen, selection.gameObject())
                                           .gameObject();
  // Hidden at the start; the controller holds the pointer it needs to show it.
  selection.Change_Team_Next_Button->SetActive(false);
}

// One stadium: a card whose button chooses it, and over it, while it is not owned, a lock that
// swallows touches and holds the buy button.
void BuildStadiumCard(GameObject& dialog, Stadium_Selection& panel, int index, const Place& place) {
  const stadiums::Offer& offer = stadiums::kOffers[index];
  const std::string number = std::to_string(index);
  GameObject& card = uikit::CreatePanel(dialog, "Stadium " + number, place, kCardColor, 26).gameObject();
  panel.Glow_Imgs.push_back(&Glow(card, "Stadium_Glow " + number));

  auto& choose =
      uikit::CreateButton(card, "Select_stadium " + number, {{0.5f, 0.5f}, {0, 0}, place.size}, "", {1, 1, 1, 0.04f});
  choose.onClick.AddListener([&panel, index] { panel.Select_stadium(index); });
  auto* face = choose.gameObject().GetComponent<engine::Image>();
  face->cornerRadius = 26;
  face->outlineWidth = 0;
  panel.Level_Buttons.push_back(&choose.gameObject());
  auto& picture = uikit::CreatePicture(choose.gameObject(), "Picture", {{0.5f, 1}, {0, -14}, {place.size.x - 24, 132}},
                                       engine::LoadTexture(stadiums::PicturePath(offer)));
  picture.cornerRadius = 16;
  Caption(choose.gameObject(), "Title", {{0.5f, 1}, {0, -158}, {place.size.x - 16, 44}}, offer.title, 28);
  auto& play = uikit::CreatePanel(choose.gameObject(), "PlayHere", {{0.5f, 0}, {0, 22}, {200, 60}}, uikit::kGreen, 30);
  // The green plate only looks like a button; touches go through it to the card's button behind.
  play.raycastTarget = false;
  Caption(play.gameObject(), "PlayCaption", {{0.5f, 0.5f}, {0, 0}, {200, 60}}, "PLAY HERE", 26);

  // Created after the choosing button and as large as the card, so it lies in front and takes the
  // touches first. Switching it off is enough to make the stadium selectable.
  auto& lock = uikit::CreatePanel(card, "Stadium_Lock " + number, {{0.5f, 0.5f}, {0, 0}, place.size}, kLockColor, 26);
  lock.shadow = false;
  lock.raycastTarget = true;
  GameObject& locked = lock.gameObject();
  uikit::CreatePicture(locked, "LockIcon", {{0.5f, 1}, {0, -30}, {84, 84}}, engine::LoadTexture("Textures/UI/lock"));
  // Repeats the title at the same spot as the one beneath, so it stays bright above the dark tint.
  Caption(locked, "LockedTitle", {{0.5f, 1}, {0, -158}, {place.size.x - 16, 44}}, offer.title, 28);
  uikit::CreatePicture(locked, "PriceCoin", {{0.5f, 0}, {-66, 104}, {44, 44}}, engine::LoadTexture("Textures/UI/coin"));
  auto& price =
      Caption(locked, "Price", {{0.5f, 0}, {36, 104}, {140, 48}}, std::to_string(offer.price), 36, uikit::kGold);
  price.alignment = engine::TextAnchor::MiddleLeft;
  panel.Stadium_Prices_Text.push_back(&price);
  // The shown price and the stored one come from the same offer. Both lists gain one entry per
  // card, as do the glow, button and lock lists, so entry i of each belongs to stadium i.
  panel.Stadium_Prices.push_back(offer.price);
  auto& buy = uikit::CreateButton(locked, "Buy_Stadium " + number,
                                  {{0.5f, 0}, {0, 22}, {200, menukit::kSmallButtonHeight}}, "BUY", uikit::kGold);
  buy.onClick.AddListener([&panel, index] { panel.Buy_Stadium(index); });
  // Dark lettering, since the button itself is gold.
  buy.gameObject().GetComponentInChildren<engine::Text>()->color = {0.1f, 0.08f, 0.02f, 1};
  panel.Locked_Imgs.push_back(&locked);
}

// Coins for a stadium through a rewarded advert, and the secondary network's own video button,
// which pays nothing and says so.
void BuildStadiumAdverts(GameObject& canvas, GameObject& dialog) {
  const float height = menukit::kSmallButtonHeight;
  // The label is fixed text, so a change to the amount paid has to be made here by hand as well.
  auto& free = uikit::CreateButton(dialog, "Stadium_Selection.GetFreeCoins", {{1, 0}, {-28, 24}, {230, height}},
                                   "+500 FREE", uikit::kGreen);
  adskit::MakeRewardedOffer(free.gameObject(), adskit::CreateRewardedPlacement(canvas), RewardManager::kCoins);
  auto& video = uikit::CreateButton(dialog, "RewardedAdsButton", {{0, 0}, {28, 24}, {300, height}},
                                    "WATCH A VIDEO (NO REWARD)", uikit::kPanelColor);
  video.gameObject().GetComponentInChildren<engine::Text>()->fontSize = 20;
  // The component is told which button it serves, although it sits on the same object.
  video.gameObject().AddComponent<RewardedAdsButton>()._showAdButton = &video;
}

GameObject& BuildStadiumPanel(GameObject& canvas, Team_Selection& selection) {
  GameObject& dialog =
      menukit::CreateDialog(canvas, "Stadium_Selection_Panel", {1200, 600}, "CHOOSE A STADIUM", {0, -50}).gameObject();
  auto& panel = dialog.AddComponent<Stadium_Selection>();
  selection.Stadium_Selection_Panel = &dialog;
  // Copied now, so BuildTeamPanel must have run before; otherwise the back button would have no
  // panel to return to.
  panel.Previous_Panel = selection.Team_Selection_Panel;
  const auto places = menukit::Row(stadiums::kCount, {266, 340}, {0.5f, 0.5f}, {0, 0}, 20);
  // Cards have to be built in rising order, because each one appends to the panel's lists and is
  // later addressed by its index.
  for (int i = 0; i < stadiums::kCount; ++i) BuildStadiumCard(dialog, panel, i, places[i]);
  menukit::CreateNamedButton(dialog, "Stadium_Selection.Back_Button_Pressed", "Back_Button_Pressed",
                             {{0.5f, 0}, {0, 24}, {320, menukit::kSmallButtonHeight}}, "BACK TO TEAMS", uikit::kRed,
                             dialog);
  BuildStadiumAdverts(canvas, dialog);
  return dialog;
}

void BuildStadiumModals(GameObject& canvas, Stadium_Selection& panel) {
  menukit::Modal coins = menukit::CreateModal(canvas, "InSufficient_Coins_Panel", {680, 380}, "NOT ENOUGH COINS");
  Caption(*coins.dialog, "CoinsHint", {{0.5f, 1}, {0, -150}, {600, 90}},
          "Win career matches, or take free coins in the main menu.", 28)
      .bold = false;
  // The handler is looked for on the stadium dialog, where Stadium_Selection sits, and not on this
  // modal.
  menukit::CreateBigButton(*coins.dialog, "Close_InSufficient_Coins_Panel",
                           {{0.5f, 0}, {0, 36}, {240, menukit::kBigButtonHeight}}, "OK", uikit::kGreen,
                           panel.gameObject());
  // The root is switched off, and not just the dialog, so everything belonging to the modal
  // disappears together.
  coins.root->SetActive(false);
  panel.InSufficient_Coins_Panel = coins.root;

  menukit::Modal loading = menukit::CreateModal(canvas, "Loading_Screen", {720, 260}, "GET READY");
  Caption(*loading.dialog, "LoadingText", {{0.5f, 0}, {0, 60}, {640, 60}}, "The match is about to kick off...", 30)
      .bold = false;
  loading.root->SetActive(false);
  panel.Loading_Screen = loading.root;
}

void Build(engine::Scene& scene) {
  menukit::CreateBackdrop(scene, "Night");
  menukit::EnsureLastingObjects(scene);
  menukit::CreateMenuAudio(scene);
  GameObject& canvas = menukit::CreateMenuCanvas(scene, "SelectTeamsCanvas");
  // Added before any panel is built, since the builders below store their widgets in it and aim
  // their buttons at its object.
  auto& selection = canvas.AddComponent<Team_Selection>();
  BuildTopBar(canvas, selection);
  BuildTeamPanel(canvas, selection);
  BuildChangeTeamPanel(canvas, selection);
  GameObject& stadiums = BuildStadiumPanel(canvas, selection);
  // Used without a null check because BuildStadiumPanel has just added this component to the
  // dialog it returns.
  auto& stadiumPanel = *stadiums.GetComponent<Stadium_Selection>();
  BuildStadiumModals(canvas, stadiumPanel);
  // Created after the other panels on the same canvas, so the settings open in front of them.
  selection.Setting_Panel = &menukit::CreateSettingsPanel(canvas, "Setting_Panel", selection.gameObject(),
                                                          "Close_Setting_Panel", "Close_Setting_Panel");
  auto& back = canvas.AddComponent<BackKey>();
  // Each entry pairs a panel with the button that closes it. The strings must equal the object
  // names given above, and the coins message stands before the stadium dialog it opens over. The
  // button below serves when none of these panels is open.
  back.panels = {{stadiumPanel.InSufficient_Coins_Panel, "Close_InSufficient_Coins_Panel"},
                 {selection.Setting_Panel, "Close_Setting_Panel"},
                 {selection.Stadium_Selection_Panel, "Stadium_Selection.Back_Button_Pressed"}};
  back.backButton = "Team_Selection.Back_Button_Pressed";
}

}  // namespace

// Stores the builder under the scene's name without running it; the objects are created when that
// scene is loaded.
void RegisterSelectTeamsScene() { engine::SceneManager::Register(names::kSelectTeamsScene, Build); }

}  // namespace game
