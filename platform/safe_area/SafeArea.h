#pragma once
// The safe area: the part of the screen no notch, cut-out or rounded corner covers, in pixels
// with the origin at the bottom-left (as the screen's pointers count). The desktop's window is
// safe all over; a simulated phone (--device) reports its own cut-outs; on Android the activity's
// window insets arrive through a small bridge; a test sets the rectangle itself.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ui/Rect.h"

namespace platform {

/// A phone the desktop can pretend to be: its safe area as shares of the screen (x, y, width,
/// height), held upright and held sideways, and its screen's dots per inch.
struct SimulatedPhone {
  const char* name;
  engine::Rect portrait;
  engine::Rect landscape;
  float dpi;
};
/// "notch", "notch-max", "tall-left" and "tall-right".
const std::vector<SimulatedPhone>& SimulatedPhones();
/// The phone of that name, or null.
const SimulatedPhone* FindSimulatedPhone(std::string_view name);

class SafeAreaProvider {
 public:
  virtual ~SafeAreaProvider() = default;
  /// The safe area of the current screen, in pixels.
  virtual engine::Rect SafeArea() const = 0;

  /// The provider in use (the whole window when none was set).
  static SafeAreaProvider& Get();
  /// Replaces the provider in use (null restores the whole window).
  static void Set(std::shared_ptr<SafeAreaProvider> provider);
};

/// The whole screen.
class WindowSafeArea : public SafeAreaProvider {
 public:
  engine::Rect SafeArea() const override;
};

/// A simulated phone's safe area on the current screen: its upright shares while the screen is
/// narrower than tall, else its sideways ones.
class SimulatedSafeArea : public SafeAreaProvider {
 public:
  explicit SimulatedSafeArea(const SimulatedPhone& phone) : phone_(phone) {}
  engine::Rect SafeArea() const override;

 private:
  SimulatedPhone phone_;
};

/// The window less the insets the Android activity last reported (the whole window until then).
class AndroidSafeArea : public SafeAreaProvider {
 public:
  engine::Rect SafeArea() const override;
  /// Called by the activity when its window insets change, in pixels.
  static void SetInsets(int left, int top, int right, int bottom);
};

/// Answers what a test set.
class RecordingSafeArea : public SafeAreaProvider {
 public:
  engine::Rect SafeArea() const override { return area; }
  engine::Rect area;
};

}  // namespace platform
