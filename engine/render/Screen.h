#pragma once
// The size of the picture the game draws into, in pixels. The window writes it when it opens and
// whenever it is resized; headless runs keep the landscape default.

namespace engine {

struct Screen {
  /// Drawable width in pixels.
  static inline int width = 1280;
  /// Drawable height in pixels.
  static inline int height = 720;

  /// Width over height (1 for a degenerate size).
  static float aspect() { return height > 0 && width > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace engine
