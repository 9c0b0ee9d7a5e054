/*
 * Implements the Orlim network twice: a local one that plays adverts on the AdScreen, and a
 * recording one that a test steps by hand. A local load draws its whole answer at once, posts it
 * to the screen's queue with the drawn latency, and later marks the advert loaded and calls the
 * game's handler. A show goes through ShowFails and then AdScreen::Show, whose close and reward
 * callbacks lead back to the advert through weak pointers. The local adverts log their steps with
 * RecordAdEvent, while the recording ones keep counters and flags instead.
 */
#include "platform/ads/Orlim.h"

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "platform/ads/AdScreen.h"
#include "platform/reachability/Reachability.h"

namespace platform::orlim {
namespace {

constexpr int kNoFill = 3;
constexpr int kShowFailed = 4;
constexpr int kScreenBusy = 5;

// Never holds null, since Set swaps a null for a new recording network; Get relies on this when it
// dereferences.
std::shared_ptr<Network>& Current() {
  static std::shared_ptr<Network> network = std::make_shared<RecordingNetwork>();
  return network;
}

// Runs fn on the main thread after the delay, unless the advert has gone by then.
template <class Ad, class Fn>
void Later(const std::shared_ptr<Ad>& ad, double delay, Fn fn) {
  AdScreen* screen = AdScreen::Current();
  // Without a screen the request is dropped: no handler runs, not even the failure one.
  if (!screen) return;
  // The queue holds only a weak pointer, so a waiting answer does not keep an advert alive. Once
  // locked, the advert lives until fn returns, even if a handler lets go of the game's last
  // reference.
  screen->Post(delay, [weak = std::weak_ptr<Ad>(ad), fn = std::move(fn)] {
    if (auto live = weak.lock()) fn(*live);
  });
}

// Runs a handler the game may have left empty.
template <class Handler, class... Args>
void Call(const Handler& handler, const Args&... args) {
  if (handler) handler(args...);
}

// A load's answer drawn from the settings: after its latency, filled or not.
struct Draw {
  double latency = 0;
  bool filled = false;
  int promotion = 0;
};

// Makes the same three draws in the same order whether the load fills or not. Value() stands
// before the Online() check, so being offline uses up a draw too and later results do not shift.
// As a draw is below 1, a fill of 1 passes each time and a fill of 0 never does.
Draw DrawLoad(AdFormat format) {
  AdScreen* screen = AdScreen::Current();
  if (!screen) return {};
  const AdServing serving = screen->settings().For(kOrlim, format);
  Draw draw;
  draw.latency = screen->random().Range(serving.latencyMin, serving.latencyMax);
  // Without a network nothing fills, as on a phone.
  draw.filled = screen->random().Value() < serving.fill && Reachability::Online();
  draw.promotion = screen->random().RangeExclusive(0, static_cast<int>(Promotions().size()));
  return draw;
}

// No screen counts as a failure. The Show methods call this before they use their screen pointer,
// and the short-circuit || then keeps a null one from being dereferenced.
bool ShowFails(AdFormat format) {
  AdScreen* screen = AdScreen::Current();
  return !screen || screen->random().Value() < screen->settings().For(kOrlim, format).showFailure;
}

AdError NoFill() { return {kNoFill, "no advert to serve"}; }

// Sizes are dp times density, and positions are offsets inside BannerArea. At density 2 a 320 × 50
// banner is 640 × 100 pixels; in an area 1080 wide starting at x = 0 it sits at x = 220 in the
// middle or 440 on the right.
engine::Rect BannerRect(AdSize size, AdPosition position) {
  const engine::Rect area = BannerArea();
  const float w = size.fullWidth ? area.width : static_cast<float>(size.width) * engine::Screen::density;
  const float h = static_cast<float>(size.height) * engine::Screen::density;
  const float left = area.x, middle = area.x + (area.width - w) * 0.5f, right = area.xMax() - w;
  const float top = area.y, centre = area.y + (area.height - h) * 0.5f, bottom = area.yMax() - h;
  switch (position) {
    case AdPosition::Top: return {middle, top, w, h};
    case AdPosition::Bottom: return {middle, bottom, w, h};
    case AdPosition::TopLeft: return {left, top, w, h};
    case AdPosition::TopRight: return {right, top, w, h};
    case AdPosition::BottomLeft: return {left, bottom, w, h};
    case AdPosition::BottomRight: return {right, bottom, w, h};
    case AdPosition::Center: return {middle, centre, w, h};
  }
  return {middle, top, w, h};
}

// Must be owned by a shared_ptr, as CreateBanner makes it, because LoadAd calls shared_from_this.
class LocalBanner : public BannerView, public std::enable_shared_from_this<LocalBanner> {
 public:
  LocalBanner(AdSize size, AdPosition position)
      : size_(size), position_(position), format_(size == AdSize::MediumRectangle() ? AdFormat::BigBanner : AdFormat::Banner) {}
  // Letting go of the last reference removes the strip just as Destroy does; after a Destroy the
  // handle is already 0 and nothing happens twice.
  ~LocalBanner() override { TakeDown(); }

  void LoadAd() override {
    if (destroyed_) return;
    const Draw draw = DrawLoad(format_);
    Later(shared_from_this(), draw.latency, [draw](LocalBanner& self) { self.Answer(draw); });
  }
  void Destroy() override {
    destroyed_ = true;
    TakeDown();
  }
  // rect_ keeps its last value after the strip is gone, so the handle decides whether there is a
  // size to report.
  float GetWidthInPixels() const override { return handle_ ? rect_.width : 0; }
  float GetHeightInPixels() const override { return handle_ ? rect_.height : 0; }

 private:
  void Answer(const Draw& draw) {
    // Destroy may come while the answer waits in the queue; the answer is then dropped with no
    // event and no handler.
    if (destroyed_) return;
    if (!draw.filled) {
      RecordAdEvent(kOrlim, format_, "fail");
      Call(OnBannerAdLoadFailed, NoFill());
      return;
    }
    RecordAdEvent(kOrlim, format_, "load");
    // A banner loaded again swaps its strip here, logging "load", "close", "show". A failed reload
    // returns earlier and leaves the old strip up.
    TakeDown();
    rect_ = BannerRect(size_, position_);
    if (AdScreen* screen = AdScreen::Current()) handle_ = screen->AddBanner({kOrlim, format_, draw.promotion, rect_});
    RecordAdEvent(kOrlim, format_, "show");
    if (OnBannerAdLoaded) OnBannerAdLoaded();
  }
  void TakeDown() {
    // AdScreen numbers its handles from 1, so 0 can mean that no strip is up.
    if (!handle_) return;
    if (AdScreen* screen = AdScreen::Current()) screen->RemoveBanner(handle_);
    handle_ = 0;
    RecordAdEvent(kOrlim, format_, "close");
  }

  AdSize size_;
  AdPosition position_;
  AdFormat format_;
  engine::Rect rect_;
  int handle_ = 0;
  bool destroyed_ = false;
};

class LocalInterstitial : public InterstitialAd, public std::enable_shared_from_this<LocalInterstitial> {
 public:
  void LoadAd() override {
    const Draw draw = DrawLoad(AdFormat::Interstitial);
    Later(shared_from_this(), draw.latency, [draw](LocalInterstitial& self) {
      if (!draw.filled) {
        RecordAdEvent(kOrlim, AdFormat::Interstitial, "fail");
        Call(self.OnAdFailedToLoad, NoFill());
        return;
      }
      self.loaded_ = true;
      self.promotion_ = draw.promotion;
      // Comes before OnAdLoaded, so the picture is prepared even when the handler shows the advert
      // straight away.
      AdScreen::PrepareCard(draw.promotion);
      RecordAdEvent(kOrlim, AdFormat::Interstitial, "load");
      if (self.OnAdLoaded) self.OnAdLoaded();
    });
  }
  // shown_ is never reset, so loading the same object again does not make it showable; the game
  // needs a new one.
  bool IsLoaded() const override { return loaded_ && !shown_; }
  void Show() override {
    if (!IsLoaded()) return;
    // Set before the attempt, so a failed show uses the advert up too. The failure goes only to
    // the event log, as InterstitialAd has no handler for it.
    shown_ = true;
    AdScreen* screen = AdScreen::Current();
    FullScreenAd ad{kOrlim, AdFormat::Interstitial, promotion_, nullptr, nullptr};
    // The screen may outlast the game's reference: "close" is logged either way, but the handler
    // runs only if the advert still exists.
    ad.onClosed = [weak = weak_from_this()](AdOutcome) {
      RecordAdEvent(kOrlim, AdFormat::Interstitial, "close");
      if (auto self = weak.lock(); self && self->OnAdClosed) self->OnAdClosed();
    };
    if (ShowFails(AdFormat::Interstitial) || !screen->Show(std::move(ad))) {
      RecordAdEvent(kOrlim, AdFormat::Interstitial, "fail");
      return;
    }
    RecordAdEvent(kOrlim, AdFormat::Interstitial, "show");
    if (OnAdOpening) OnAdOpening();
  }
  void Destroy() override { loaded_ = false; }

 private:
  bool loaded_ = false;
  bool shown_ = false;
  int promotion_ = 0;
};

class LocalRewarded : public RewardedAd, public std::enable_shared_from_this<LocalRewarded> {
 public:
  void LoadAd() override {
    const Draw draw = DrawLoad(AdFormat::Rewarded);
    Later(shared_from_this(), draw.latency, [draw](LocalRewarded& self) {
      if (!draw.filled) {
        RecordAdEvent(kOrlim, AdFormat::Rewarded, "fail");
        Call(self.OnAdFailedToLoad, NoFill());
        return;
      }
      self.loaded_ = true;
      self.promotion_ = draw.promotion;
      AdScreen::PrepareCard(draw.promotion);
      RecordAdEvent(kOrlim, AdFormat::Rewarded, "load");
      if (self.OnAdLoaded) self.OnAdLoaded();
    });
  }
  bool IsLoaded() const override { return loaded_ && !shown_; }
  void Show() override {
    AdScreen* screen = AdScreen::Current();
    // The order matters: an advert not loaded makes no random draw, and MakeAd runs only once the
    // other checks have passed.
    if (!IsLoaded() || ShowFails(AdFormat::Rewarded) || !screen->Show(MakeAd())) {
      RecordAdEvent(kOrlim, AdFormat::Rewarded, "fail");
      Call(OnAdFailedToShow, AdError{IsLoaded() ? kShowFailed : kScreenBusy, "the advert cannot be shown now"});
      return;
    }
    // Set only after the screen has accepted the advert, so a failed show leaves it loaded and the
    // game may try again, unlike an interstitial.
    shown_ = true;
    RecordAdEvent(kOrlim, AdFormat::Rewarded, "show");
    if (OnAdOpening) OnAdOpening();
  }

 private:
  FullScreenAd MakeAd() {
    FullScreenAd ad{kOrlim, AdFormat::Rewarded, promotion_, nullptr, nullptr};
    // OnUserEarnedReward is the game's only sign of a reward: the close callback below ignores its
    // outcome, so OnAdClosed looks the same after a skipped video and a completed one.
    ad.onRewarded = [weak = weak_from_this()] {
      RecordAdEvent(kOrlim, AdFormat::Rewarded, "reward");
      if (auto self = weak.lock(); self && self->OnUserEarnedReward) self->OnUserEarnedReward({"coins", 1});
    };
    ad.onClosed = [weak = weak_from_this()](AdOutcome) {
      RecordAdEvent(kOrlim, AdFormat::Rewarded, "close");
      if (auto self = weak.lock(); self && self->OnAdClosed) self->OnAdClosed();
    };
    return ad;
  }

  bool loaded_ = false;
  bool shown_ = false;
  int promotion_ = 0;
};

class LocalAppOpen : public AppOpenAd, public std::enable_shared_from_this<LocalAppOpen> {
 public:
  // Made only after a load has filled, so it needs no loaded flag.
  explicit LocalAppOpen(int promotion) : promotion_(promotion) {}

  void Show() override {
    AdScreen* screen = AdScreen::Current();
    FullScreenAd ad{kOrlim, AdFormat::AppOpen, promotion_, nullptr, nullptr};
    ad.onClosed = [weak = weak_from_this()](AdOutcome) {
      RecordAdEvent(kOrlim, AdFormat::AppOpen, "close");
      if (auto self = weak.lock(); self && self->OnAdDidDismissFullScreenContent) self->OnAdDidDismissFullScreenContent();
    };
    // shown_ is tested first, so a repeated show fails without using up a random draw.
    if (shown_ || ShowFails(AdFormat::AppOpen) || !screen->Show(std::move(ad))) {
      RecordAdEvent(kOrlim, AdFormat::AppOpen, "fail");
      Call(OnAdFailedToPresentFullScreenContent, AdError{kShowFailed, "the advert cannot be presented now"});
      return;
    }
    shown_ = true;
    RecordAdEvent(kOrlim, AdFormat::AppOpen, "show");
    // These handlers are read from the object one after another, so the caller must hold a
    // reference until Show returns.
    if (OnAdDidPresentFullScreenContent) OnAdDidPresentFullScreenContent();
    if (OnAdDidRecordImpression) OnAdDidRecordImpression();
    // The value is in millionths: 1200 is 0.0012 USD.
    Call(OnAdPaid, AdValue{"USD", 1200});
  }

 private:
  int promotion_;
  bool shown_ = false;
};

}  // namespace

// The reference lasts only while something owns the network; Set drops the owner kept here, so
// fetch it again rather than storing it.
Network& Network::Get() { return *Current(); }

void Network::Set(std::shared_ptr<Network> network) {
  Current() = network ? std::move(network) : std::make_shared<RecordingNetwork>();
}

// ---- The local network

void LocalNetwork::Initialize(std::function<void()> onComplete) {
  AdScreen* screen = AdScreen::Current();
  if (!screen) return;
  const AdServing init = screen->settings().Initialization(kOrlim);
  // Only the init latency is used: neither the fill share nor the connection is looked at, so
  // start-up has no failing answer.
  screen->Post(screen->random().Range(init.latencyMin, init.latencyMax), [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
}

// The unit id is ignored, since the settings are keyed by network and format alone.
std::shared_ptr<BannerView> LocalNetwork::CreateBanner(const std::string&, AdSize size, AdPosition position) {
  return std::make_shared<LocalBanner>(size, position);
}

std::shared_ptr<InterstitialAd> LocalNetwork::CreateInterstitial(const std::string&) {
  return std::make_shared<LocalInterstitial>();
}

std::shared_ptr<RewardedAd> LocalNetwork::CreateRewarded(const std::string&) { return std::make_shared<LocalRewarded>(); }

void LocalNetwork::LoadAppOpen(const std::string&, Orientation, AppOpenLoaded loaded) {
  AdScreen* screen = AdScreen::Current();
  if (!screen || !loaded) return;
  const Draw draw = DrawLoad(AdFormat::AppOpen);
  // Posts directly instead of through Later, as no advert object exists yet to hold weakly. The
  // queue therefore owns the callback, and whatever it captures must stay valid until it runs.
  screen->Post(draw.latency, [draw, loaded = std::move(loaded)] {
    if (!draw.filled) {
      RecordAdEvent(kOrlim, AdFormat::AppOpen, "fail");
      const AdError error = NoFill();
      // The error is a local, so the pointer is good only during the call; a callback that needs
      // it later must copy it.
      loaded(nullptr, &error);
      return;
    }
    AdScreen::PrepareCard(draw.promotion);
    RecordAdEvent(kOrlim, AdFormat::AppOpen, "load");
    loaded(std::make_shared<LocalAppOpen>(draw.promotion), nullptr);
  });
}

void LocalNetwork::SubscribeAppState(std::function<void(AppState)> listener) {
  AdScreen* screen = AdScreen::Current();
  if (!screen || !listener) return;
  // AdScreen offers no way to remove a listener, so what it captures must stay valid as long as
  // the screen can call it.
  screen->AddAppStateListener([listener = std::move(listener)](bool foreground) {
    listener(foreground ? AppState::Foreground : AppState::Background);
  });
}

// ---- The recording network

void RecordingNetwork::Initialize(std::function<void()> onComplete) {
  ++initializations;
  // Kept but not run: the test decides when start-up completes. An empty callback is stored as
  // well, so check it before calling.
  initializeCompletions.push_back(std::move(onComplete));
}

std::shared_ptr<BannerView> RecordingNetwork::CreateBanner(const std::string& unitId, AdSize size, AdPosition position) {
  auto banner = std::make_shared<Banner>();
  banner->unitId = unitId;
  banner->size = size;
  banner->position = position;
  // The list shares ownership with the caller, so a test can still inspect and step a banner after
  // the game has let go of it.
  banners.push_back(banner);
  return banner;
}

std::shared_ptr<InterstitialAd> RecordingNetwork::CreateInterstitial(const std::string& unitId) {
  auto ad = std::make_shared<Interstitial>();
  ad->unitId = unitId;
  interstitials.push_back(ad);
  return ad;
}

std::shared_ptr<RewardedAd> RecordingNetwork::CreateRewarded(const std::string& unitId) {
  auto ad = std::make_shared<Rewarded>();
  ad->unitId = unitId;
  rewardeds.push_back(ad);
  return ad;
}

void RecordingNetwork::LoadAppOpen(const std::string& unitId, Orientation orientation, AppOpenLoaded loaded) {
  // Nothing answers this by itself; a test calls the stored callback with an advert or an error.
  appOpenRequests.push_back({unitId, orientation, std::move(loaded)});
}

void RecordingNetwork::SendAppState(AppState state) {
  // A listener must not subscribe another while this runs, as growing the vector would invalidate
  // the loop.
  for (const auto& listener : appStateListeners) listener(state);
}

void RecordingNetwork::Banner::Load(float width, float height) {
  // The size is stored before the handler runs, so the handler can already read it from the
  // banner.
  loadedWidth = width;
  loadedHeight = height;
  if (OnBannerAdLoaded) OnBannerAdLoaded();
}

void RecordingNetwork::Interstitial::Show() {
  // Counts refused attempts as well, so a test can tell that the game tried to show an advert that
  // was not loaded.
  ++shows;
  if (!IsLoaded()) return;
  shown = true;
  if (OnAdOpening) OnAdOpening();
}

void RecordingNetwork::Interstitial::Load() {
  // shown stays as it was, so an advert already shown still reports that it is not loaded.
  loaded = true;
  if (OnAdLoaded) OnAdLoaded();
}

void RecordingNetwork::Interstitial::Fail() { Call(OnAdFailedToLoad, NoFill()); }

// Only runs the handler; it does not check that the advert was shown, so the test must keep the
// steps in order.
void RecordingNetwork::Interstitial::Close() {
  if (OnAdClosed) OnAdClosed();
}

void RecordingNetwork::Rewarded::Show() {
  ++shows;
  if (!IsLoaded()) {
    Call(OnAdFailedToShow, AdError{kShowFailed, "not loaded"});
    return;
  }
  shown = true;
  if (OnAdOpening) OnAdOpening();
}

void RecordingNetwork::Rewarded::Load() {
  loaded = true;
  if (OnAdLoaded) OnAdLoaded();
}

// Runs the reward handler alone; a test calls Close afterwards to finish the video.
void RecordingNetwork::Rewarded::Earn() { Call(OnUserEarnedReward, Reward{"coins", 1}); }

void RecordingNetwork::Rewarded::Close() {
  if (OnAdClosed) OnAdClosed();
}

// Has no loaded or shown state, so each call counts and presents again; the impression and paid
// handlers are not run.
void RecordingNetwork::AppOpen::Show() {
  ++shows;
  if (OnAdDidPresentFullScreenContent) OnAdDidPresentFullScreenContent();
}

void RecordingNetwork::AppOpen::Dismiss() {
  if (OnAdDidDismissFullScreenContent) OnAdDidDismissFullScreenContent();
}

}  // namespace platform::orlim
