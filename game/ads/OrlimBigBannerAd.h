#pragma once
// The big-banner placement: a medium rectangle while its object is on (the pause panel's), gone
// with it, so no advert stays over play once it resumes.
#include "engine/core/Component.h"
#include "platform/ads/AdTypes.h"

namespace game {

class OrlimBigBannerAd : public engine::Component, public engine::LiveInstance<OrlimBigBannerAd> {
 public:
  enum class adsize { banner = 0, smartbanner = 1, bigbanner = 2 };

  platform::AdPosition adPosition = platform::AdPosition::BottomLeft;
  adsize bannerstyle = adsize::bigbanner;
  platform::AdSize size = platform::AdSize::MediumRectangle();

  OrlimBigBannerAd();
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  /// A banner of bannerstyle's size at adPosition in the manager's banner slot.
  void BigBanner();

 private:
  void ApplySizeRule();
};

}  // namespace game
