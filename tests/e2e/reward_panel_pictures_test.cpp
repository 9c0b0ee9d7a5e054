// A career win's panel in a real window, before and after its advert bonus is doubled through a
// rewarded advert: 500 paid as the panel shows, 1000 shown and the double button spent after.
// Set BRENVOLT_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Game.h"
#include "game/ads/Adswithreward.h"
#include "game/ads/RewardManager.h"
#include "game/shared/Names.h"
#include "game/shared/PlayerChoice.h"
#include "platform/ads/Orlim.h"
#include "platform/ads/Zorva.h"
#include "tests/e2e/DrawOnDemand.h"
#include "tests/e2e/E2e.h"
#include "tests/e2e/Pictures.h"

namespace {

namespace fs = std::filesystem;

TEST(RewardPanelPictures, TheCareerWinsAdvertBonusDoublesOnce) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  fs::path folder = e2e::ShotsFolder("reward-panel");
  engine::Log::SetEnabled(false);
  engine::Resources::SetRoot(BRENVOLT_SOURCE_ASSETS);
  engine::Store::Open((e2e::TempFolder("reward-panel-store") / "store.db").string());
  platform::orlim::Network::Set(nullptr);
  platform::zorva::Network::Set(nullptr);
  {
    engine::Engine engine(engine::EngineOptions{1.0f / 60.0f, 3});
    e2e::DrawOnDemand* draw = e2e::AddWindowedSystems(engine, 1280, 720);
    ASSERT_TRUE(draw);
    game::RegisterScenes();
    game::PlayerChoice::Selected_Level_No = 1;  // a career level: a quick match's panel has no advert bonus
    ASSERT_TRUE(engine.Start(game::names::kFootballMatchScene));
    engine.RunFor(0.5);
    engine::GameObject* win = engine.scene().FindIncludingInactive(game::names::kWinPanelObject);
    ASSERT_TRUE(win);
    win->SetActive(true);
    engine.RunFor(0.2);
    ASSERT_TRUE(game::Adswithreward::Instance);
    game::Adswithreward& reward = *game::Adswithreward::Instance;
    EXPECT_EQ(reward.rewardText->text, "500");
    EXPECT_EQ(engine::Store::GetInt("Total_Coins"), 500);
    const fs::path before = folder / "reward_panel_before_double.png";
    draw->Photograph(before.string());
    engine.Step();

    // The double button chooses kind 1; the advert's reward pays it.
    EXPECT_TRUE(reward.dbl_btn->IsInteractable());
    game::RewardManager::Instance->_ID = game::RewardManager::kDoubleWin;
    game::RewardManager::Instance->OnEndRewardedAds();
    engine.Step();
    EXPECT_EQ(reward.rewardText->text, "1000");
    EXPECT_EQ(engine::Store::GetInt("Total_Coins"), 1000);
    EXPECT_FALSE(reward.dbl_btn->IsInteractable());
    const fs::path after = folder / "reward_panel_after_double.png";
    draw->Photograph(after.string());
    engine.Step();
    EXPECT_TRUE(e2e::LoadRgb(before.string()));
    EXPECT_TRUE(e2e::LoadRgb(after.string()));
  }
  game::PlayerChoice::Selected_Level_No = game::PlayerChoice::kQuickMatch;
  engine::Store::Close();
  engine::Log::SetEnabled(true);
}

}  // namespace
