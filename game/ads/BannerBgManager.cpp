/*
 * Draws framed, labelled backgrounds behind the standard, adaptive and big banners. The size
 * setters record an advert's pixel size, and OnGUI turns a non-zero size into a texture and a
 * position once, then draws them on every pass until the texture is dropped. Clearing a size to
 * zero hides that background. Update keeps the last safe area current, and GetBannerPosition
 * relies on it to place a frame. Nothing is drawn unless a live AdsManager has
 * showBannerBackground set.
 */
#include "game/ads/BannerBgManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/ui/GUI.h"
#include "game/ads/AdsManager.h"
#include "platform/ads/Orlim.h"
#include "platform/safe_area/SafeArea.h"

namespace game {
namespace {

using platform::AdPosition;

constexpr float kBaseDpi = 160;
// What each made background adds around the advert's own size.
constexpr float kExtraWidth = 30, kExtraHeight = 20, kAdaptiveExtraHeight = 30;
// A top background of a landscape screen starts this far above it.
constexpr float kLandscapeTop = -10;
// The big banner's long label sits this far left of its corner.
constexpr float kNativeLabelShift = 350;

// Density 1 stands for 160 dots per inch, so density 2 gives 320.
float Dpi() { return engine::Screen::density * kBaseDpi; }
float ScreenW() { return static_cast<float>(engine::Screen::width); }
float ScreenH() { return static_cast<float>(engine::Screen::height); }
bool Portrait() { return engine::Screen::orientation == engine::ScreenOrientation::Portrait; }

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

// The pixel size of the advert, or the default's when it reports none.
bool HasSize(const platform::orlim::BannerView& banner) {
  return banner.GetWidthInPixels() > 0 && banner.GetHeightInPixels() > 0;
}

}  // namespace

void BannerBgManager::Awake() {
  // Refresh runs already here so that LastSafeArea holds real values before the first background
  // is placed.
  MakeLive(this);
  ConformX = ConformY = false;
  Refresh();
}

void BannerBgManager::Update() { Refresh(); }

// ---- Sizes

void BannerBgManager::SetDefaultBannerSize() {
  const bool smart = AdsManager::Instance && AdsManager::Instance->HasSmartbanner;
  // Sizes are given at 160 dots per inch and scaled to the screen: at density 2 the width is 320 *
  // 320 / 160 = 640 pixels and the height below is 320 * 55 / 160 = 110. A smart banner takes the
  // full screen width instead.
  defaultBannerWidht = bannerWidht = smart ? ScreenW() : Dpi() * 320 / kBaseDpi;
  defaultBannerHeight = bannerHeight = Dpi() * 55 / kBaseDpi;
}

void BannerBgManager::SetDefaultAdaptiveBannerSize() {
  // An adaptive banner spans the screen, so only its height depends on density: 70 pixels at
  // density 2.
  defaultAdaptiveWidht = adaptiveBannerWidht = ScreenW();
  defaultAdaptiveHeight = adaptiveBannerHeight = Dpi() * 35 / kBaseDpi;
}

void BannerBgManager::SetDefaultNativeSize() {
  const bool smart = AdsManager::Instance && AdsManager::Instance->HasSmartbanner;
  // At density 2 this gives 600 by 510 pixels, or the full screen width by 510 for a smart banner.
  defaultNativeWidht = nativeWidht = smart ? ScreenW() : Dpi() * 300 / kBaseDpi;
  defaultNativeHeight = nativeHeight = Dpi() * 255 / kBaseDpi;
}

void BannerBgManager::SetBannerSize(const platform::orlim::BannerView& banner) {
  // A null texture is what makes OnGUI build the frame and work out its position again, so it must
  // be dropped whenever a new size is recorded.
  bannerTexture = nullptr;
  bannerWidht = banner.GetWidthInPixels();
  bannerHeight = banner.GetHeightInPixels();
  // Both dimensions have to be positive; if either is missing, the pair just stored is replaced by
  // the defaults, so a real width is never mixed with a default height.
  if (!HasSize(banner)) SetDefaultBannerSize();
}

void BannerBgManager::SetAdaptivBannerSize(const platform::orlim::BannerView& banner) {
  adaptiveTexture = nullptr;
  adaptiveBannerWidht = banner.GetWidthInPixels();
  adaptiveBannerHeight = banner.GetHeightInPixels();
  if (!HasSize(banner)) SetDefaultAdaptiveBannerSize();
}

void BannerBgManager::SetNativeSize(const platform::orlim::BannerView& banner) {
  nativeTexture = nullptr;
  nativeWidht = banner.GetWidthInPixels();
  nativeHeight = banner.GetHeightInPixels();
  if (!HasSize(banner)) SetDefaultNativeSize();
}

// The zero size turns showBannerBg off at the next OnGUI, and the null texture ensures that a
// later banner gets a frame of its own size.
void BannerBgManager::DestroyBannerBG() {
  bannerTexture = nullptr;
  bannerWidht = bannerHeight = 0;
}

void BannerBgManager::DestroyAdaptiveBannerBG() {
  adaptiveTexture = nullptr;
  adaptiveBannerWidht = adaptiveBannerHeight = 0;
}

void BannerBgManager::DestroyNativeG() {
  nativeTexture = nullptr;
  nativeWidht = nativeHeight = 0;
}

// ---- Drawing

std::shared_ptr<engine::Texture> BannerBgManager::MakeFramed(int width, int height, engine::Color fill,
                                                             engine::Color border, bool thinSides) const {
  // At least one pixel each way, so an empty size still yields a valid texture and buffer.
  const int w = std::max(width, 1), h = std::max(height, 1);
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
  // Thin sides suit the adaptive frame, which runs from one screen edge to the other; its top and
  // bottom keep the full border.
  const int side = thinSides ? 1 : borderWidth;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // With a border of 2 and a width of 100, columns 0, 1, 98 and 99 are border. A texture no
      // larger than twice the border is border throughout.
      const bool edge = x < side || x >= w - side || y < borderWidth || y >= h - borderWidth;
      const engine::Color c = edge ? border : fill;
      // Pixels lie row by row, four bytes each; widening before the multiplication keeps the index
      // from overflowing int.
      uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
      p[0] = Byte(c.r);
      p[1] = Byte(c.g);
      p[2] = Byte(c.b);
      p[3] = Byte(c.a);
    }
  }
  return engine::Texture::FromPixels(w, h, std::move(rgba), "BannerBackground");
}

void BannerBgManager::DrawLabel(float x, float y, const char* text, float width) const {
  engine::GUIStyle style;
  style.bold = true;
  style.fontSize = static_cast<float>(label_FontSize);
  style.textColor = adLabelColor;
  // A width of zero or less selects the standard label width; only the big banner's long word
  // passes its own.
  const float w = width > 0 ? width : static_cast<float>(label_Widht);
  engine::GUI::Label({x, y, w, static_cast<float>(label_Height)}, text, style);
}

void BannerBgManager::OnGUI() {
  const AdsManager* manager = AdsManager::Instance;
  if (!manager || !manager->showBannerBackground) return;
  // An advert's frame and label keep their colours: a match leaves the tint of its last stamina bar.
  const engine::GUI::Tint untinted(engine::Color::White());
  // The flags are worked out afresh from the sizes on each pass; showNativeBg is also read by
  // NativeBackgroundRect.
  showBannerBg = bannerWidht > 0 && bannerHeight > 0;
  showAdaptiveBg = adaptiveBannerWidht > 0 && adaptiveBannerHeight > 0;
  showNativeBg = nativeWidht > 0 && nativeHeight > 0;
  SafeAreaRect = GetSafeArea();

  if (showBannerBg) {
    // The margins are added to the stored size itself, so this must run once per texture: 640 by
    // 110 becomes 670 by 130. Outside this branch the size would grow on every pass.
    if (!bannerTexture) {
      bannerWidht += kExtraWidth;
      bannerHeight += kExtraHeight;
      bannerTexture = MakeFramed(static_cast<int>(bannerWidht), static_cast<int>(bannerHeight), BannerColor,
                                 bannerBorderColor, false);
      // The position is kept with the texture and worked out again only when the texture is
      // rebuilt.
      bannerPos = GetBannerPosition(manager->smallBanneradPosition, *bannerTexture, true, BannerAdTypes::BANNER);
    }
    // A cut-out on either side moves the background by the width it takes.
    const float dx = ScreenW() - SafeAreaRect.width;
    engine::GUI::DrawTexture({bannerPos.posX + dx, bannerPos.posY, static_cast<float>(bannerTexture->width()),
                              static_cast<float>(bannerTexture->height())},
                             *bannerTexture);
    DrawLabel(bannerPos.labelX + dx, bannerPos.labelY + 4, "AD");
  }
  if (showAdaptiveBg) {
    if (!adaptiveTexture) {
      // The width is set to the screen's rather than padded, so only the height gets a margin.
      adaptiveBannerWidht = ScreenW();
      adaptiveBannerHeight += kAdaptiveExtraHeight;
      adaptiveTexture = MakeFramed(static_cast<int>(adaptiveBannerWidht), static_cast<int>(adaptiveBannerHeight),
                                   adaptiveColor, adaptiveBorderColor, true);
      adaptivePos = GetBannerPosition(manager->adeptiveBanneradPosition, *adaptiveTexture, true, BannerAdTypes::ADAPTIVE);
    }
    engine::GUI::DrawTexture({adaptivePos.posX, adaptivePos.posY, ScreenW(), adaptiveBannerHeight}, *adaptiveTexture);
    DrawLabel(adaptivePos.labelX, adaptivePos.labelY, "AD");
  }
  if (showNativeBg) {
    if (!nativeTexture) {
      nativeWidht += kExtraWidth;
      nativeHeight += kExtraHeight;
      nativeTexture = MakeFramed(static_cast<int>(nativeWidht), static_cast<int>(nativeHeight), nativeColor,
                                 nativeBorderColor, false);
      nativePos = GetBannerPosition(manager->bigBanneradPosition, *nativeTexture, true, BannerAdTypes::NATIVE);
    }
    engine::GUI::DrawTexture({nativePos.posX, nativePos.posY, static_cast<float>(nativeTexture->width()),
                              static_cast<float>(nativeTexture->height())},
                             *nativeTexture);
    // The long word starts that far left of the short label's place, but inside the frame's part
    // on the screen (a frame of a screen's low density is narrower than the shift, and a
    // bottom-left one reaches past the edge), and runs to where the short label ends.
    const float right = nativePos.labelX + static_cast<float>(label_Widht);
    // With labelX 500, posX 0 and a border of 4 the word starts at max(150, 4, 0) = 150. With
    // labelX 200 the shift would give -150, so it starts at 4, just inside the frame.
    const float left =
        std::max({nativePos.labelX - kNativeLabelShift, nativePos.posX + static_cast<float>(borderWidth), 0.0f});
    DrawLabel(left, nativePos.labelY - 4, "ADVERTISEMENT", right - left);
  }
}

// Empty until OnGUI has built the big background, and again once its texture is dropped.
std::optional<engine::Rect> BannerBgManager::NativeBackgroundRect() const {
  const AdsManager* manager = AdsManager::Instance;
  if (!manager || !manager->showBannerBackground || !showNativeBg || !nativeTexture) return std::nullopt;
  const float width = static_cast<float>(nativeTexture->width()), height = static_cast<float>(nativeTexture->height());
  // Drawing measures y downwards from the top, while this rectangle measures it upwards from the
  // bottom: on a 1080 pixel high screen a frame at posY 500 with height 530 gets y = 50.
  return engine::Rect{nativePos.posX, ScreenH() - nativePos.posY - height, width, height};
}

// Holds for a landscape screen, whose top frames start at -10: an advert 70 pixels high ends at
// -10 + 70 + 30 = 90.
float BannerBgManager::AdaptiveTopBackgroundBottom(float bannerHeight) {
  return kLandscapeTop + bannerHeight + kAdaptiveExtraHeight;
}

// Returns the frame's top-left corner and its label's, with y running downwards. It reads
// LastSafeArea, so Refresh must have run first.
BannerPositionValues BannerBgManager::GetBannerPosition(AdPosition position, const engine::Texture& texture,
                                                        bool /*applySafeArea*/, BannerAdTypes kind) const {
  const int W = engine::Screen::width, H = engine::Screen::height;
  const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
  const float halfW = static_cast<float>(W / 2), halfTex = static_cast<float>(texture.width() / 2);
  const float Sx = LastSafeArea.x, Sy = LastSafeArea.y;
  const float screenW = static_cast<float>(W), screenH = static_cast<float>(H);
  const bool portrait = Portrait(), big = kind == BannerAdTypes::NATIVE;
  const float bottomLift = big ? 10.0f : 5.0f;
  // Landscape frames reach 10 pixels into the side inset: with Sx 100, a screen 2400 wide and a
  // frame 670 wide, left is 90 and right is 1640. Upright, the side inset is ignored.
  const float left = portrait ? 0 : Sx - 10, right = portrait ? screenW - w : screenW - w - Sx + 10;
  const float top = portrait ? Sy : kLandscapeTop;
  // In landscape the lift pushes the frame down, not up: with height 1080, a frame of 130 and no
  // inset, a standard banner starts at 955 and ends 5 pixels below the screen.
  const float bottom = portrait ? screenH - h - Sy : screenH - h - Sy + bottomLift;

  const float bw = static_cast<float>(borderWidth), lw = static_cast<float>(label_Widht),
              fs = static_cast<float>(label_FontSize);
  const bool smartStandard = kind == BannerAdTypes::BANNER && AdsManager::Instance && AdsManager::Instance->HasSmartbanner;
  BannerPositionValues v;
  // Reads v.posX by reference, so it may be called only after posX is set. A smart standard
  // banner's label is drawn further in from the right edge, by the border and the font size.
  auto centredLabelX = [&] { return smartStandard ? v.posX + w - (bw + lw + fs) : v.posX + w - lw; };
  switch (position) {
    case AdPosition::Top:
    case AdPosition::Center:
      v.posX = halfW - halfTex;
      if (position == AdPosition::Top) {
        v.posY = top;
      } else {
        v.posY = portrait ? screenH / 2 - h / 2 + Sy : screenH / 2 - h / 2 - 0.5f * Sy;
      }
      v.labelX = centredLabelX();
      v.labelY = v.posY + h - bw - fs;
      break;
    case AdPosition::Bottom:
      v.posX = halfW - halfTex;
      v.posY = bottom;
      v.labelX = centredLabelX();
      v.labelY = v.posY + bw;
      break;
    case AdPosition::TopLeft:
      v.posX = left;
      v.posY = top;
      v.labelX = v.posX + w - lw;
      v.labelY = v.posY + h - 12 - bw;
      break;
    case AdPosition::TopRight:
      v.posX = right;
      v.posY = top;
      v.labelX = v.posX + bw;
      v.labelY = v.posY + h - bw - fs;
      break;
    case AdPosition::BottomLeft:
      v.posX = left;
      // Held upright, the bottom-left background sits by the safe area's offset below the bottom
      // edge, as the layout has always placed it.
      v.posY = portrait ? screenH - h + Sy : bottom;
      v.labelX = v.posX + w - lw;
      v.labelY = v.posY + bw;
      break;
    case AdPosition::BottomRight:
      v.posX = right;
      v.posY = bottom;
      v.labelX = v.posX + bw;
      v.labelY = v.posY + bw;
      break;
    default: return {};
  }
  // The adaptive frame is drawn at full screen width, so it has to start at the left edge whatever
  // the position chose.
  if (kind == BannerAdTypes::ADAPTIVE) v.posX = 0;
  return v;
}

// ---- Safe area

engine::Rect BannerBgManager::GetSafeArea() const {
  // Without a safe area source the whole screen counts as safe, which makes the insets zero.
  return ScreenSafeArea ? ScreenSafeArea->SafeArea() : engine::Rect{0, 0, ScreenW(), ScreenH()};
}

void BannerBgManager::Refresh() {
  const engine::Rect r = GetSafeArea();
  const engine::Vector2 size{ScreenW(), ScreenH()};
  // Called on every update, so it stops here unless the safe area, the screen size or the
  // orientation has changed.
  if (r == LastSafeArea && size == LastScreenSize && LastOrientation == engine::Screen::orientation) return;
  LastScreenSize = size;
  LastOrientation = engine::Screen::orientation;
  ApplySafeArea(r);
}

void BannerBgManager::ApplySafeArea(const engine::Rect& r) {
  // The unmodified rectangle is stored, since placement and the change test in Refresh both use
  // it; the conformed copy below serves only the log.
  LastSafeArea = r;
  engine::Rect conformed = r;
  if (!ConformX) {
    conformed.x = 0;
    conformed.width = ScreenW();
  }
  if (!ConformY) {
    conformed.y = 0;
    conformed.height = ScreenH();
  }
  if (!Logging) return;
  engine::Log::Info(gameObject().name(), ": safe area applied: x ", conformed.x, ", y ", conformed.y, ", w ",
                    conformed.width, ", h ", conformed.height, " on a ", engine::Screen::width, " x ",
                    engine::Screen::height, " screen");
}

}  // namespace game
