#pragma once
// A small scene that shows the engine at work before any game scene is chosen.
namespace app {
inline constexpr const char* kDemoScene = "Demo";
/// Registers the scene kDemoScene.
void RegisterDemoScene();
}  // namespace app
