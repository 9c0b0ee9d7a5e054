/*
 * Runs the ad network behind one replaceable process-wide instance, either simulated on the
 * AdScreen or recorded for tests. The simulated one settles most of an answer when the request is
 * made, posts it to the screen with a random delay and tells the listener when it runs. Listeners
 * are kept as raw pointers, so each registers its address in a shared set while it lives and is
 * looked up there before a call. A full-screen advert needs a completed Initialize, then a filled
 * Load, then Show, which uses that load up.
 */
#include "platform/ads/Zorva.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "platform/ads/AdScreen.h"
#include "platform/reachability/Reachability.h"

namespace platform::zorva {
namespace {

std::set<const Listener*>& LiveListeners() {
  static std::set<const Listener*> live;
  return live;
}

std::shared_ptr<Network>& Current() {
  static std::shared_ptr<Network> network = std::make_shared<RecordingNetwork>();
  return network;
}

// A listener as handed in, and the base by which its life is checked (taken while it lives).
template <class L>
struct Held {
  L* listener = nullptr;
  const Listener* base = nullptr;
  // Listener is a virtual base, so this conversion reads the object itself and must happen while
  // it lives; get() later compares just the stored address. Null converts to null.
  explicit Held(L* l) : listener(l), base(l) {}
  L* get() const { return listener && Listener::Alive(base) ? listener : nullptr; }
};

// With density 2 and an area of 1080 by 1920 at the origin, the strip is 640 by 100, and
// BOTTOM_CENTER gives x = (1080 - 640) * 0.5 = 220 and y = 1920 - 100 = 1820.
engine::Rect StripRect(BannerPosition position) {
  const float w = 320 * engine::Screen::density, h = 50 * engine::Screen::density;
  const engine::Rect area = BannerArea();
  const float left = area.x, middle = area.x + (area.width - w) * 0.5f, right = area.xMax() - w;
  const float top = area.y, bottom = area.yMax() - h;
  switch (position) {
    case BannerPosition::TOP_LEFT: return {left, top, w, h};
    case BannerPosition::TOP_CENTER: return {middle, top, w, h};
    case BannerPosition::TOP_RIGHT: return {right, top, w, h};
    case BannerPosition::BOTTOM_LEFT: return {left, bottom, w, h};
    case BannerPosition::BOTTOM_CENTER: return {middle, bottom, w, h};
    case BannerPosition::BOTTOM_RIGHT: return {right, bottom, w, h};
    case BannerPosition::CENTER: return {middle, area.y + (area.height - h) * 0.5f, w, h};
  }
  return {middle, bottom, w, h};
}

}  // namespace

Listener::Listener() { LiveListeners().insert(this); }
// A copy lives at a new address, so it registers itself; otherwise its callbacks would be dropped
// as if it were gone.
Listener::Listener(const Listener&) { LiveListeners().insert(this); }
Listener::~Listener() { LiveListeners().erase(this); }
bool Listener::Alive(const Listener* listener) { return LiveListeners().contains(listener); }

Network& Network::Get() { return *Current(); }

void Network::Set(std::shared_ptr<Network> network) {
  // The replaced network is destroyed here if nothing else owns it, so a reference from Get() must
  // not be kept across a Set.
  Current() = network ? std::move(network) : std::make_shared<RecordingNetwork>();
}

// ---- The local network

LocalNetwork::LocalNetwork() = default;

// Answers still queued find the network gone and do nothing.
LocalNetwork::~LocalNetwork() {
  *alive_ = false;
  HideBanner();
}

// An unknown id is added as not loaded. The reference points into a vector and may dangle once
// another id is added, so posted answers look the placement up again.
LocalNetwork::Placement& LocalNetwork::PlacementFor(const std::string& id) {
  for (auto& [name, placement] : placements_) {
    if (name == id) return placement;
  }
  return placements_.emplace_back(id, Placement{}).second;
}

void LocalNetwork::Initialize(const std::string& gameId, bool testMode, InitializationListener* listener) {
  AdScreen* screen = AdScreen::Current();
  if (!screen) return;
  engine::Log::Info("zorva: initializing game ", gameId.empty() ? "(none)" : gameId, testMode ? " in test mode" : "");
  const AdServing init = screen->settings().Initialization(kZorva);
  screen->Post(screen->random().Range(init.latencyMin, init.latencyMax),
               [this, alive = alive_, held = Held<InitializationListener>(listener), gameId] {
                 // The flag is shared with this callback and outlives the network, so it must be
                 // tested before any member is touched.
                 if (!*alive) return;
                 if (gameId.empty() || !Reachability::Online()) {
                   const char* why = gameId.empty() ? "no game id" : "no network";
                   if (auto* l = held.get()) l->OnInitializationFailed(InitializationError::INTERNAL_ERROR, why);
                   return;
                 }
                 // Set before the callback, so that a listener calling Show from inside it passes
                 // the initialization check.
                 initialized_ = true;
                 if (auto* l = held.get()) l->OnInitializationComplete();
               });
}

void LocalNetwork::Load(const std::string& placementId, LoadListener* listener) {
  AdScreen* screen = AdScreen::Current();
  if (!screen) return;
  const AdFormat format = screen->settings().PlacementFormat(placementId);
  const AdServing serving = screen->settings().For(kZorva, format);
  const double latency = screen->random().Range(serving.latencyMin, serving.latencyMax);
  // Without a network nothing fills, as on a phone.
  const bool filled = screen->random().Value() < serving.fill && Reachability::Online();
  // Drawn even when nothing fills, so each load takes the same three values from the screen's
  // random source whatever the outcome.
  const int promotion = screen->random().RangeExclusive(0, static_cast<int>(Promotions().size()));
  screen->Post(latency, [this, alive = alive_, held = Held<LoadListener>(listener), placementId, format, filled, promotion] {
    if (!*alive) return;
    if (!filled) {
      RecordAdEvent(kZorva, format, "fail");
      if (auto* l = held.get()) l->OnAdsFailedToLoad(placementId, LoadError::NO_FILL, "no advert to serve");
      return;
    }
    Placement& placement = PlacementFor(placementId);
    placement.loaded = true;
    placement.promotion = promotion;
    if (format != AdFormat::Banner && format != AdFormat::BigBanner) AdScreen::PrepareCard(promotion);
    RecordAdEvent(kZorva, format, "load");
    if (auto* l = held.get()) l->OnAdsAdLoaded(placementId);
  });
}

void LocalNetwork::Show(const std::string& placementId, ShowListener* listener) {
  AdScreen* screen = AdScreen::Current();
  if (!screen) return;
  const AdFormat format = screen->settings().PlacementFormat(placementId);
  const Held<ShowListener> held(listener);
  // The posted callback holds copies and no pointer to the network, so the failure can still be
  // delivered after the network is replaced.
  auto fail = [&](ShowError error, const char* message) {
    RecordAdEvent(kZorva, format, "fail");
    screen->Post(0, [held, placementId, error, message] {
      if (auto* l = held.get()) l->OnShowFailure(placementId, error, message);
    });
  };
  Placement& placement = PlacementFor(placementId);
  if (!initialized_) return fail(ShowError::NOT_INITIALIZED, "the network is not initialized");
  if (!placement.loaded) return fail(ShowError::NOT_READY, "the placement has no advert loaded");
  const bool broken = screen->random().Value() < screen->settings().For(kZorva, format).showFailure;
  FullScreenAd ad{kZorva, format, placement.promotion, nullptr, nullptr};
  if (format == AdFormat::Rewarded) ad.onRewarded = [] { RecordAdEvent(kZorva, AdFormat::Rewarded, "reward"); };
  ad.onClosed = [held, placementId, format](AdOutcome outcome) {
    RecordAdEvent(kZorva, format, "close");
    const ShowCompletionState state = outcome == AdOutcome::Skipped ? ShowCompletionState::SKIPPED : ShowCompletionState::COMPLETED;
    if (auto* l = held.get()) l->OnShowComplete(placementId, state);
  };
  // A broken show does not reach the screen. After either failure the placement stays loaded, so
  // Show can be tried again without a new Load.
  if (broken || !screen->Show(std::move(ad))) {
    return fail(broken ? ShowError::INTERNAL_ERROR : ShowError::ALREADY_SHOWING, "the advert cannot be shown now");
  }
  // Cleared before OnShowStart, so a Show made from that callback fails with NOT_READY instead of
  // reusing this load.
  placement.loaded = false;
  RecordAdEvent(kZorva, format, "show");
  if (auto* l = held.get()) l->OnShowStart(placementId);
}

void LocalNetwork::ShowBanner(const std::string& placementId) {
  AdScreen* screen = AdScreen::Current();
  if (!screen) return;
  const AdServing serving = screen->settings().For(kZorva, AdFormat::Banner);
  const double latency = screen->random().Range(serving.latencyMin, serving.latencyMax);
  const bool filled = screen->random().Value() < serving.fill && Reachability::Online();
  const int promotion = screen->random().RangeExclusive(0, static_cast<int>(Promotions().size()));
  // The newest number wins. Two calls from 0 take 1 and 2, so the first answer finds 2 and drops
  // out; a HideBanner in between makes the counter 2 and the second call 3, with the same result.
  const int request = ++bannerRequest_;
  screen->Post(latency, [this, alive = alive_, placementId, filled, promotion, request] {
    // A hide after the request cancels it.
    if (!*alive || request != bannerRequest_) return;
    if (!filled) {
      RecordAdEvent(kZorva, AdFormat::Banner, "fail");
      engine::Log::Info("zorva: banner ", placementId, " got no advert");
      return;
    }
    // Done after the fill check, so an unfilled request leaves the earlier banner up.
    HideBanner();
    // HideBanner has just moved the counter on, so this request is put back as the current one.
    bannerRequest_ = request;
    RecordAdEvent(kZorva, AdFormat::Banner, "load");
    // The position is read now, so a change made while the request waited counts, but a later one
    // does not move this strip.
    if (AdScreen* s = AdScreen::Current()) bannerHandle_ = s->AddBanner({kZorva, AdFormat::Banner, promotion, StripRect(bannerPosition_)});
    RecordAdEvent(kZorva, AdFormat::Banner, "show");
  });
}

void LocalNetwork::HideBanner() {
  // Counted before the early return, so that hiding also cancels a request still waiting while no
  // strip is up.
  ++bannerRequest_;
  if (!bannerHandle_) return;
  if (AdScreen* screen = AdScreen::Current()) screen->RemoveBanner(bannerHandle_);
  bannerHandle_ = 0;
  RecordAdEvent(kZorva, AdFormat::Banner, "close");
}

// ---- The recording network

void RecordingNetwork::Initialize(const std::string& id, bool test, InitializationListener* listener) {
  gameId = id;
  testMode = test;
  initListener = listener;
  initBase = listener;
}

void RecordingNetwork::CompleteInitialization() {
  initialized = true;
  if (initListener && Listener::Alive(initBase)) initListener->OnInitializationComplete();
}

void RecordingNetwork::Complete(const std::string& placementId, ShowCompletionState state) {
  // Searches from the newest show: after shows of A, B, A, completing A answers the third. The
  // entry stays, so a second Complete answers the same show again.
  for (auto it = shows.rbegin(); it != shows.rend(); ++it) {
    if (it->placementId != placementId) continue;
    if (!Listener::Alive(it->listener)) return;
    // A dynamic_cast is required because Listener is a virtual base, from which static_cast cannot
    // go down.
    if (auto* l = dynamic_cast<ShowListener*>(it->listener)) l->OnShowComplete(placementId, state);
    return;
  }
}

}  // namespace platform::zorva
