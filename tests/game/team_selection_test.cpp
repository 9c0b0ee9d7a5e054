// The team screen: the player's default team and the opponent drawn after the reel, the clash
// rules that keep a team from playing itself, and the change-team panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/MenuFixture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/Team_Selection.h"
#include "game/shared/TeamFile.h"
#include "game/shared/TeamNames.h"

namespace {

using engine::Store;
using game::teams::kNames;

int TeamIndex(const std::string& team) {
  return static_cast<int>(std::find(kNames.begin(), kNames.end(), team) - kNames.begin());
}

class TeamScreen : public game_test::MenuTest {
 protected:
  game::Team_Selection& selection() { return *scene().FindObjectOfType<game::Team_Selection>(); }
  // The opponent after a draw with the given seed.
  void DrawWithSeed(unsigned long long seed) {
    Load("SelectTeams", 1280, 720, seed);
    Step();
    RunFor(game::Team_Selection::kReelSeconds + 0.1);
  }
};

// Over many draws: the default team is never Germany, the opponent comes out of the reel 2 s
// later and is the drawn team, or the next one when the draw is the player's own team. The
// opponent left in the store from the last match plays no part: it is the new default on odd
// seeds and another team on even ones, so a draw compared with it rather than with the player's
// team fails here.
TEST_F(TeamScreen, DefaultIsNeverGermanyAndTheOpponentIsTheDrawOrTheOneAfterIt) {
  int replaced = 0;
  int replacedWithAnotherOldOpponent = 0;
  for (unsigned long long seed = 1; seed <= 120; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Load("SelectTeams", 1280, 720, seed);
    Step();
    const std::string local = Store::GetString("Local");
    EXPECT_LT(TeamIndex(local), 7) << local;
    EXPECT_EQ(selection().Your_Team_Name->text, game::teams::DisplayName(local));
    EXPECT_EQ(selection().Your_Team_Icon->texture, selection().Your_Selected_Team_Imgs[TeamIndex(local)]);
    const bool oldOpponentIsDefault = seed % 2 == 1;
    Store::SetString("Visit", oldOpponentIsDefault ? local : kNames[(TeamIndex(local) + 3) % 7]);

    RunFor(game::Team_Selection::kReelSeconds - 0.1);
    EXPECT_TRUE(Shown("Animated_Scroll_Content"));
    EXPECT_TRUE(Shown("TeamSelection_Change_Button"));
    EXPECT_FALSE(Shown("Opponent_Team_Image"));
    RunFor(0.2);
    EXPECT_FALSE(Shown("Animated_Scroll_Content"));
    EXPECT_FALSE(Shown("TeamSelection_Change_Button"));
    ASSERT_TRUE(Shown("Opponent_Team_Image"));
    EXPECT_TRUE(Shown("TeamSelection_Next_Button_Pressed"));

    const int drawn = selection().Opponent_Team_No;
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 7);
    const bool clash = kNames[drawn] == local;
    const std::string visit = Store::GetString("Visit");
    EXPECT_EQ(visit, kNames[clash ? drawn + 1 : drawn]);
    EXPECT_NE(visit, local);
    EXPECT_EQ(selection().Opponent_Team_Name->text, game::teams::DisplayName(visit));
    replaced += clash;
    replacedWithAnotherOldOpponent += clash && !oldOpponentIsDefault;
  }
  EXPECT_GT(replaced, 0) << "no draw met the player's own team; the replacement went untested";
  EXPECT_GT(replacedWithAnotherOldOpponent, 0) << "every replacement came with the old opponent as the default";
}

// Taking the opponent's team on the change-team panel moves the opponent to the team after the
// last draw; when the opponent already was that team, back to the draw itself.
TEST_F(TeamScreen, TakingTheOpponentsTeamMovesTheOpponentButNeverOntoThePlayer) {
  bool seenPlain = false, seenReplaced = false;
  for (unsigned long long seed = 1; seed <= 60 && !(seenPlain && seenReplaced); ++seed) {
    DrawWithSeed(seed);
    const int drawn = selection().Opponent_Team_No;
    const int opponent = TeamIndex(Store::GetString("Visit"));
    const bool replaced = opponent == drawn + 1;
    if (replaced ? seenReplaced : seenPlain) continue;
    (replaced ? seenReplaced : seenPlain) = true;
    SCOPED_TRACE(std::string(replaced ? "replaced" : "plain") + " draw, seed " + std::to_string(seed));

    ASSERT_TRUE(Tap("Open_Change_Team_Panel"));
    EXPECT_TRUE(Shown("Change_Team_Panel"));
    EXPECT_FALSE(Shown("Team_Selection_Panel"));
    EXPECT_FALSE(Shown("Change_Team_Next_Button_Pressed"));
    // The grid opens on the player's team, lit with its squad.
    EXPECT_TRUE(Shown("Glow " + Store::GetString("Local")));
    EXPECT_TRUE(Shown("Squad " + Store::GetString("Local")));
    ASSERT_TRUE(Tap("Change_Your_Team_by_Int " + std::to_string(opponent)));
    EXPECT_EQ(Store::GetString("Local"), kNames[opponent]);
    for (int i = 0; i < game::teams::kCount; ++i) {
      EXPECT_EQ(Shown("Glow " + std::string(kNames[i])), i == opponent) << kNames[i];
      EXPECT_EQ(Shown("Squad " + std::string(kNames[i])), i == opponent) << kNames[i];
    }
    EXPECT_EQ(selection().Your_Team_Icon->texture, selection().Your_Selected_Team_Imgs[opponent]);

    ASSERT_TRUE(Tap("Change_Team_Next_Button_Pressed"));
    EXPECT_TRUE(Shown("Team_Selection_Panel"));
    EXPECT_FALSE(Shown("Change_Team_Panel"));
    EXPECT_EQ(Store::GetString("Visit"), kNames[replaced ? drawn : drawn + 1]);
    EXPECT_NE(Store::GetString("Visit"), Store::GetString("Local"));
  }
  EXPECT_TRUE(seenPlain && seenReplaced);
}

// A different team on the change-team panel leaves the opponent alone; Germany, never a
// default, can be chosen there.
TEST_F(TeamScreen, ChoosingAnotherTeamKeepsTheOpponent) {
  DrawWithSeed(5);
  const std::string visit = Store::GetString("Visit");
  const int germany = game::teams::kCount - 1;
  const int pick = visit == kNames[germany] ? 0 : germany;
  ASSERT_TRUE(Tap("Open_Change_Team_Panel"));
  ASSERT_TRUE(Tap("Change_Your_Team_by_Int " + std::to_string(pick)));
  ASSERT_TRUE(Tap("Change_Team_Next_Button_Pressed"));
  EXPECT_EQ(Store::GetString("Local"), kNames[pick]);
  EXPECT_EQ(Store::GetString("Visit"), visit);
  EXPECT_EQ(selection().Your_Team_Name->text, kNames[pick]);
}

// Next stores a friendly and hands over to the stadium panel, whose back button returns.
TEST_F(TeamScreen, NextStoresAFriendlyAndOpensTheStadiumPanel) {
  DrawWithSeed(2);
  EXPECT_FALSE(Shown("Stadium_Selection_Panel"));
  ASSERT_TRUE(Tap("TeamSelection_Next_Button_Pressed"));
  EXPECT_EQ(Store::GetString("KindCompetition"), "Friendly");
  EXPECT_TRUE(Shown("Stadium_Selection_Panel"));
  EXPECT_FALSE(Shown("Team_Selection_Panel"));
  ASSERT_TRUE(Tap("Stadium_Selection.Back_Button_Pressed"));
  EXPECT_TRUE(Shown("Team_Selection_Panel"));
  EXPECT_FALSE(Shown("Stadium_Selection_Panel"));
}

// Each team's squad card lists its players in shirt order, every player of the team file once,
// each name beside its own number (the files list the players by position, not by number).
TEST_F(TeamScreen, SquadCardsListThePlayersInShirtOrder) {
  DrawWithSeed(3);
  ASSERT_TRUE(Tap("Open_Change_Team_Panel"));
  for (int index = 0; index < game::teams::kCount; ++index) {
    const std::string team = kNames[index];
    SCOPED_TRACE(team);
    ASSERT_TRUE(Tap("Change_Your_Team_by_Int " + std::to_string(index)));
    ASSERT_TRUE(Shown("Squad " + team));
    std::vector<std::pair<int, std::string>> shown;
    engine::Transform& card = Object("Squad " + team).transform();
    for (int i = 0; i < card.childCount(); ++i) {
      const engine::GameObject& child = card.GetChild(i)->gameObject();
      const std::string& text = child.GetComponent<engine::Text>() ? child.GetComponent<engine::Text>()->text : "";
      if (child.name() == "Number") shown.push_back({std::stoi(text), ""});
      if (child.name() == "Player") shown.back().second = text;
    }
    std::vector<std::pair<int, std::string>> listed;
    for (const game::TeamPlayerEntry& player : game::LoadTeamFile(team).players) {
      listed.push_back({std::stoi(player.skin), player.name});
    }
    ASSERT_EQ(shown.size(), listed.size());
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(shown, listed);
  }
}

}  // namespace
