/*
 * Keeps canvas pointers without duplicates; removing one that is not listed changes nothing.
 */
#include "engine/ui/CanvasList.h"

#include <algorithm>

namespace engine {

void CanvasList::Add(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void CanvasList::Remove(Canvas& canvas) { std::erase(canvases_, &canvas); }

}  // namespace engine
