#pragma once
// A small scene that shows the engine at work before any game scene is chosen.
namespace app {
/// Registers the scene "Demo".
void RegisterDemoScene();
}
