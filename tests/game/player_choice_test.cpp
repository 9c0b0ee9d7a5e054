// The player's choice: the menus' names for it are the shared fields themselves, and the teams read
// as the team screen stored them or, before any choice, as the default teams.
#include <gtest/gtest.h>

#include "tests/game/MenuFixture.h"
#include "game/menus/MainMenu.h"
#include "game/shared/PlayerChoice.h"
#include "game/shared/StoreKeys.h"

namespace {

using game::PlayerChoice;

using PlayerChoiceTest = game_test::MenuTest;

TEST_F(PlayerChoiceTest, WhatTheMenusSetIsWhatEveryoneElseReads) {
  game::MainMenu::is_Training_Mode = true;
  game::MainMenu::Selected_Level_No = 4;
  EXPECT_TRUE(PlayerChoice::is_Training_Mode);
  EXPECT_TRUE(PlayerChoice::IsExercise(4));
  EXPECT_FALSE(PlayerChoice::IsExercise(3));
  game::MainMenu::is_Training_Mode = false;
  EXPECT_FALSE(PlayerChoice::IsExercise(4));
}

TEST_F(PlayerChoiceTest, TeamsAreTheStoredOnesOrTheDefaults) {
  EXPECT_EQ(PlayerChoice::HomeTeam(), game::keys::kDefaultLocalTeam);
  EXPECT_EQ(PlayerChoice::AwayTeam(), game::keys::kDefaultVisitTeam);
  engine::Store::SetString(game::keys::Local, "Brazil");
  engine::Store::SetString(game::keys::Visit, "Italy");
  EXPECT_EQ(PlayerChoice::HomeTeam(), "Brazil");
  EXPECT_EQ(PlayerChoice::AwayTeam(), "Italy");
}

}  // namespace
