// The career ramps: its levels play Easy, then Medium, then Hard, whatever the settings say; a
// quick match plays the difficulty chosen in the settings.
#include <gtest/gtest.h>

#include "engine/store/Store.h"
#include "game/match/CoreGame.h"
#include "game/shared/Names.h"
#include "game/shared/PlayerChoice.h"
#include "game/shared/StoreKeys.h"
#include "tests/game/MenuFixture.h"

namespace {

using Difficulty = game::CoreGame::LevelOfDifficulty;

// One row of the table: the level selected before the match, the difficulty stored in the
// settings, and the difficulty the match must then play.
struct LevelCase {
  int level;  // 0: a quick match
  const char* chosen;
  Difficulty played;
};

class CareerLevels : public game_test::MenuTest, public testing::WithParamInterface<LevelCase> {};

// Level and setting are both written before the scene loads; the difficulty is read after its
// first frame.
TEST_P(CareerLevels, PlayAtTheDifficultyOfTheLevel) {
  game::PlayerChoice::Selected_Level_No = GetParam().level;
  engine::Store::SetString(game::keys::LevelOfDifficulty, GetParam().chosen);
  Load(game::names::kFootballMatchScene);
  Step();
  EXPECT_EQ(game::CoreGame::Instance->difficulty, GetParam().played);
  EXPECT_EQ(engine::Store::GetString(game::keys::LevelOfDifficulty), GetParam().chosen);  // the setting stays
}

// The career rows cover both sides of each step, 3 and 4, then 7 and 8. Each stores a setting
// other than the expected difficulty, so a level that followed the setting would fail: level 3
// stores medium and must play EASY. The two quick rows must follow the setting.
INSTANTIATE_TEST_SUITE_P(Levels, CareerLevels,
                         testing::Values(LevelCase{1, game::keys::kHard, Difficulty::EASY},
                                         LevelCase{3, game::keys::kMedium, Difficulty::EASY},
                                         LevelCase{4, game::keys::kEasy, Difficulty::MEDIUM},
                                         LevelCase{7, game::keys::kHard, Difficulty::MEDIUM},
                                         LevelCase{8, game::keys::kEasy, Difficulty::HARD},
                                         LevelCase{10, game::keys::kMedium, Difficulty::HARD},
                                         LevelCase{0, game::keys::kHard, Difficulty::HARD},
                                         LevelCase{0, game::keys::kEasy, Difficulty::EASY}),
                         [](const auto& c) {
                           // GoogleTest needs unique names, and both quick rows have level 0, so
                           // the chosen setting is appended to tell them apart.
                           return (c.param.level ? "Level" + std::to_string(c.param.level) : std::string("Quick")) +
                                  c.param.chosen;
                         });

}  // namespace
