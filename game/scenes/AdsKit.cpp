#include "game/scenes/AdsKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdBanners.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerBgManager.h"
#include "game/ads/IdSetter.h"
#include "game/ads/InhouseAds.h"
#include "game/ads/OrlimScript.h"
#include "game/ads/RewardManager.h"
#include "game/ads/RewaredAdsEvents.h"
#include "game/menus/MainMenu.h"
#include "game/scenes/MainMenuScene.h"
#include "game/scenes/MenuKit.h"
#include "game/shared/UiKit.h"
#include "platform/safe_area/SafeArea.h"

namespace game::adskit {
namespace {

using engine::GameObject;

// Over every screen of the game, under the ad networks' own views.
constexpr int kOverlayOrder = 500;

// A full-screen veil that holds the touches while an advert is on its way.
GameObject& Overlay(GameObject& canvas, const std::string& name, const std::string& title, const std::string& line) {
  GameObject& overlay = uikit::CreateGroup(canvas, name);
  auto& veil = overlay.AddComponent<engine::Image>();
  veil.color = {0.02f, 0.03f, 0.07f, 0.82f};
  veil.raycastTarget = true;
  uikit::CreateLabel(overlay, name + ".Title", {{0.5f, 0.5f}, {0, 40}, {1000, 90}}, title, 64, uikit::kGold);
  uikit::CreateLabel(overlay, name + ".Line", {{0.5f, 0.5f}, {0, -40}, {1000, 50}}, line, 30).bold = false;
  overlay.SetActive(false);
  return overlay;
}

}  // namespace

void EnsureAdsManager(engine::Scene& scene) {
  if (AdsManager::Instance) return;
  GameObject& canvas = uikit::CreateCanvas(scene, "AdsManager", kOverlayOrder);
  auto& manager = canvas.AddComponent<AdsManager>();
  manager.AdsBreak = &Overlay(canvas, "AdsBreak", "ADVERT", "The game carries on right after it.");
  manager.Adsreward = &Overlay(canvas, "Adsreward", "YOUR REWARD", "A short video is on its way.");
  manager.Adsfeature = &Overlay(canvas, "Adsfeature", "WELCOME BACK", "One moment before you play on.");
  auto& backgrounds = canvas.AddComponent<BannerBgManager>();
  backgrounds.ScreenSafeArea = &platform::SafeAreaProvider::Get();
  backgrounds.label_Widht = 28;  // "AD" in bold on one line
  manager.bannerBGScript = &backgrounds;
  manager.showBannerBackground = true;
  manager.HasSmartbanner = false;
  manager.smallBanneradPosition = platform::AdPosition::Top;
  manager.adeptiveBanneradPosition = platform::AdPosition::Top;
  manager.bigBanneradPosition = platform::AdPosition::BottomLeft;
  canvas.AddComponent<RewardManager>();
  scene.CreateGameObject("OrlimScript").AddComponent<OrlimScript>().testMode = true;
}

RewaredAdsEvents& CreateRewardedPlacement(GameObject& parent) {
  // One placement a screen: two would each pass on the same reward, paying it twice.
  if (auto* existing = parent.GetComponent<RewaredAdsEvents>()) return *existing;
  auto& placement = parent.AddComponent<RewaredAdsEvents>();
  placement.onRewardedAdsDisplayed.push_back([] {
    if (RewardManager::Instance) RewardManager::Instance->OnEndRewardedAds();
  });
  return placement;
}

void MakeRewardedOffer(GameObject& button, RewaredAdsEvents& placement, int kind) {
  button.AddComponent<IdSetter>().ID = kind;
  auto* control = button.GetComponent<engine::Button>();
  if (!control) return;
  control->onClick.AddBinding(button, "GetId");
  control->onClick.AddBinding(placement.gameObject(), "ShowRewaredAd");
}

}  // namespace game::adskit

namespace game {
namespace {

struct CrossPromotion {
  const char* name;
  const char* caption;
  const char* url;
  engine::Color color;
};

// The maker's other games (made up), each a button of the rotating corner.
constexpr CrossPromotion kCrossPromotions[] = {
    {"InhouseAds.PebblePop", "PEBBLE POP\nnew puzzle game", "https://promo.brenvolt.example/pebble-pop",
     {0.2f, 0.55f, 0.75f, 1}},
    {"InhouseAds.SkylineSprint", "SKYLINE SPRINT\nrun the rooftops", "https://promo.brenvolt.example/skyline-sprint",
     {0.7f, 0.3f, 0.55f, 1}},
    {"InhouseAds.OrchardTycoon", "ORCHARD TYCOON\ngrow your farm", "https://promo.brenvolt.example/orchard-tycoon",
     {0.3f, 0.6f, 0.25f, 1}},
};

// The corner lies under the menu's panels in the drawing order, as the menu's own buttons do, so
// that an open panel covers it and takes its touches.
void BuildCrossPromotion(engine::GameObject& canvas, const engine::GameObject* firstPanel, float topStrip) {
  engine::GameObject& corner = canvas.scene().CreateGameObject("InhouseAds", &canvas.transform());
  corner.AddComponent<engine::RectTransform>().Stretch();
  if (firstPanel) corner.transform().SetSiblingIndex(firstPanel->transform().GetSiblingIndex());
  auto& rotation = corner.AddComponent<InhouseAds>();
  for (const CrossPromotion& promotion : kCrossPromotions) {
    auto& button = uikit::CreateButton(corner, promotion.name, {{0.5f, 1}, {-20, -topStrip - 4}, {280, 62}},
                                       promotion.caption, promotion.color);
    button.gameObject().GetComponentInChildren<engine::Text>()->fontSize = 20;
    const std::string url = promotion.url;
    button.onClick.AddListener([&rotation, url] { rotation.Url(url); });
    button.gameObject().SetActive(false);
    rotation.AdsButtons.push_back(&button.gameObject());
  }
}

// Finishing training by watching an advert: on the warning panel, beside its way back.
void BuildSkipTrainingOffer(MainMenu& menu, RewaredAdsEvents& placement) {
  if (!menu.Warning_Panel) return;
  engine::GameObject* dialog = menu.Warning_Panel->scene().FindIncludingInactive("Warning_Panel Dialog");
  if (!dialog) return;
  // Level with the panel's BACK, clear of the dialog's rounded corner.
  auto& skip = uikit::CreateButton(*dialog, "Warning_Panel.SkipTraining",
                                   {{1, 0}, {-40, 30}, {270, menukit::kSmallButtonHeight}}, "SKIP: WATCH AN AD", uikit::kGold);
  skip.gameObject().GetComponentInChildren<engine::Text>(true)->fontSize = 22;
  adskit::MakeRewardedOffer(skip.gameObject(), placement, RewardManager::kTrainingCompleted);
}

}  // namespace

void AddAdsToMainMenu() {
  SetMainMenuExtension("Ads", [](const MainMenuParts& parts) {
    parts.canvas.AddComponent<MenuTopBanner>();
    BuildCrossPromotion(parts.canvas, parts.menu.Warning_Panel, parts.topStrip);
    BuildSkipTrainingOffer(parts.menu, adskit::CreateRewardedPlacement(parts.canvas));
  });
}

}  // namespace game
