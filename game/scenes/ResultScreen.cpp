#include "game/scenes/ResultScreen.h"

#include "engine/input/InputSystem.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Adswithreward.h"
#include "game/ads/Interstitial.h"
#include "game/ads/RewardManager.h"
#include "game/ads/loadingads.h"
#include "game/match/CareerLevels.h"
#include "game/match/CoreGame.h"
#include "game/match/MatchRecorder.h"
#include "game/match_ui/FullTimeHUD.h"
#include "game/match_ui/HideOnEnable.h"
#include "game/match_ui/ResultStatsHUD.h"
#include "game/match_ui/RunOnEnable.h"
#include "game/menus/AudioPause.h"
#include "game/menus/FriendlyMatch.h"
#include "game/menus/buttonmanager1.h"
#include "game/scenes/AdsKit.h"
#include "game/scenes/MatchPieces.h"
#include "game/shared/CoinCountUp.h"
#include "game/shared/Names.h"
#include "game/shared/PlayerChoice.h"
#include "game/shared/Progress.h"
#include "game/shared/StoreKeys.h"
#include "game/shared/TeamNames.h"
#include "game/shared/UiKit.h"

namespace game::resultscreen {
namespace {

using engine::Color;
using engine::GameObject;
using uikit::Place;

constexpr Color kInsetColor{0.02f, 0.04f, 0.09f, 0.55f};
constexpr Color kDimText{0.75f, 0.8f, 0.9f, 1};
constexpr float kPanelWidth = 760;
constexpr float kButtonHeight = 86;

std::shared_ptr<engine::Texture> UiTexture(const std::string& name) {
  return engine::LoadTexture("Textures/UI/" + name);
}

// The row of both teams and the final score, y below the top of the panel; returns the score.
engine::Text& BuildScoreRow(GameObject& panel, float y) {
  const auto side = [&](const char* key, const char* fallback, float sign) {
    uikit::CreatePicture(panel, panel.name() + "." + key + "Shield", {{0.5f, 1}, {sign * 310, y}, {64, 64}},
                         TeamShield(key, fallback));
    uikit::CreateLabel(panel, panel.name() + "." + key + "Name", {{0.5f, 1}, {sign * 180, y}, {190, 56}},
                       TeamLabel(key, fallback), 28);
  };
  side(keys::Local, keys::kDefaultLocalTeam, -1);
  side(keys::Visit, keys::kDefaultVisitTeam, 1);
  return uikit::CreateLabel(panel, panel.name() + ".Score", {{0.5f, 1}, {0, y}, {140, 64}}, "", 52);
}

// Shots and possession, home on the left, away on the right.
void BuildFigures(GameObject& panel, ResultStatsHUD& stats) {
  GameObject& inset = uikit::CreatePanel(panel, panel.name() + ".Figures", {{0.5f, 1}, {0, -185}, {560, 112}}, kInsetColor, 18)
                          .gameObject();
  const auto row = [&](const std::string& figure, const std::string& caption, float y, engine::Text*& home,
                        engine::Text*& away) {
    const std::string name = panel.name() + "." + figure;
    uikit::CreateLabel(inset, name + " Caption", {{0.5f, 1}, {0, y}, {260, 48}}, caption, 24, kDimText);
    home = &uikit::CreateLabel(inset, name + " Home", {{0.5f, 1}, {-200, y}, {120, 48}}, "", 32);
    away = &uikit::CreateLabel(inset, name + " Away", {{0.5f, 1}, {200, y}, {120, 48}}, "", 32);
  };
  row("Shots", "SHOTS", -6, stats.homeShots, stats.awayShots);
  row("Possession", "POSSESSION", -58, stats.homePossession, stats.awayPossession);
}

// A result panel with its title; a match's panel also shows the teams, the score and the figures.
GameObject& BuildResultPanel(GameObject& canvas, const std::string& name, float height, const std::string& title,
                             Color titleColor, CoreGame& core, MatchRecorder* recorder) {
  GameObject& panel =
      uikit::CreatePanel(canvas, name, {{0.5f, 0.5f}, {0, 0}, {kPanelWidth, height}}, uikit::kPanelColor, 44)
          .gameObject();
  auto& heading = uikit::CreateLabel(panel, name + ".Title", {{0.5f, 1}, {0, -28}, {600, 80}}, title, 64, titleColor);
  panel.SetActive(false);
  if (!recorder) return panel;
  auto& stats = panel.AddComponent<ResultStatsHUD>();
  stats.title = &heading;
  stats.coreGame = &core;
  stats.recorder = recorder;
  stats.score = &BuildScoreRow(panel, -125);
  BuildFigures(panel, stats);
  return panel;
}

// A result button named after its panel and handler ("Win_Panel.Next_Button_Pressed").
// Bound to the match's result screen, or left for the training scene to bind (result is null).
void ResultButton(GameObject& panel, const std::string& handler, float x, float width, const std::string& caption,
                  Color color, buttonmanager1* result) {
  auto& button = uikit::CreateButton(panel, panel.name() + "." + handler, {{0.5f, 0}, {x, 36}, {width, kButtonHeight}},
                                     caption, color, result ? &result->gameObject() : nullptr, handler);
  if (result) result->Level_Win_Buttons.push_back(&button);
}

// A career win's advert bonus: paid as the panel shows, doubled once through a rewarded advert.
void BuildAdvertReward(GameObject& win) {
  GameObject& row = uikit::CreateGroup(win, "Adswithreward");
  auto& reward = row.AddComponent<Adswithreward>();
  uikit::CreateLabel(row, "AdBonusCaption", {{0.5f, 0}, {-190, 250}, {220, 50}}, "AD BONUS", 30, kDimText);
  reward.rewardText = &uikit::CreateLabel(row, "AdBonusCoins", {{0.5f, 0}, {-40, 250}, {120, 56}}, "", 44, uikit::kGold);
  auto& button = uikit::CreateButton(row, "Adswithreward.DoubleReward", {{0.5f, 0}, {170, 250}, {260, 60}},
                                     "DOUBLE IT: WATCH AD", uikit::kGreen);
  button.gameObject().GetComponentInChildren<engine::Text>(true)->fontSize = 22;
  reward.dbl_btn = &button;
  adskit::MakeRewardedOffer(button.gameObject(), adskit::CreateRewardedPlacement(win.transform().root().gameObject()),
                            RewardManager::kDoubleWin);
}

// The coins a win pays beside the balance they make, counted up as the win is paid; after Next the
// balance stays and the payment empties.
void BuildCoinRow(GameObject& win, CoreGame& core) {
  constexpr float kRowY = 170;
  core.Cash_Icon = &uikit::CreatePicture(win, "Cash_Icon", {{0.5f, 0}, {-200, kRowY}, {60, 60}}, UiTexture("coin"))
                        .gameObject();
  const auto coins = [&](const std::string& name, float x) {
    auto& text = uikit::CreateLabel(win, name, {{0.5f, 0}, {x, kRowY}, {200, 64}}, "", 50, uikit::kGold);
    text.alignment = engine::TextAnchor::MiddleLeft;
    return &text;
  };
  core.Level_Reward_Coin_Text = coins("Level_Reward_Coin_Text", -58);
  core.Total_Coin_Text = coins("Total_Coin_Text", 230);
  // A child of the balance, so that whatever hides the balance hides its caption too.
  uikit::CreateLabel(core.Total_Coin_Text->gameObject(), "Total_Coin_Caption", {{0, 0.5f}, {-126, 0}, {120, 40}},
                     "TOTAL", 26, kDimText)
      .alignment = engine::TextAnchor::MiddleRight;
  GameObject& counter = core.Level_Reward_Coin_Text->gameObject();
  auto& count = counter.AddComponent<CoinCountUp>();
  count.earnedText = core.Level_Reward_Coin_Text;
  count.totalText = core.Total_Coin_Text;
  count.tick = matchpieces::Sound("coin_tick");
  // A career win's panel brings an advert as it comes in: the coins climb once it has gone.
  count.covered = [] {
    const engine::InputSystem* input = engine::InputSystem::Current();
    const AdsManager* ads = AdsManager::Instance;
    return (input && input->captured()) || (ads && ads->AdsBreak && ads->AdsBreak->activeInHierarchy());
  };
  matchpieces::AddSound(counter, "");
  counter.AddComponent<AudioPause>().is_sound = true;
  core.rewardCountUp = &count;
}

void BuildWinPanel(GameObject& canvas, CoreGame& core, MatchRecorder* recorder, buttonmanager1* result) {
  // A career win's panel is taller by the row of its advert bonus. Only a win that moves the career
  // on earns it, as it earns the level's reward: a replayed level pays its win bonus alone.
  const bool advertBonus = result && progress::WinAdvances(career::LevelPlayed(), progress::Count(false));
  GameObject& win =
      BuildResultPanel(canvas, names::kWinPanelObject, advertBonus ? 630 : 560, "YOU WIN!", uikit::kGold, core, recorder);
  // Training wins show their stars along the panel's top edge.
  for (int i = 0; i < 3; ++i) {
    const float size = i == 1 ? 112.0f : 88.0f;
    auto& star = uikit::CreatePicture(win, "Star" + std::to_string(i + 1),
                                      {{0.5f, 1}, {(i - 1) * 110.0f, i == 1 ? 56.0f : 36.0f}, {size, size}},
                                      UiTexture("star"));
    star.gameObject().SetActive(false);
    core.Win_Stars.push_back(&star.gameObject());
  }
  BuildCoinRow(win, core);
  ResultButton(win, "Home_Button_Pressed", -250, 200, "HOME", uikit::kBlue, result);
  ResultButton(win, "Next_Button_Pressed", 250, 220, "NEXT", uikit::kGreen, result);
  if (result) {  // a friendly after a match; an exercise goes on to the next one
    win.AddComponent<FriendlyMatch>();
    auto& again = uikit::CreateButton(win, win.name() + ".Play_Again", {{0.5f, 0}, {0, 36}, {250, kButtonHeight}},
                                      "PLAY AGAIN", uikit::kBlue, &win, "OnClick");
    result->Level_Win_Buttons.push_back(&again);
  }
  if (advertBonus) BuildAdvertReward(win);
  core.completepanel = &win;
  // A won match pays its bonus through the controller's win sequence as the panel shows.
  auto& starter = win.AddComponent<RunOnEnable>();
  starter.target = &core.gameObject();
  starter.operation = "wingame1";
}

// What a lost match means for the mode played, and what to try next time: most goals are shots
// lifted over the keeper, and a carrier who waits for the chaser loses the ball.
const char* LoseHint() {
  return PlayerChoice::IsQuickMatch() ? "A friendly: RETRY for a rematch, HOME for new teams"
                                      : "Win to move on. Try: pass early, hold SHOOT to lift it over the keeper";
}

void BuildLosePanel(GameObject& canvas, CoreGame& core, MatchRecorder* recorder, buttonmanager1* result) {
  GameObject& lose = BuildResultPanel(canvas, "Level_failed_Screen", 500, "YOU LOSE", uikit::kRed, core, recorder);
  uikit::CreateLabel(lose, names::kLoseHintObject, {{0.5f, 0}, {0, 140}, {720, 44}}, LoseHint(), 24, kDimText);
  ResultButton(lose, "Home_Button_Pressed", -150, 240, "HOME", uikit::kBlue, result);
  ResultButton(lose, "Restart_Button_Pressed", 150, 240, "RETRY", uikit::kGreen, result);
  // Added while the panel is off: the interstitial comes as the panel comes into view.
  lose.AddComponent<Interstitial>();
  core.Level_failed_Screen = &lose;
}

// "FULL TIME" over both teams and the score, shown from the whistle until a result panel is in.
void BuildFullTimeBanner(GameObject& canvas, CoreGame& core) {
  const std::string name = "FullTime_Banner";
  GameObject& banner =
      uikit::CreatePanel(canvas, name, {{0.5f, 0.5f}, {0, 0}, {kPanelWidth, 230}}, uikit::kPanelColor, 44).gameObject();
  uikit::CreateLabel(banner, name + ".Title", {{0.5f, 1}, {0, -28}, {600, 80}}, "FULL TIME", 64, uikit::kGold);
  engine::Text& score = BuildScoreRow(banner, -135);
  banner.SetActive(false);
  // On the canvas, which stays on: the banner is off until the whistle.
  auto& hud = canvas.AddComponent<FullTimeHUD>();
  hud.coreGame = &core;
  hud.banner = &banner;
  hud.scoreText = &score;
}

}  // namespace

// Rising by 50 to level 5, then by 100, and 1000 for the last level.
const std::vector<int> kLevelRewardCoins = {0, 100, 150, 200, 250, 300, 400, 500, 600, 800, 1000};

std::string TeamLabel(const char* key, const char* fallback) {
  return uikit::Capitals(teams::DisplayName(engine::Store::GetString(key, fallback)));
}

std::shared_ptr<engine::Texture> TeamShield(const char* key, const char* fallback) {
  return engine::LoadTexture("Textures/Shields/" + engine::Store::GetString(key, fallback));
}

GameObject& BuildLoadingScreen(engine::Scene& scene) {
  constexpr int kAboveEverything = 100;
  GameObject& canvas = uikit::CreateCanvas(scene, "LoadingCanvas", kAboveEverything);
  GameObject& screen = uikit::CreateGroup(canvas, "Loading_Screen");
  auto& fill = uikit::CreatePanel(screen, "LoadingFill", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, {0.04f, 0.06f, 0.12f, 1}, 0);
  fill.shadow = false;
  uikit::CreateLabel(screen, "LoadingText", {{0.5f, 0.5f}, {0, 0}, {600, 80}}, "LOADING...", 48);
  // The loading screen's advert: one of the maker's own promotions, for as long as it loads.
  auto& advert = uikit::CreatePicture(screen, "loadingads", {{1, 0}, {-40, 40}, {300, 250}},
                                      engine::LoadTexture("Textures/Ads/orchard_tycoon_box"));
  uikit::CreateLabel(advert.gameObject(), "loadingads.Caption", {{0.5f, 0}, {0, 12}, {280, 40}}, "ORCHARD TYCOON", 26,
                     uikit::kGold);
  advert.gameObject().AddComponent<loadingads>();
  screen.SetActive(false);
  return screen;
}

void Build(GameObject& canvas, CoreGame& core, MatchRecorder& recorder, GameObject& loadingScreen) {
  core.Level_Reward_Coins = kLevelRewardCoins;
  // The training scene brings the training half of the result screen and binds the buttons to it;
  // an exercise's panels show nothing of a match.
  buttonmanager1* result = nullptr;
  MatchRecorder* figures = nullptr;
  if (!PlayerChoice::is_Training_Mode) {
    result = &canvas.scene().CreateGameObject("ResultScreen").AddComponent<buttonmanager1>();
    result->Loading_Screen = &loadingScreen;
    figures = &recorder;
  }
  BuildWinPanel(canvas, core, figures, result);
  BuildLosePanel(canvas, core, figures, result);
  for (GameObject* panel : {core.completepanel, core.Level_failed_Screen}) {
    panel->AddComponent<HideOnEnable>().targets = {core.gameplay};
  }
  if (PlayerChoice::is_Training_Mode) return;
  // A match's panels switch on at the whistle but come into view only when the controller scales
  // them in: until then the full-time banner has the screen.
  for (GameObject* panel : {core.completepanel, core.Level_failed_Screen}) {
    panel->transform().SetLocalScale(engine::Vector3(0));
  }
  BuildFullTimeBanner(canvas, core);
}

}  // namespace game::resultscreen
