#pragma once
// The splash scene's controller: the privacy notice on a first launch, then the loading screen,
// whose bar fills in a hundred frames with its percentage before the main menu loads.
//
// A consented start waits 1 s, fills, waits 2.5 s and loads "MainMenu". After OK on a first
// launch the same sequence starts at once from the OK handler, so the player who just agreed
// sees the same loading screen as on every later launch.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Loading : public engine::Component, public engine::LiveInstance<Loading> {
 public:
  /// Frames of the fill, each adding kFillStep.
  static constexpr int kFillFrames = 100;
  static constexpr float kFillStep = 0.01f;
  /// Above this the text reads "100%" (so 97 to 99 never show).
  static constexpr float kFullShownAbove = 0.97f;
  /// Game seconds before the fill starts, and after it until the main menu loads.
  static constexpr float kWaitBeforeFill = 1.0f;
  static constexpr float kWaitAfterFill = 2.5f;

  /// Progress of the bar, 0..1.
  float fillMount = 0;
  engine::Text* txtLoading = nullptr;
  engine::GameObject* Privacy_Screen = nullptr;
  engine::GameObject* Loading_screen = nullptr;
  /// The bar's fill, widened with fillMount up to fillWidth canvas units (optional).
  engine::RectTransform* fillBar = nullptr;
  float fillWidth = 0;

  void Awake() override;
  void Start() override;

  /// The privacy screen's OK: consent stored, loading screen shown, the fill sequence started.
  void Ok_Button_Pressed();
  /// Starts the fill sequence from an empty bar.
  void myCo();

  /// The text shown for a bar at that fill: "100%" above kFullShownAbove, else the whole percent.
  static std::string PercentText(float fill);

 private:
  engine::Routine WaitThenFill();
  engine::Routine Fill();
  void ShowFill();
};

}  // namespace game
