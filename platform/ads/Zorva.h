#pragma once
// The secondary ad network, "Zorva": placements (an interstitial, a rewarded video, a banner)
// named by id, loaded and shown through listeners. A listener is an object of the game; it
// unregisters itself when destroyed, so the network never calls one that has gone. Every
// callback runs on the main thread.
//
// LocalNetwork serves the made-up promotions on the AdScreen; RecordingNetwork keeps every call
// for a test to answer by hand.
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"

namespace platform::zorva {

enum class ShowCompletionState { COMPLETED, SKIPPED, UNKNOWN };
enum class InitializationError { INTERNAL_ERROR, INVALID_ARGUMENT };
enum class LoadError { NO_FILL, INTERNAL_ERROR, INVALID_ARGUMENT, TIMEOUT };
enum class ShowError { NOT_READY, NOT_INITIALIZED, ALREADY_SHOWING, INTERNAL_ERROR };
enum class BannerPosition { TOP_LEFT, TOP_CENTER, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT, CENTER };

/// What every listener shares: it stays known to the network only while it lives.
class Listener {
 public:
  Listener();
  Listener(const Listener&);
  Listener& operator=(const Listener&) = default;
  virtual ~Listener();
  /// True while the listener exists.
  static bool Alive(const Listener* listener);
};

class InitializationListener : public virtual Listener {
 public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(InitializationError error, const std::string& message) = 0;
};

class LoadListener : public virtual Listener {
 public:
  virtual void OnAdsAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdsFailedToLoad(const std::string& placementId, LoadError error, const std::string& message) = 0;
};

class ShowListener : public virtual Listener {
 public:
  virtual void OnShowFailure(const std::string& placementId, ShowError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

class Network {
 public:
  virtual ~Network() = default;
  /// Starts the network for a game; the listener (may be null) hears the outcome.
  virtual void Initialize(const std::string& gameId, bool testMode, InitializationListener* listener) = 0;
  virtual bool IsInitialized() const = 0;
  /// Loads a placement's advert; the listener (may be null) hears the outcome.
  virtual void Load(const std::string& placementId, LoadListener* listener) = 0;
  /// Shows a placement's loaded advert; the listener (may be null) hears how it went.
  virtual void Show(const std::string& placementId, ShowListener* listener) = 0;
  virtual void SetBannerPosition(BannerPosition position) = 0;
  /// Loads and shows the banner placement at the banner position.
  virtual void ShowBanner(const std::string& placementId) = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerLoaded() const = 0;

  /// The network in use (a RecordingNetwork until the app sets another).
  static Network& Get();
  /// Replaces the network in use (null restores a fresh recording one).
  static void Set(std::shared_ptr<Network> network);
};

/// Serves the made-up promotions on the live AdScreen; each placement's format comes from the
/// screen's settings ("placement <id> <format>").
class LocalNetwork : public Network {
 public:
  LocalNetwork();
  ~LocalNetwork() override;
  void Initialize(const std::string& gameId, bool testMode, InitializationListener* listener) override;
  bool IsInitialized() const override { return initialized_; }
  void Load(const std::string& placementId, LoadListener* listener) override;
  void Show(const std::string& placementId, ShowListener* listener) override;
  void SetBannerPosition(BannerPosition position) override { bannerPosition_ = position; }
  void ShowBanner(const std::string& placementId) override;
  void HideBanner() override;
  bool IsBannerLoaded() const override { return bannerHandle_ != 0; }

 private:
  struct Placement {
    bool loaded = false;
    int promotion = 0;
  };
  Placement& PlacementFor(const std::string& id);

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool initialized_ = false;
  std::vector<std::pair<std::string, Placement>> placements_;
  BannerPosition bannerPosition_ = BannerPosition::BOTTOM_CENTER;
  int bannerHandle_ = 0;
  int bannerRequest_ = 0;
};

/// Keeps every call; a test answers each by hand through the listeners it recorded.
class RecordingNetwork : public Network {
 public:
  struct Call {
    std::string placementId;
    Listener* listener;
  };
  void Initialize(const std::string& gameId, bool testMode, InitializationListener* listener) override;
  bool IsInitialized() const override { return initialized; }
  void Load(const std::string& placementId, LoadListener* listener) override { loads.push_back({placementId, listener}); }
  void Show(const std::string& placementId, ShowListener* listener) override { shows.push_back({placementId, listener}); }
  void SetBannerPosition(BannerPosition position) override { bannerPosition = position; }
  void ShowBanner(const std::string& placementId) override { bannerShows.push_back(placementId); bannerLoaded = true; }
  void HideBanner() override { ++bannerHides; bannerLoaded = false; }
  bool IsBannerLoaded() const override { return bannerLoaded; }

  /// Answers the last initialization as a success.
  void CompleteInitialization();
  /// Answers the last show of a placement with a completion state.
  void Complete(const std::string& placementId, ShowCompletionState state);

  std::string gameId;
  bool testMode = false;
  bool initialized = false;
  InitializationListener* initListener = nullptr;
  const Listener* initBase = nullptr;
  std::vector<Call> loads;
  std::vector<Call> shows;
  BannerPosition bannerPosition = BannerPosition::BOTTOM_CENTER;
  std::vector<std::string> bannerShows;
  int bannerHides = 0;
  bool bannerLoaded = false;
};

}  // namespace platform::zorva
