#pragma once
// "Splash", the game's first scene: the stadium at night behind the privacy notice (first launch
// only) and the loading screen with its filling bar. It also makes the objects that live through
// every later scene (the analytics event sender).
namespace game {
/// Registers the scene "Splash".
void RegisterSplashScene();
}
