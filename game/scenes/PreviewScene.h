#pragma once
// "Preview": a field player in a team kit and a keeper on the pitch, each playing every clip in
// turn with the clip's name on screen.
namespace game {
/// Registers the scene "Preview".
void RegisterPreviewScene();
}
