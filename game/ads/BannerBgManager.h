#pragma once
// A plain framed background behind each banner the ad manager has asked for, with a small "AD"
// (or "ADVERTISEMENT") label, so the advert's place is marked before it has loaded. One
// background per banner kind: the standard banner, the adaptive banner and the big banner
// (a medium rectangle). Each image is filled pixel by pixel once, when first drawn, and reused.
// The backgrounds are placed by the safe area, which is checked every frame.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Screen.h"
#include "engine/ui/Rect.h"
#include "platform/ads/AdTypes.h"

namespace engine {
class Texture;
}
namespace platform {
class SafeAreaProvider;
namespace orlim {
class BannerView;
}
}  // namespace platform

namespace game {

/// The banner kinds that get a background.
enum class BannerAdTypes { BANNER = 0, ADAPTIVE = 1, NATIVE = 2 };

/// Where a background and its label sit: top-left corners in GUI pixels, y down.
struct BannerPositionValues {
  float posX = 0, posY = 0, labelX = 0, labelY = 0;
};

class BannerBgManager : public engine::Component, public engine::LiveInstance<BannerBgManager> {
 public:
  platform::SafeAreaProvider* ScreenSafeArea = nullptr;
  /// The safe area read when the GUI is drawn (pixels, origin bottom-left).
  engine::Rect SafeAreaRect;

  std::shared_ptr<engine::Texture> bannerTexture, adaptiveTexture, nativeTexture;
  engine::Color BannerColor{0.1f, 0.12f, 0.2f, 1}, adaptiveColor{0.1f, 0.12f, 0.2f, 1}, nativeColor{0.1f, 0.12f, 0.2f, 1};
  engine::Color bannerBorderColor{1, 0.8f, 0.2f, 1}, adaptiveBorderColor{1, 0.8f, 0.2f, 1}, nativeBorderColor{1, 0.8f, 0.2f, 1};
  engine::Color adLabelColor{1, 1, 1, 0.9f};

  bool showBannerBg = false, showAdaptiveBg = false, showNativeBg = false;
  float bannerWidht = 0, bannerHeight = 0;
  float adaptiveBannerWidht = 0, adaptiveBannerHeight = 0;
  float nativeWidht = 0, nativeHeight = 0;
  float defaultBannerWidht = 0, defaultBannerHeight = 0, defaultAdaptiveWidht = 0, defaultAdaptiveHeight = 0,
        defaultNativeWidht = 0, defaultNativeHeight = 0;
  int borderWidth = 3;
  int label_Widht = 20, label_Height = 20;
  int label_FontSize = 15;
  BannerPositionValues bannerPos, adaptivePos, nativePos;

  engine::Rect LastSafeArea;
  engine::Vector2 LastScreenSize{0, 0};
  /// None at first, which matches no orientation, so the first check applies.
  std::optional<engine::ScreenOrientation> LastOrientation;
  bool ConformX = true, ConformY = true;
  bool Logging = false;

  void Awake() override;
  void Update() override;
  void OnGUI() override;

  // ---- Sizes, in pixels: dpi is the screen's (density × 160)
  void SetDefaultBannerSize();
  void SetDefaultAdaptiveBannerSize();
  void SetDefaultNativeSize();
  void SetBannerSize(const platform::orlim::BannerView& banner);
  void SetAdaptivBannerSize(const platform::orlim::BannerView& banner);
  void SetNativeSize(const platform::orlim::BannerView& banner);
  void DestroyBannerBG();
  void DestroyAdaptiveBannerBG();
  void DestroyNativeG();

  /// How far down a landscape screen the background of a top adaptive banner that many pixels
  /// tall reaches, in pixels.
  static float AdaptiveTopBackgroundBottom(float bannerHeight);
  /// Where a background of the texture's size sits at position, and its label.
  BannerPositionValues GetBannerPosition(platform::AdPosition position, const engine::Texture& texture,
                                         bool applySafeArea, BannerAdTypes kind) const;

  /// The big banner's background as last drawn, in screen pixels with the origin at the
  /// bottom-left (as laid-out UI rectangles are); none while it is not drawn.
  std::optional<engine::Rect> NativeBackgroundRect() const;

  // ---- Safe area
  engine::Rect GetSafeArea() const;
  void Refresh();
  void ApplySafeArea(const engine::Rect& r);

 private:
  std::shared_ptr<engine::Texture> MakeFramed(int width, int height, engine::Color fill, engine::Color border,
                                              bool thinSides) const;
  /// A label label_Widht wide, or as wide as asked: a word wider than its rectangle is broken.
  void DrawLabel(float x, float y, const char* text, float width = 0) const;
};

}  // namespace game
