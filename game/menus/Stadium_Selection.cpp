/*
 * Lets the player buy and choose stadiums, and carries a choice through to the match scene.
 * Ownership, coins and the chosen stadium live in the store, and enabling the panel redraws the
 * locks from it. A choice sets off a chain of delayed calls: Next_Button_Pressed swaps the panel
 * for the loading screen, then Load_Next_Scene loads the match once no advert is showing. The
 * per-stadium lists share one index, so their lengths must agree.
 */
#include "game/menus/Stadium_Selection.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "game/shared/Counts.h"
#include "game/shared/MenuInterstitial.h"
#include "game/shared/Names.h"
#include "game/shared/SceneObjects.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/interactivesound.h"

namespace game {
namespace {

std::string StadiumKey(int stadium_no) { return keys::Composed(keys::StadiumPrefix, stadium_no); }

}  // namespace

Stadium_Selection::Stadium_Selection() {
  DefineOperation("Next_Button_Pressed", [this] { Next_Button_Pressed(); });
  DefineOperation("Load_Next_Scene", [this] { Load_Next_Scene(); });
  DefineOperation("Close_InSufficient_Coins_Panel", [this] { Close_InSufficient_Coins_Panel(); });
  DefineOperation("Back_Button_Pressed", [this] { Back_Button_Pressed(); });
  DefineOperation("adson", [this] { adson(); });
}

bool Stadium_Selection::Owned(int stadium_no) { return engine::Store::GetInt(StadiumKey(stadium_no)) == 1; }

void Stadium_Selection::Start() {
  const size_t count = Level_Buttons.size();
  const bool lists = Locked_Imgs.size() == count && Glow_Imgs.size() == count && Stadium_Prices.size() == count;
  // The length check is passed as a pointer, this or null, so that mismatched lists are reported
  // in the same way as a missing reference.
  Require("Stadium_Selection", {{"InSufficient_Coins_Panel", InSufficient_Coins_Panel},
                                {"Previous_Panel", Previous_Panel},
                                {"Loading_Screen", Loading_Screen},
                                {"a lock, a glow and a price per stadium button", lists ? this : nullptr}});
}

void Stadium_Selection::OnEnable() {
  // Must come before the locks are drawn, or the free stadium would appear locked the first time
  // the panel opens.
  engine::Store::SetInt(StadiumKey(kFreeStadium), 1);
  SetActiveIfSet(Next_Button, false);
  for (size_t i = 0; i < Locked_Imgs.size(); ++i) SetActiveIfSet(Locked_Imgs[i], !Owned(static_cast<int>(i)));
  for (engine::GameObject* glow : Glow_Imgs) SetActiveIfSet(glow, false);
}

bool Stadium_Selection::ValidStadium(int stadium_no) const {
  if (stadium_no >= 0 && stadium_no < static_cast<int>(Level_Buttons.size())) return true;
  engine::Log::Warning("stadium panel: no stadium ", stadium_no);
  return false;
}

void Stadium_Selection::Select_stadium(int stadium_no) {
  interactivesound::ClickIfPresent();
  if (!ValidStadium(stadium_no)) return;
  engine::Store::SetInt(keys::Selected_Stadium, stadium_no);
  for (engine::GameObject* glow : Glow_Imgs) SetActiveIfSet(glow, false);
  // ValidStadium tests the number against Level_Buttons alone; this index relies on Glow_Imgs
  // having the same length.
  SetActiveIfSet(Glow_Imgs[stadium_no], true);
  // Without an advert the match is asked for 5.5 s of game time after the choice: 1.5 s here and 4
  // s behind the loading screen.
  Invoke("Next_Button_Pressed", kChoiceSeconds);
  adson();
}

void Stadium_Selection::Buy_Stadium(int buy_no) {
  interactivesound::ClickIfPresent();
  if (!ValidStadium(buy_no)) return;
  const int price = Stadium_Prices[buy_no];
  // Exactly the price is enough: 500 coins buy a stadium priced 500 and leave 0. A refusal returns
  // before anything is stored.
  if (ReadCount(keys::Total_Coins) < price) {
    SetActiveIfSet(InSufficient_Coins_Panel, true);
    engine::Log::Info("NOT ENOUGH COINS");
    return;
  }
  SetActiveIfSet(Locked_Imgs[buy_no], false);
  // The stadium and its price are saved together: never a stadium for free, nor coins for nothing.
  engine::Store::Transaction purchase;
  engine::Store::SetInt(StadiumKey(buy_no), 1);
  AddToCount(keys::Total_Coins, -price);
}

void Stadium_Selection::Next_Button_Pressed() {
  SetActiveIfSet(Loading_Screen, true);
  gameObject().SetActive(false);
  // Delayed calls keep counting while the panel is hidden, so the load still comes.
  Invoke("Load_Next_Scene", kLoadingSeconds);
}

void Stadium_Selection::Load_Next_Scene() {
  // Play must not start beneath an advert the player has not closed yet: the match waits for it.
  if (MenuInterstitial::Showing()) {
    // Schedules itself again every 0.1 s until the advert is gone, so the loading screen stays up
    // for as long as that takes.
    Invoke("Load_Next_Scene", kAdvertCheckSeconds);
    return;
  }
  engine::Engine::Get().sceneManager().LoadScene(names::kFootballMatchScene);
}

void Stadium_Selection::Close_InSufficient_Coins_Panel() {
  interactivesound::ClickIfPresent();
  SetActiveIfSet(InSufficient_Coins_Panel, false);
}

void Stadium_Selection::Back_Button_Pressed() {
  interactivesound::ClickIfPresent();
  gameObject().SetActive(false);
  SetActiveIfSet(Previous_Panel, true);
}

void Stadium_Selection::adson() { MenuInterstitial::ShowIfPresent(); }

}  // namespace game
