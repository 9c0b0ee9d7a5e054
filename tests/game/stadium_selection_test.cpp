// The stadium panel: ownership on a fresh store, buying at exactly the balance and one coin
// short, the locks that keep a stadium from being chosen before it is owned and from being
// bought twice, and the match that follows in the chosen stadium.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/MenuFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "game/menus/Stadium_Selection.h"
#include "game/scenes/models/StadiumModel.h"
#include "game/shared/Stadiums.h"

namespace {

using engine::Store;

class StadiumPanel : public game_test::MenuTest {
 protected:
  void Open(int coins) {
    Store::SetInt("Total_Coins", coins);
    Load("SelectTeams");
    RunFor(2.2);
    ASSERT_TRUE(Tap("TeamSelection_Next_Button_Pressed"));
    ASSERT_TRUE(Shown("Stadium_Selection_Panel"));
  }
  static std::string Key(int n) { return "Stadium" + std::to_string(n); }
};

TEST_F(StadiumPanel, FreshStoreOwnsOnlyStadiumOne) {
  Open(0);
  EXPECT_EQ(Store::GetInt(Key(1)), 1);
  for (int i = 0; i < game::stadiums::kCount; ++i) {
    EXPECT_EQ(Shown("Stadium_Lock " + std::to_string(i)), i != 1) << "stadium " << i;
    EXPECT_EQ(Shown("Buy_Stadium " + std::to_string(i)), i != 1) << "stadium " << i;
    EXPECT_EQ(Store::HasKey(Key(i)), i == 1) << "stadium " << i;
  }
  EXPECT_EQ(game::stadiums::kOffers[1].price, 0);
  EXPECT_STREQ(game::stadiums::kOffers[1].look, "Day");
}

struct BuyCase {
  int stadium;
  int coinsAbovePrice;
};

class StadiumBuying : public StadiumPanel, public testing::WithParamInterface<BuyCase> {};

// A balance equal to the price buys and leaves nothing; one coin less refuses, stores nothing
// and says so until the panel is closed.
TEST_P(StadiumBuying, AtTheBalanceBuysAndOneCoinShortRefuses) {
  const BuyCase c = GetParam();
  const int price = game::stadiums::kOffers[c.stadium].price;
  const int balance = price + c.coinsAbovePrice;
  Open(balance);
  const std::string n = std::to_string(c.stadium);
  ASSERT_TRUE(Tap("Buy_Stadium " + n));
  const bool bought = c.coinsAbovePrice >= 0;
  EXPECT_EQ(Store::GetInt(Key(c.stadium)), bought ? 1 : 0);
  EXPECT_EQ(Store::HasKey(Key(c.stadium)), bought);
  EXPECT_EQ(Store::GetInt("Total_Coins"), bought ? balance - price : balance);
  EXPECT_EQ(Shown("Stadium_Lock " + n), !bought);
  EXPECT_EQ(Shown("InSufficient_Coins_Panel"), !bought);
  EXPECT_EQ(engine::Log::Captured().find("NOT ENOUGH COINS") != std::string::npos, !bought);
  EXPECT_FALSE(Store::HasKey("Selected_Stadium")) << "buying does not choose";
  if (bought) return;
  // The modal's veil takes every touch until it is closed.
  EXPECT_TRUE(Tap("Buy_Stadium " + n));
  EXPECT_EQ(Store::GetInt("Total_Coins"), balance);
  ASSERT_TRUE(Tap("Close_InSufficient_Coins_Panel"));
  EXPECT_FALSE(Shown("InSufficient_Coins_Panel"));
}

INSTANTIATE_TEST_SUITE_P(
    Prices, StadiumBuying,
    testing::Values(BuyCase{0, 0}, BuyCase{0, -1}, BuyCase{3, 0}, BuyCase{3, -1}, BuyCase{2, 250}),
    [](const testing::TestParamInfo<BuyCase>& buy) {
      const int d = buy.param.coinsAbovePrice;
      return "Stadium" + std::to_string(buy.param.stadium) + (d == 0 ? "AtPrice" : d < 0 ? "OneShort" : "Above");
    });

// A finger on a locked stadium meets its lock; once bought, the lock and its buy button are
// gone, so the same touch chooses the stadium instead of paying again; 5.5 s later the match
// is played in it.
TEST_F(StadiumPanel, LocksKeepUnownedFromBeingChosenAndOwnedFromBeingBought) {
  Open(5000);
  ui->Layout(scene());
  const auto buyAt = Component<engine::RectTransform>("Buy_Stadium 3").screenRect().center();
  ASSERT_TRUE(Tap("Select_stadium 3"));
  RunFor(2);
  EXPECT_FALSE(Store::HasKey("Selected_Stadium"));
  EXPECT_FALSE(Shown("Loading_Screen"));

  ASSERT_TRUE(Tap("Buy_Stadium 3"));
  EXPECT_EQ(Store::GetInt("Total_Coins"), 2000);
  EXPECT_FALSE(Shown("Buy_Stadium 3"));
  TapAt(buyAt);
  EXPECT_EQ(Store::GetInt("Total_Coins"), 2000);
  EXPECT_EQ(Store::GetInt("Selected_Stadium", -1), 3);
  EXPECT_TRUE(Shown("Stadium_Glow 3"));
  EXPECT_FALSE(Shown("Stadium_Glow 1"));

  RunFor(game::Stadium_Selection::kChoiceSeconds - 0.2);
  EXPECT_FALSE(Shown("Loading_Screen"));
  RunFor(0.3);
  EXPECT_TRUE(Shown("Loading_Screen"));
  EXPECT_FALSE(Shown("Stadium_Selection_Panel"));
  RunFor(game::Stadium_Selection::kLoadingSeconds - 0.2);
  EXPECT_EQ(scene().name(), "SelectTeams");
  RunFor(0.3);
  ASSERT_EQ(scene().name(), "Football_Match");
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->backgroundColor, game::FindStadiumLook("Snow")->sky);
}

// An interstitial left open over the loading screen holds the match back, whichever network
// shows it: play starts once the player has closed it, never beneath it.
class StadiumAdvertWait : public StadiumPanel, public testing::WithParamInterface<bool> {
 protected:
  bool secondary() const { return GetParam(); }
  void Open() {
    StadiumPanel::Open(0);
    if (secondary()) {
      zorva->CompleteInitialization();  // the primary has nothing loaded: the secondary stands in
    } else {
      orlim->interstitials.at(0)->Load();
    }
  }
  // The advert comes on screen (the secondary's show start is its network's to send).
  void ExpectShown() {
    if (!secondary()) {
      ASSERT_TRUE(orlim->interstitials.at(0)->shown);
      return;
    }
    ASSERT_EQ(zorva->shows.size(), 1u);
    const auto& show = zorva->shows.back();
    auto* listener = dynamic_cast<platform::zorva::ShowListener*>(show.listener);
    ASSERT_NE(listener, nullptr);
    listener->OnShowStart(show.placementId);
  }
  void CloseAdvert() {
    if (secondary()) {
      zorva->Complete(zorva->shows.back().placementId, platform::zorva::ShowCompletionState::COMPLETED);
    } else {
      orlim->interstitials.at(0)->Close();
    }
  }
};

TEST_P(StadiumAdvertWait, TheMatchWaitsForAnInterstitialLeftOpen) {
  Open();
  ASSERT_TRUE(Tap("Select_stadium 1"));
  RunFor(1.1);  // the advert break's second, then the advert
  ExpectShown();
  RunFor(game::Stadium_Selection::kChoiceSeconds + game::Stadium_Selection::kLoadingSeconds + 3);
  EXPECT_TRUE(Shown("Loading_Screen"));
  EXPECT_EQ(scene().name(), "SelectTeams");
  CloseAdvert();
  RunFor(0.2);
  EXPECT_EQ(scene().name(), "Football_Match");
}

INSTANTIATE_TEST_SUITE_P(Networks, StadiumAdvertWait, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& network) {
                           return network.param ? "Secondary" : "Primary";
                         });

struct LookCase {
  const char* stored;  ///< "" leaves the key absent; "i:N" an integer; anything else a text
  const char* look;
};

class SelectedStadiumLook : public game_test::MenuTest, public testing::WithParamInterface<LookCase> {};

// The match's stadium: the chosen one, and stadium 1's day look for a missing, unknown or
// wrong-kind value.
TEST_P(SelectedStadiumLook, TheMatchReadsTheChosenStadium) {
  const std::string stored = GetParam().stored;
  if (stored.rfind("i:", 0) == 0) Store::SetInt("Selected_Stadium", std::stoi(stored.substr(2)));
  if (!stored.empty() && stored.rfind("i:", 0) != 0) Store::SetString("Selected_Stadium", stored);
  EXPECT_STREQ(game::stadiums::SelectedLook(), GetParam().look);
}

INSTANTIATE_TEST_SUITE_P(Values, SelectedStadiumLook,
                         testing::Values(LookCase{"", "Day"}, LookCase{"i:0", "Sunset"}, LookCase{"i:1", "Day"},
                                         LookCase{"i:2", "Night"}, LookCase{"i:3", "Snow"}, LookCase{"i:4", "Day"},
                                         LookCase{"i:-1", "Day"}, LookCase{"Night", "Day"}));

}  // namespace
