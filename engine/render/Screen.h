#pragma once
// The picture the game draws into: its size in pixels, the display's density and which way up it
// is held. The window writes them when it opens and whenever it is resized; headless runs keep the
// landscape defaults.

namespace engine {

enum class ScreenOrientation { Landscape, Portrait };

struct Screen {
  /// Drawable width in pixels.
  static inline int width = 1280;
  /// Drawable height in pixels.
  static inline int height = 720;
  /// Pixels per density-independent pixel: the display's dots per inch over 160, as phones count it
  /// (1 when the display does not say).
  static inline float density = 1;
  /// Above 0: the density every screen reports instead of its own (a simulated phone's).
  static inline float simulatedDensity = 0;
  /// Which way up the display is; the game asks for landscape only.
  static inline ScreenOrientation orientation = ScreenOrientation::Landscape;

  /// Width over height (1 for a degenerate size).
  static float aspect() { return height > 0 && width > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace engine
