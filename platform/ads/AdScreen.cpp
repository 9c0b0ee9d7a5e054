#include "platform/ads/AdScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"
#include "engine/ui/GUIStyle.h"
#include "engine/ui/UiDrawList.h"
#include "platform/safe_area/SafeArea.h"

namespace platform {
namespace {

using engine::Color;
using engine::Rect;
using engine::UiLayer;

AdScreen* g_live = nullptr;

constexpr UiLayer kLayer = UiLayer::Advert;
constexpr Color kBackdrop{0.02f, 0.03f, 0.06f, 0.9f};
constexpr Color kFrame{0.95f, 0.95f, 1, 1};
constexpr Color kControl{0.05f, 0.05f, 0.08f, 0.8f};
constexpr Color kAccent{1, 0.78f, 0.2f, 1};
constexpr float kCardAspect = 16.0f / 9.0f;

// The reference screen the controls are sized for: 720 pixels high.
float Scale() { return static_cast<float>(engine::Screen::height) / 720.0f; }
float ScreenW() { return static_cast<float>(engine::Screen::width); }
float ScreenH() { return static_cast<float>(engine::Screen::height); }

// Where a card of the given share of the screen's height sits, centred.
Rect Card(float heightShare) {
  float h = ScreenH() * heightShare, w = h * kCardAspect;
  if (w > ScreenW() * 0.94f) {
    w = ScreenW() * 0.94f;
    h = w / kCardAspect;
  }
  return {(ScreenW() - w) * 0.5f, (ScreenH() - h) * 0.5f, w, h};
}

Rect FullScreenVideo() { return Card(1.0f); }

const engine::Texture* Art(const Promotion& promotion, const char* kind) {
  const std::shared_ptr<engine::Texture> texture = engine::LoadTexture(std::string(promotion.image) + kind);
  return texture.get();
}

// An ad network's views lie over the game as a phone's native views do: they draw straight into
// the draw list, never through the game's immediate-mode GUI, whose tint (GUI::color) the game may
// leave set; a match's stamina bars leave it green.
void Picture(const Rect& rect, const engine::Texture* texture, Color fallback) {
  if (texture) {
    engine::UiDrawList::AddTexture(kLayer, rect, texture->glTextureId(), texture->bottomRowFirst(), Color::White());
  } else {
    engine::UiDrawList::AddFill(kLayer, rect, fallback);
  }
}

void Text(const Rect& rect, const std::string& text, float size, engine::TextAnchor alignment,
          Color color = Color::White(), bool bold = true) {
  engine::GUIStyle style;
  style.fontSize = size;
  style.bold = bold;
  style.alignment = alignment;
  engine::UiDrawList::AddText(kLayer, rect, text, style, color);
}

// A filled box in the style's background with the caption centred in its text colour.
void Box(const Rect& rect, const std::string& caption, const engine::GUIStyle& style) {
  engine::UiDrawList::AddFill(kLayer, rect, style.background, style.cornerRadius);
  engine::GUIStyle centred = style;
  centred.alignment = engine::TextAnchor::MiddleCenter;
  engine::UiDrawList::AddText(kLayer, rect, caption, centred, style.textColor);
}

void ControlBox(const Rect& rect, const std::string& caption, Color background = kControl) {
  engine::GUIStyle style;
  style.fontSize = rect.height * 0.5f;
  style.bold = true;
  style.background = background;
  style.cornerRadius = rect.height * 0.5f;
  Box(rect, caption, style);
  engine::UiDrawList::AddOutline(kLayer, rect, {1, 1, 1, 0.85f}, rect.height * 0.5f, 2);
}

// The tag every advert carries in a corner: who serves it.
void AdTag(const Rect& card, const std::string& network) {
  const float s = Scale();
  const Rect tag{card.x + 10 * s, card.yMax() - 38 * s, 150 * s, 28 * s};
  engine::GUIStyle style;
  style.fontSize = 18 * s;
  style.bold = true;
  style.background = {0, 0, 0, 0.6f};
  style.cornerRadius = 6 * s;
  Box(tag, "AD  " + network, style);
}

// The card's lower band: the promotion's name and line, and its call to act.
void PromotionBand(const Rect& card, const Promotion& promotion, const char* action) {
  const float s = Scale();
  const Rect band{card.x, card.yMax() - card.height * 0.3f, card.width, card.height * 0.3f};
  engine::UiDrawList::AddFill(kLayer, band, {0.03f, 0.04f, 0.08f, 0.78f});
  Text({band.x + 24 * s, band.y + 8 * s, band.width * 0.62f, band.height * 0.5f}, promotion.title, 44 * s,
       engine::TextAnchor::MiddleLeft, kAccent);
  Text({band.x + 24 * s, band.y + band.height * 0.48f, band.width * 0.62f, band.height * 0.4f}, promotion.tagline,
       24 * s, engine::TextAnchor::UpperLeft, Color::White(), false);
  const Rect button{band.xMax() - 250 * s, band.y + (band.height - 64 * s) * 0.5f, 220 * s, 64 * s};
  ControlBox(button, action, {0.16f, 0.66f, 0.33f, 1});
}

}  // namespace

const std::vector<Promotion>& Promotions() {
  static const std::vector<Promotion> promotions = {
      {"PEBBLE POP", "Match three pebbles, clear the bay. 400 calm levels.", "Textures/Ads/pebble_pop",
       "https://promo.brenvolt.example/pebble-pop"},
      {"SKYLINE SPRINT", "Run the rooftops of a city that never sleeps.", "Textures/Ads/skyline_sprint",
       "https://promo.brenvolt.example/skyline-sprint"},
      {"ORCHARD TYCOON", "Plant, pick and sell: grow the biggest orchard.", "Textures/Ads/orchard_tycoon",
       "https://promo.brenvolt.example/orchard-tycoon"},
      {"COMET CHESS", "Quick chess puzzles among the stars, one a day.", "Textures/Ads/comet_chess",
       "https://promo.brenvolt.example/comet-chess"},
  };
  return promotions;
}

engine::Rect BannerArea() {
  const Rect safe = SafeAreaProvider::Get().SafeArea();  // bottom-left origin
  return {safe.x, ScreenH() - safe.yMax(), safe.width, safe.height};
}

AdScreen::AdScreen(uint64_t seed, bool closesByItself, AdSettings settings)
    : random_(seed), closesByItself_(closesByItself), settings_(std::move(settings)) {
  g_live = this;
}

AdScreen::~AdScreen() {
  if (g_live == this) g_live = nullptr;
  if (current_) engine::AudioListener::SetMuted(false);
}

AdScreen* AdScreen::Current() { return g_live; }

void AdScreen::Post(double delay, std::function<void()> fn) {
  pending_.push_back({engine::Time::unscaledTime + std::max(0.0, delay), std::move(fn)});
}

void AdScreen::PrepareCard(int promotion) {
  if (!engine::Texture::gpuAvailable) return;
  const Promotion& p = Promotions()[static_cast<size_t>(promotion) % Promotions().size()];
  if (const engine::Texture* card = Art(p, "_card")) card->glTextureId();
}

bool AdScreen::Show(FullScreenAd ad) {
  if (current_) return false;
  current_ = std::make_unique<FullScreenAd>(std::move(ad));
  shownAt_ = engine::Time::unscaledTime;
  rewarded_ = false;
  engine::AudioListener::SetMuted(true);
  return true;
}

double AdScreen::shownSeconds() const { return current_ ? engine::Time::unscaledTime - shownAt_ : 0; }

int AdScreen::AddBanner(BannerStrip strip) {
  banners_.push_back({nextHandle_, std::move(strip)});
  return nextHandle_++;
}

void AdScreen::RemoveBanner(int handle) {
  std::erase_if(banners_, [&](const Banner& b) { return b.handle == handle; });
}

std::vector<BannerStrip> AdScreen::banners() const {
  std::vector<BannerStrip> strips;
  for (const Banner& b : banners_) strips.push_back(b.strip);
  return strips;
}

void AdScreen::AddAppStateListener(std::function<void(bool)> listener) {
  appStateListeners_.push_back(std::move(listener));
}

bool AdScreen::VideoOver() const { return shownSeconds() >= FullScreenAd::kVideoSeconds - 1e-9; }

bool AdScreen::MayClose() const {
  if (!current_) return false;
  switch (current_->format) {
    case AdFormat::Rewarded: return rewarded_;
    case AdFormat::AppOpen: return true;
    default: return shownSeconds() >= FullScreenAd::kCloseControlSeconds - 1e-9;
  }
}

Rect AdScreen::CloseRect() const {
  if (!MayClose()) return {};
  const float s = Scale(), size = 64 * s;
  if (current_->format == AdFormat::AppOpen) {
    const Rect card = Card(0.72f);
    return {card.xMax() - 380 * s, card.yMax() + 14 * s, 380 * s, size};
  }
  const Rect card = current_->format == AdFormat::Rewarded ? FullScreenVideo() : Card(0.8f);
  return {card.xMax() - size - 12 * s, card.y + 12 * s, size, size};
}

Rect AdScreen::SkipRect() const {
  if (!current_ || current_->format != AdFormat::Rewarded || rewarded_) return {};
  const float s = Scale();
  const Rect video = FullScreenVideo();
  return {video.xMax() - 180 * s, video.y + 14 * s, 166 * s, 60 * s};
}

void AdScreen::PressClose() {
  if (!MayClose()) return;
  Close(current_->format == AdFormat::Rewarded ? AdOutcome::Completed : AdOutcome::Closed);
}

void AdScreen::PressSkip() {
  if (SkipRect().width <= 0) return;
  Close(AdOutcome::Skipped);
}

void AdScreen::Close(AdOutcome outcome) {
  std::unique_ptr<FullScreenAd> ad = std::move(current_);
  engine::AudioListener::SetMuted(false);
  if (engine::InputSystem* input = engine::InputSystem::Current()) input->SetCaptured(false);
  if (ad->onClosed) ad->onClosed(outcome);
}

void AdScreen::RunDue() {
  // A callback may post more; those wait for a later frame.
  const double now = engine::Time::unscaledTime + 1e-9;
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& p : due) p.fn();
}

void AdScreen::Advance() {
  if (!current_) return;
  if (current_->format == AdFormat::Rewarded && !rewarded_ && VideoOver()) {
    rewarded_ = true;
    if (current_->onRewarded) current_->onRewarded();
  }
  if (closesByItself_ && current_ && MayClose()) PressClose();
}

// Each step of frame logic, before Update: callbacks and closes keep to the game's 60 steps a
// second whatever the display's rate, so a seed's adverts come at the same moments at 30 or 120 Hz.
void AdScreen::SampleInput() {
  RunDue();
  Advance();
  engine::InputSystem* input = engine::InputSystem::Current();
  if (!input) return;
  input->SetCaptured(showing());
  if (!showing()) return;
  for (const engine::Pointer& p : input->rawPointers()) {
    if (!p.pressedThisFrame) continue;
    const engine::Vector2 at{p.position.x, ScreenH() - p.position.y};
    if (CloseRect().Contains(at)) {
      PressClose();
    } else if (SkipRect().Contains(at)) {
      PressSkip();
    }
    if (!showing()) return;
  }
}

void AdScreen::ApplicationPaused(bool paused) {
  // Heard on the main thread at the next frame, as a phone's app-state notifier calls back.
  for (const auto& listener : appStateListeners_) Post(0, [listener, paused] { listener(!paused); });
}

void AdScreen::BeginGUI() {
  if (!engine::Engine::ComputesUnseen()) return;
  for (const Banner& b : banners_) DrawBanner(b.strip);
  if (current_) DrawFullScreen();
}

void AdScreen::DrawBanner(const BannerStrip& strip) const {
  const Promotion& promotion = Promotions()[static_cast<size_t>(strip.promotion) % Promotions().size()];
  const Rect& r = strip.rect;
  const bool box = strip.format == AdFormat::BigBanner;
  Picture(r, Art(promotion, box ? "_box" : "_strip"), {0.2f, 0.3f, 0.5f, 1});
  engine::UiDrawList::AddOutline(kLayer, r, kFrame, 0, 2);
  const float text = std::min(r.height * (box ? 0.14f : 0.42f), 30.0f * Scale());
  const Rect caption = box ? Rect{r.x + 8, r.yMax() - text * 2.6f, r.width - 16, text * 1.3f}
                           : Rect{r.x + r.width * 0.3f, r.y, r.width * 0.5f, r.height};
  Text(caption, promotion.title, text, engine::TextAnchor::MiddleLeft, kAccent);
  engine::GUIStyle tag;
  tag.fontSize = std::max(10.0f, text * 0.5f);
  tag.bold = true;
  tag.background = {0, 0, 0, 0.65f};
  tag.cornerRadius = 3;
  Box({r.x + 2, r.y + 2, tag.fontSize * 2.2f, tag.fontSize * 1.3f}, "AD", tag);
}

void AdScreen::DrawFullScreen() const {
  const FullScreenAd& ad = *current_;
  const Promotion& promotion = Promotions()[static_cast<size_t>(ad.promotion) % Promotions().size()];
  const float s = Scale();
  const double up = shownSeconds();
  engine::UiDrawList::AddFill(kLayer, {0, 0, ScreenW(), ScreenH()}, ad.format == AdFormat::Rewarded ? Color::Black() : kBackdrop);
  if (ad.format == AdFormat::Rewarded) {
    const Rect video = FullScreenVideo();
    // The "video": the art slowly zooms in as the seconds run.
    const float grow = static_cast<float>(std::min(up, FullScreenAd::kVideoSeconds) * 0.02);
    const Rect frame{video.x - video.width * grow * 0.5f, video.y - video.height * grow * 0.5f, video.width * (1 + grow),
                     video.height * (1 + grow)};
    engine::UiDrawList::PushClip(kLayer, video);
    Picture(frame, Art(promotion, "_card"), {0.2f, 0.3f, 0.5f, 1});
    engine::UiDrawList::PopClip(kLayer);
    PromotionBand(video, promotion, "GET IT FREE");
    const float share = static_cast<float>(std::min(1.0, up / FullScreenAd::kVideoSeconds));
    engine::UiDrawList::AddFill(kLayer, {video.x, video.yMax() - 8 * s, video.width * share, 8 * s}, kAccent);
    const int left = static_cast<int>(std::ceil(FullScreenAd::kVideoSeconds - up - 1e-9));
    const std::string status = rewarded_ ? "REWARD EARNED" : "REWARD IN " + std::to_string(std::max(left, 0)) + " S";
    ControlBox({video.x + 14 * s, video.y + 14 * s, 300 * s, 60 * s}, status);
    if (!rewarded_) ControlBox(SkipRect(), "SKIP");
    AdTag({video.x, video.y, video.width, video.height - video.height * 0.3f}, ad.network);
  } else if (ad.format == AdFormat::AppOpen) {
    const Rect card = Card(0.72f);
    Text({card.x, card.y - 70 * s, card.width, 60 * s}, "WELCOME BACK", 40 * s, engine::TextAnchor::MiddleLeft);
    Picture(card, Art(promotion, "_card"), {0.2f, 0.3f, 0.5f, 1});
    engine::UiDrawList::AddOutline(kLayer, card, kFrame, 0, 3 * s);
    PromotionBand(card, promotion, "INSTALL");
    AdTag({card.x, card.y, card.width, card.height * 0.7f}, ad.network);
  } else {
    const Rect card = Card(0.8f);
    Picture(card, Art(promotion, "_card"), {0.2f, 0.3f, 0.5f, 1});
    engine::UiDrawList::AddOutline(kLayer, card, kFrame, 0, 3 * s);
    PromotionBand(card, promotion, "INSTALL");
    AdTag({card.x, card.y, card.width, card.height * 0.7f}, ad.network);
    if (!MayClose()) {
      const int left = static_cast<int>(std::ceil(FullScreenAd::kCloseControlSeconds - up - 1e-9));
      ControlBox({card.xMax() - 76 * s, card.y + 12 * s, 64 * s, 64 * s}, std::to_string(std::max(left, 1)));
    }
  }
  if (MayClose()) ControlBox(CloseRect(), ad.format == AdFormat::AppOpen ? "CONTINUE TO APP >" : "X");
}

}  // namespace platform
