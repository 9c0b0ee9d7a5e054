/*
 * Draws a team for the player and one for the opponent, and keeps the two different when the
 * player picks another. Enabling the screen draws and stores the player's team and starts the
 * reel's timer; when it runs out, the opponent is drawn against the stored team. The change-team
 * panel shows and stores a pick in separate steps, and its Next settles a clash. The store holds
 * the teams in force, and Opponent_Team_No holds the opponent's raw draw, from which a replacement
 * is counted.
 */
#include "game/menus/Team_Selection.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shared/MenuInterstitial.h"
#include "game/shared/Names.h"
#include "game/shared/SceneObjects.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/TeamNames.h"
#include "game/shared/interactivesound.h"

namespace game {
namespace {

// A missing image or an index outside the list leaves the picture as it was, which is what lets
// the optional kit pictures stay unset.
void ShowSprite(engine::Image* image, const std::vector<Team_Selection::Sprite>& sprites, int index) {
  if (image && index >= 0 && index < static_cast<int>(sprites.size())) image->texture = sprites[index];
}

}  // namespace

Team_Selection::Team_Selection() : localOrVisiting_PlayerSetting(keys::Local), shieldSprites(teams::NameList()) {
  DefineOperation("TeamSelection_Next_Button_Pressed", [this] { TeamSelection_Next_Button_Pressed(); });
  DefineOperation("Back_Button_Pressed", [this] { Back_Button_Pressed(); });
  DefineOperation("Open_Setting_Panel", [this] { Open_Setting_Panel(); });
  DefineOperation("Close_Setting_Panel", [this] { Close_Setting_Panel(); });
  DefineOperation("Open_Change_Team_Panel", [this] { Open_Change_Team_Panel(); });
  DefineOperation("Change_Team_Next_Button_Pressed", [this] { Change_Team_Next_Button_Pressed(); });
  DefineOperation("Off_Opponent_Team_Animated_Scroller", [this] { Off_Opponent_Team_Animated_Scroller(); });
  DefineOperation("adson", [this] { adson(); });
}

bool Team_Selection::References() {
  const bool enough =
      Opponent_Team_Icons.size() >= shieldSprites.size() && Your_Selected_Team_Imgs.size() >= shieldSprites.size();
  // The other methods use the panels, the reel and the opponent's image listed here without
  // testing them. The sprite lists are checked through a pointer, this or null, so a short list
  // counts as a missing reference.
  return Require("Team_Selection", {{"Team_Selection_Panel", Team_Selection_Panel},
                                    {"Stadium_Selection_Panel", Stadium_Selection_Panel},
                                    {"Change_Team_Panel", Change_Team_Panel},
                                    {"TeamSelection_Next_Button", TeamSelection_Next_Button},
                                    {"Animated_Scroll_Content", Animated_Scroll_Content},
                                    {"Opponent_Team_Image", Opponent_Team_Image},
                                    {"Your_Team_Icon", Your_Team_Icon},
                                    {"a sprite per team", enough ? this : nullptr}});
}

void Team_Selection::OnEnable() {
  // The panels are wired before the scene wakes, so this first enable is where they are checked.
  if (!References()) return;
  // Hides all the panels first so that only the team panel is up, even if another was left open in
  // the scene.
  HidePanels();
  Team_Selection_Panel->SetActive(true);
  TeamSelection_Next_Button->SetActive(true);
  Invoke("Off_Opponent_Team_Animated_Scroller", kReelSeconds);
  // Germany, the last name, is left out of the draw: the player gets it only by choosing it.
  User_Team_no = engine::Random::RangeExclusive(0, static_cast<int>(shieldSprites.size()) - 1);
  // Stored now, as the opponent's draw two seconds later compares itself with the stored name and
  // not with User_Team_no.
  engine::Store::SetString(localOrVisiting_PlayerSetting, shieldSprites[User_Team_no]);
  ShowYourTeam(User_Team_no);
}

void Team_Selection::Off_Opponent_Team_Animated_Scroller() {
  Animated_Scroll_Content->SetActive(false);
  Opponent_Team_Image->gameObject().SetActive(true);
  Opponent_Team_No = engine::Random::RangeExclusive(0, static_cast<int>(shieldSprites.size()) - 1);
  // A draw of the player's own team moves one place on; the draw leaves out the last name, so
  // the index stays in range.
  const bool clash = shieldSprites[Opponent_Team_No] == StoredPlayerTeam();
  // Of eight names the draw gives 0 to 6. If the player has 6 and 6 is drawn, the opponent becomes
  // 7, the last name, which it can get only by such a step. Opponent_Team_No stays at 6, as
  // Change_Team_Next_Button_Pressed counts from the draw and not from the team shown.
  ShowOpponent(clash ? Opponent_Team_No + 1 : Opponent_Team_No);
  TeamSelection_Next_Button->SetActive(true);
  SetActiveIfSet(TeamSelection_Change_Button, false);
}

void Team_Selection::TeamSelection_Next_Button_Pressed() {
  interactivesound::ClickIfPresent();
  engine::Store::SetString(keys::KindCompetition, keys::kFriendly);
  Stadium_Selection_Panel->SetActive(true);
  Team_Selection_Panel->SetActive(false);
}

void Team_Selection::Back_Button_Pressed() {
  interactivesound::ClickIfPresent();
  engine::Engine::Get().sceneManager().LoadScene(names::kMainMenuScene);
}

void Team_Selection::Open_Setting_Panel() {
  interactivesound::ClickIfPresent();
  SetActiveIfSet(Setting_Panel, true);
}

void Team_Selection::Close_Setting_Panel() {
  interactivesound::ClickIfPresent();
  SetActiveIfSet(Setting_Panel, false);
}

// The grid opens on the team the player has now, lit with its squad beside it.
void Team_Selection::Open_Change_Team_Panel() {
  interactivesound::ClickIfPresent();
  HidePanels();
  Change_Team_Panel->SetActive(true);
  const auto current = std::find(shieldSprites.begin(), shieldSprites.end(), StoredPlayerTeam());
  // The pointer difference is the team's index. A stored name that is not in the list lights
  // nothing new.
  if (current != shieldSprites.end()) Highlight(static_cast<int>(current - shieldSprites.begin()));
}

// Darkens the whole grid, then lights one entry. team_no must not be negative: one caller checks
// the range and the other passes a found position. The labels are cleared inside the loop over
// Glow_Imgs, so Players_Name_List must not be the longer list.
void Team_Selection::Highlight(int team_no) {
  for (size_t i = 0; i < Glow_Imgs.size(); ++i) {
    SetActiveIfSet(Glow_Imgs[i], false);
    if (i < Players_Name_List.size()) SetActiveIfSet(Players_Name_List[i], false);
  }
  if (team_no < static_cast<int>(Glow_Imgs.size())) SetActiveIfSet(Glow_Imgs[team_no], true);
  if (team_no < static_cast<int>(Players_Name_List.size())) SetActiveIfSet(Players_Name_List[team_no], true);
}

// Changes the picture, name and highlight but stores nothing. Change_Your_Team_by_String has to be
// called for the same team, or the screen and the store disagree.
void Team_Selection::Change_Your_Team_by_Int(int team_no) {
  interactivesound::ClickIfPresent();
  if (team_no < 0 || team_no >= static_cast<int>(shieldSprites.size())) return;
  Highlight(team_no);
  ShowYourTeam(team_no);
  SetActiveIfSet(Change_Team_Next_Button, true);
}

// The name is stored as given and later matched by exact comparison, so it must be spelled as in
// shieldSprites.
void Team_Selection::Change_Your_Team_by_String(const std::string& team_name) {
  interactivesound::ClickIfPresent();
  engine::Store::SetString(localOrVisiting_PlayerSetting, team_name);
}

void Team_Selection::Change_Team_Next_Button_Pressed() {
  interactivesound::ClickIfPresent();
  HidePanels();
  if (StoredPlayerTeam() == engine::Store::GetString(keys::Visit)) {
    // The player took the opponent's team: the opponent moves to the name after the last draw,
    // or back to the draw itself when the opponent already was that name.
    const int next = Opponent_Team_No + 1;
    // Say 3 was drawn and is shown. If the player takes 3, the opponent becomes 4; if the player
    // then takes 4, next is the player's own team and the opponent returns to 3. As the draw is at
    // most 6 of eight names, next stays within the list.
    ShowOpponent(shieldSprites[next] == StoredPlayerTeam() ? Opponent_Team_No : next);
  }
  SetActiveIfSet(TeamSelection_Change_Button, false);
  TeamSelection_Next_Button->SetActive(true);
  Team_Selection_Panel->SetActive(true);
}

void Team_Selection::adson() { MenuInterstitial::ShowIfPresent(); }

void Team_Selection::HidePanels() {
  for (engine::GameObject* panel : {Team_Selection_Panel, Stadium_Selection_Panel, Change_Team_Panel, Setting_Panel}) {
    SetActiveIfSet(panel, false);
  }
}

// Stores and shows exactly the index given, leaving Opponent_Team_No alone; callers must have
// settled any clash with the player's team before.
void Team_Selection::ShowOpponent(int index) {
  engine::Store::SetString(keys::Visit, shieldSprites[index]);
  ShowSprite(Opponent_Team_Image, Opponent_Team_Icons, index);
  ShowSprite(Opponent_Team_Kit, Team_Kit_Imgs, index);
  if (Opponent_Team_Name) Opponent_Team_Name->text = teams::DisplayName(shieldSprites[index]);
}

// Display only: unlike ShowOpponent it does not touch the store, so the caller sees to storing the
// team.
void Team_Selection::ShowYourTeam(int index) {
  ShowSprite(Your_Team_Icon, Your_Selected_Team_Imgs, index);
  ShowSprite(Your_Team_Kit, Team_Kit_Imgs, index);
  if (Your_Team_Name) Your_Team_Name->text = teams::DisplayName(shieldSprites[index]);
}

std::string Team_Selection::StoredPlayerTeam() const { return engine::Store::GetString(localOrVisiting_PlayerSetting); }

}  // namespace game
