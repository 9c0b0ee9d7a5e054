#pragma once
// "Career_Mode": the stadium behind the career screen, its one mode tab, the career list of ten
// levels (scrolling, two a row) beside the trophy, the training list of five exercises, the back,
// next and settings buttons, and the loading screen.

namespace game {

/// Registers the scene "Career_Mode".
void RegisterCareerModeScene();

}  // namespace game
