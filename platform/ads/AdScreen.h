#pragma once
// The screen the local ad networks draw on, as a phone's ad views lie over the game: full-screen
// adverts (an interstitial card, a rewarded video, an app-open card) and framed banner strips,
// all on the top UI layer. While a full-screen advert shows it takes every touch and key and the
// game's sound is muted. Its clocks are real (unscaled) seconds, whatever the game's time scale.
// It is also the networks' main-thread queue: every callback runs at the start of a step of frame logic.
//
// Without a person to tap it (headless, or a bot playing), a full-screen advert closes by itself
// at its close time: an interstitial or app-open card when its close control appears, a rewarded
// video completing at the end of its countdown.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Rect.h"
#include "platform/ads/AdSettings.h"
#include "platform/ads/AdTypes.h"

namespace platform {

/// A made-up promotion: the art the tools/ generator drew and what is written on it.
struct Promotion {
  const char* title;
  const char* tagline;
  const char* image;  ///< "Textures/Ads/<name>": _card (16:9), _strip (banner), _box (medium rectangle)
  const char* url;
};
/// The promotions the local networks rotate through.
const std::vector<Promotion>& Promotions();

/// Where banners are placed: the screen's safe area, in pixels with a top-left origin, as a phone's
/// ad views keep clear of its notch, cut-outs and rounded corners.
engine::Rect BannerArea();

/// How a full-screen advert ended.
enum class AdOutcome {
  Closed,     ///< an interstitial or app-open card closed
  Completed,  ///< a rewarded video watched to its end
  Skipped,    ///< a rewarded video skipped before its end
};

/// One full-screen advert.
struct FullScreenAd {
  std::string network;
  AdFormat format = AdFormat::Interstitial;
  int promotion = 0;
  /// Rewarded: the whole video plays this long, and the reward is earned at its end.
  static constexpr double kVideoSeconds = 5;
  /// Interstitial: the close control appears after this long. App-open: closes at once by hand.
  static constexpr double kCloseControlSeconds = 3;
  /// Rewarded: runs once the countdown ends (before the close).
  std::function<void()> onRewarded;
  /// Runs once, when the advert leaves the screen.
  std::function<void(AdOutcome)> onClosed;
};

/// One banner strip.
struct BannerStrip {
  std::string network;
  AdFormat format = AdFormat::Banner;
  int promotion = 0;
  engine::Rect rect;  ///< pixels, top-left origin
};

class AdScreen : public engine::EngineSystem {
 public:
  /// seed: the run's seed, for the networks' generator. closesByItself: no person will tap
  /// (headless or a bot), so full-screen adverts close at their close time.
  AdScreen(uint64_t seed, bool closesByItself, AdSettings settings);
  ~AdScreen() override;
  AdScreen(const AdScreen&) = delete;
  AdScreen& operator=(const AdScreen&) = delete;

  /// The live screen, or null (a test without one: the local networks then answer nothing).
  static AdScreen* Current();

  AdRandom& random() { return random_; }
  const AdSettings& settings() const { return settings_; }

  /// Runs fn at the start of the first step of frame logic at least delay unscaled seconds from now.
  void Post(double delay, std::function<void()> fn);

  /// Decodes and uploads the picture of a full-screen advert's promotion once the advert has
  /// loaded, so that the frame it opens in pays nothing for it. Nothing where nothing is drawn.
  static void PrepareCard(int promotion);
  /// Puts a full-screen advert over everything; false (nothing shown) while another is up.
  bool Show(FullScreenAd ad);
  /// True while a full-screen advert is on screen.
  bool showing() const { return current_ != nullptr; }
  /// The advert on screen, or null.
  const FullScreenAd* current() const { return current_.get(); }
  /// Unscaled seconds the advert on screen has been up.
  double shownSeconds() const;

  /// Adds a banner strip; returns its handle.
  int AddBanner(BannerStrip strip);
  void RemoveBanner(int handle);
  /// Every banner on screen, in the order added.
  std::vector<BannerStrip> banners() const;

  /// The advert's controls, in pixels with a top-left origin: the close control (shown once the
  /// advert may close) and the rewarded video's skip control. Zero-sized when absent.
  engine::Rect CloseRect() const;
  engine::Rect SkipRect() const;
  /// What a tap on each control does.
  void PressClose();
  void PressSkip();

  /// Calls listener(foreground) when the app goes to the background (false) or comes back (true).
  void AddAppStateListener(std::function<void(bool foreground)> listener);

  void SampleInput() override;
  void BeginGUI() override;
  void ApplicationPaused(bool paused) override;

 private:
  struct Pending {
    double due;
    std::function<void()> fn;
  };
  struct Banner {
    int handle;
    BannerStrip strip;
  };

  void RunDue();
  void Advance();
  void Close(AdOutcome outcome);
  void DrawFullScreen() const;
  void DrawBanner(const BannerStrip& strip) const;
  bool MayClose() const;
  bool VideoOver() const;

  AdRandom random_;
  bool closesByItself_;
  AdSettings settings_;
  std::vector<Pending> pending_;
  std::unique_ptr<FullScreenAd> current_;
  double shownAt_ = 0;
  bool rewarded_ = false;
  std::vector<Banner> banners_;
  int nextHandle_ = 1;
  std::vector<std::function<void(bool)>> appStateListeners_;
};

}  // namespace platform
