#pragma once
// The scene's live canvases, kept as they switch on and off so the UI need not search the scene
// every frame.
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class Canvas;

class CanvasList : public SceneExtension {
 public:
  using SceneExtension::SceneExtension;
  /// Adds a canvas (done by Canvas when it switches on; no-op when listed).
  void Add(Canvas& canvas);
  /// Takes a canvas off (done by Canvas when it switches off or goes).
  void Remove(Canvas& canvas);
  /// The listed canvases, in no set order; valid until the next Add or Remove.
  const std::vector<Canvas*>& canvases() const { return canvases_; }

 private:
  std::vector<Canvas*> canvases_;
};

}  // namespace engine
