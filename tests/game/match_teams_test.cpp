// Team files applied at creation: fallbacks, kits, roles, and data errors that stop the loading.
#include <gtest/gtest.h>

#include <fstream>

#include "tests/game/MatchFixture.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/TeamFile.h"

namespace {

using game::TypePlayer;

// The material in one slot of a player's kit, returned by reference. Neither the component lookup
// nor the index is checked, so the player needs a skinned renderer and the slot must exist on it.
// In the tests below, slots 0 to 3 are read for team colours and slot 5 for the shirt number.
engine::Material& Kit(game::Player& p, size_t slot) {
  return *p.gameObject().GetComponent<engine::SkinnedMeshRenderer>()->materials()[slot];
}

class CoreTeamsTest : public game_test::MatchTest {
 protected:
  // A copy of the resources folder with one more team file, "Teams/Test".
  void UseTeamFile(const std::string& xml) {
    // Call this before Load(): teams are applied while the match is created, so a root or stored
    // name changed afterwards would come too late for that match.
    const auto assets = folder / "assets";
    std::filesystem::create_directories(assets);
    // The real teams are copied along with the rest because the away side still loads its own file
    // from this root, and the tests read Germany back from it for comparison.
    for (const char* part : {"Teams", "Textures", "Animations", "Sounds"}) {
      std::filesystem::copy(std::filesystem::path(BRENVOLT_SOURCE_ASSETS) / part, assets / part,
                            std::filesystem::copy_options::recursive);
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before anything reads it.
    std::ofstream(assets / "Teams" / "Test.xml") << xml;
    engine::Resources::SetRoot(assets.string());
    engine::Store::SetString(game::keys::Local, "Test");
  }
};

TEST_F(CoreTeamsTest, FreshStorePlaysEeuuAtHomeAndGermanyAwayWhateverIsPassed) {
  Load();
  const game::TeamFile eeuu = game::LoadTeamFile("EEUU");
  const game::TeamFile germany = game::LoadTeamFile("Germany");
  ASSERT_TRUE(eeuu.ok() && germany.ok());
  // Entry 0 of a team file is the keeper, so field player i is compared with entry i + 1: home[0]
  // with players[1], up to home[4] with players[5].
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(match.home[i]->Name, eeuu.players[i + 1].name);
    EXPECT_FLOAT_EQ(match.home[i]->Speed, eeuu.players[i + 1].speed);
    EXPECT_EQ(match.away[i]->Name, germany.players[i + 1].name);
  }
  EXPECT_EQ(match.core->colorsTeamLocal[0], eeuu.colors[0]);
  EXPECT_EQ(Kit(*match.home[0], 0).GetColor("_Color"), eeuu.colors[0]);
  EXPECT_EQ(Kit(*match.home[0], 0).GetColor("_UnlitColor"), eeuu.colors[0]);
  EXPECT_EQ(Kit(*match.away[2], 3).GetColor("_Color"), germany.colors[3]);
  // The number texture is named by the player's own skin attribute, not by the team's colours.
  const auto number = Kit(*match.home[0], 5).GetTexture("_DetailMaskTex");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->name(), eeuu.players[1].skin);
  // Each player wears its own copies of the materials.
  EXPECT_NE(Kit(*match.home[0], 5).GetTexture("_DetailMaskTex"), Kit(*match.home[1], 5).GetTexture("_DetailMaskTex"));
}

TEST_F(CoreTeamsTest, StoredTeamsAreLoaded) {
  engine::Store::SetString(game::keys::Local, "France");
  engine::Store::SetString(game::keys::Visit, "Brazil");
  Load();
  EXPECT_EQ(match.home[0]->Name, game::LoadTeamFile("France").players[1].name);
  EXPECT_EQ(match.away[4]->Name, game::LoadTeamFile("Brazil").players[5].name);
}

TEST_F(CoreTeamsTest, TrainingAndOnlineKindsLoadNoTeam) {
  // An empty Name is the sign that no team entry reached the player.
  for (const char* kind : {game::keys::kTraining, game::keys::kOnline}) {
    engine::Store::SetString(game::keys::KindCompetition, kind);
    Load();
    EXPECT_EQ(match.home[0]->Name, "") << kind;
  }
}

// Leaves the players element open, so each test appends its field players and the closing tags.
// The keeper takes entry 0, which makes the first appended player entry 1.
const char kHeader[] = R"(<?xml version="1.0"?>
<team>
  <colors><a red="255" green="0" blue="0"/><b red="0" green="0" blue="255"/></colors>
  <players>
    <keeper name="Keeper Kay" skin="1" speed="9" type="Striker"/>
)";

TEST_F(CoreTeamsTest, KeeperEntryIsNeverAppliedAndAnUnknownRoleKeepsTheScenesRole) {
  UseTeamFile(std::string(kHeader) + R"(
    <p name="One" skin="2" speed="4" type="Middler"/>
    <p name="Two" skin="3" speed="5" type="Winger"/>
  </players></team>)");
  Load();
  EXPECT_EQ(match.home[0]->Name, "One");
  // Also shows that the keeper was skipped: its entry says Striker, and its name and speed differ
  // too.
  EXPECT_EQ(match.home[0]->type, TypePlayer::MIDDLER);
  EXPECT_FLOAT_EQ(match.home[0]->Speed, 4);
  EXPECT_EQ(match.home[1]->Name, "Two");
  EXPECT_EQ(match.home[1]->type, TypePlayer::DEFENDER);  // as the scene made it
  // The file has just two field entries, so the third player keeps its empty name.
  EXPECT_EQ(match.home[2]->Name, "");
  // Slot 1 takes the second colour, with channels scaled from 0..255 to 0..1: blue 255 becomes 1.
  EXPECT_EQ(Kit(*match.home[0], 1).GetColor("_Color"), engine::Color(0, 0, 1, 1));
  EXPECT_EQ(Kit(*match.home[0], 2).GetColor("_Color"), engine::Color::Clear());  // fewer colours than slots
}

struct BadFileCase {
  const char* what;
  std::string xml;
  int applied;  // home players dressed before the loading stopped
  // The part of the message that follows the "Team file Teams/Test: " prefix.
  const char* logged;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in its output
// instead of the struct's raw bytes.
void PrintTo(const BadFileCase& c, std::ostream* out) { *out << c.what; }

class CoreBadTeamFileTest : public CoreTeamsTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(CoreBadTeamFileTest, StopsWhereTheErrorIsAndTheMatchPlays) {
  const BadFileCase& c = GetParam();
  UseTeamFile(c.xml);
  Load();
  // Names must be filled below c.applied and empty from there on: with applied = 2, players 0 and
  // 1 are named and 2 to 4 are not.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(match.home[i]->Name.empty(), i >= c.applied) << c.what << " player " << i;
  const std::string log = engine::Log::Captured();
  EXPECT_NE(log.find(std::string("Team file Teams/Test: ") + c.logged), std::string::npos) << c.what << "\n" << log;
  EXPECT_EQ(match.away[0]->Name, game::LoadTeamFile("Germany").players[1].name);  // the other side is dressed
  Step(30);
  EXPECT_EQ(match.core->state, game::CoreGame::InGameState::PLAYING);
}

// Field entries P1 to P<count>, all valid, to be placed around a faulty one or to exceed the five
// field players.
std::string Players(int count) {
  std::string xml;
  for (int i = 1; i <= count; ++i) {
    xml += "<p name=\"P" + std::to_string(i) + "\" skin=\"" + std::to_string(i) + "\" speed=\"5\" type=\"Defender\"/>";
  }
  return xml;
}

std::string Colors(int count) {
  std::string xml;
  for (int i = 0; i < count; ++i) xml += R"(<c red="1" green="1" blue="1"/>)";
  return xml;
}

// Entry numbers in the messages count the keeper as 0. In the missing-attribute case P1 and P2 are
// applied, entry 3 fails, and the valid entry after it must stay unapplied, which tells stopping
// apart from skipping. Colour errors expect 0 applied even with five good players, since colours
// are checked before anyone is dressed.
INSTANTIATE_TEST_SUITE_P(
    Errors, CoreBadTeamFileTest,
    testing::Values(
        BadFileCase{"missing attribute",
                    std::string(kHeader) + Players(2) + R"(<p name="P3" skin="3" type="Defender"/>)" + Players(1) +
                        "</players></team>",
                    2, "player entry 3 lacks the attribute \"speed\""},
        BadFileCase{"too many entries", std::string(kHeader) + Players(6) + "</players></team>", 5,
                    "player entry 6 has no home field player"},
        BadFileCase{"nine colours",
                    R"(<?xml version="1.0"?><team><colors>)" + Colors(9) + "</colors><players>" + Players(5) +
                        "</players></team>",
                    0, "more than 8 colours"},
        // from_chars reads "nan" and "inf" as numbers; neither is a channel or a speed.
        BadFileCase{"colour not a number",
                    R"(<?xml version="1.0"?><team><colors><c red="200" green="30" blue="nan"/></colors><players>)" +
                        Players(5) + "</players></team>",
                    0, "colour 0 needs red, green and blue from 0 to 255"},
        BadFileCase{"colour channel above 255",
                    R"(<?xml version="1.0"?><team><colors><c red="256" green="30" blue="0"/></colors><players>)" +
                        Players(5) + "</players></team>",
                    0, "colour 0 needs red, green and blue from 0 to 255"},
        BadFileCase{"infinite speed",
                    std::string(kHeader) + Players(1) + R"(<p name="P2" skin="2" speed="inf" type="Defender"/>)" +
                        "</players></team>",
                    1, "player entry 2 has a speed that is not a number"},
        BadFileCase{"not XML", "<?xml version=\"1.0\"?>\n<team><colors></team>", 0, "missing or not valid XML"}));

TEST_F(CoreTeamsTest, TeamNameLeavingTheResourcesFolderIsRefused) {
  engine::Store::SetString(game::keys::Local, "../x");
  engine::Store::SetString(game::keys::Visit, "/etc/passwd");
  Load();
  EXPECT_EQ(match.home[0]->Name, "");
  EXPECT_EQ(match.away[0]->Name, "");
  const std::string log = engine::Log::Captured();
  EXPECT_NE(log.find("Team file Teams/../x: "), std::string::npos) << log;
  // The stored name is appended to "Teams/" unchanged, hence the double slash.
  EXPECT_NE(log.find("Team file Teams//etc/passwd: "), std::string::npos) << log;
  // With neither side dressed, the match must still reach play.
  Step(10);
  EXPECT_EQ(match.core->state, game::CoreGame::InGameState::PLAYING);
}

}  // namespace
