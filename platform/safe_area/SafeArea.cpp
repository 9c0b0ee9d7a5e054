/*
 * Answers which part of the screen is clear of cut-outs, through the provider that Get returns:
 * the whole window, a simulated phone's shares scaled to the screen, or the window less the insets
 * the Android activity last reported. These three read the screen's size at each call, so a resize
 * or rotation shows in the next answer.
 */
#include "platform/safe_area/SafeArea.h"

#include <array>

#include "engine/render/Screen.h"

#if defined(__ANDROID__)
#include <jni.h>
#endif

namespace platform {
namespace {

std::shared_ptr<SafeAreaProvider>& Current() {
  static std::shared_ptr<SafeAreaProvider> provider = std::make_shared<WindowSafeArea>();
  return provider;
}

// Insets reported by the activity: left, top, right, bottom.
std::array<int, 4>& Insets() {
  static std::array<int, 4> insets{};
  return insets;
}

float Width() { return static_cast<float>(engine::Screen::width); }
float Height() { return static_cast<float>(engine::Screen::height); }

}  // namespace

// Built once and not changed afterwards, so pointers from FindSimulatedPhone stay good for the
// run.
const std::vector<SimulatedPhone>& SimulatedPhones() {
  static const std::vector<SimulatedPhone> phones = {
      {"notch", {0, 0.04187192f, 1, 0.9039409f}, {0.054187194f, 0.056f, 0.89162564f, 0.944f}, 458},
      {"notch-max", {0, 0.03794643f, 1, 0.9129464f}, {0.04910714f, 0.050724637f, 0.90178573f, 0.9492754f}, 458},
      {"tall-left", {0, 0, 1, 0.94222975f}, {0, 0, 0.94222975f, 1}, 494},
      {"tall-right", {0, 0, 1, 0.94222975f}, {0.05777027f, 0, 0.94222975f, 1}, 494},
  };
  return phones;
}

const SimulatedPhone* FindSimulatedPhone(std::string_view name) {
  for (const SimulatedPhone& phone : SimulatedPhones()) {
    if (name == phone.name) return &phone;
  }
  return nullptr;
}

SafeAreaProvider& SafeAreaProvider::Get() { return *Current(); }

void SafeAreaProvider::Set(std::shared_ptr<SafeAreaProvider> provider) {
  Current() = provider ? std::move(provider) : std::make_shared<WindowSafeArea>();
}

engine::Rect WindowSafeArea::SafeArea() const { return {0, 0, Width(), Height()}; }

engine::Rect SimulatedSafeArea::SafeArea() const {
  // A square screen takes the sideways shares. On a screen of 2000 by 1000, "tall-left" gives a
  // width of 0.94222975 * 2000, about 1884, and the full height of 1000.
  const engine::Rect& share = Width() < Height() ? phone_.portrait : phone_.landscape;
  return {share.x * Width(), share.y * Height(), share.width * Width(), share.height * Height()};
}

engine::Rect AndroidSafeArea::SafeArea() const {
  const auto& [left, top, right, bottom] = Insets();
  // The origin is at the bottom, so y starts at the bottom inset and the top one only shortens the
  // height: insets 0, 100, 0, 50 on 1000 by 2000 give 0, 50, 1000, 1850.
  return {static_cast<float>(left), static_cast<float>(bottom), Width() - static_cast<float>(left + right),
          Height() - static_cast<float>(top + bottom)};
}

void AndroidSafeArea::SetInsets(int left, int top, int right, int bottom) { Insets() = {left, top, right, bottom}; }

}  // namespace platform

#if defined(__ANDROID__)
// The activity's bridge: it reports its window's display-cut-out insets whenever they change.
extern "C" JNIEXPORT void JNICALL Java_com_brenvolt_game_BrenvoltActivity_nativeSetSafeInsets(JNIEnv*, jclass, jint left,
                                                                                            jint top, jint right,
                                                                                            jint bottom) {
  platform::AndroidSafeArea::SetInsets(left, top, right, bottom);
}
#endif
