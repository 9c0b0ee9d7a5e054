#pragma once
// Every existing instance of a render component type, in creation order, so the renderer and
// Camera::main() never scan the scene (and never allocate) to find them.
#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Registry {
 public:
  /// Every instance alive now, live or not, in creation order; valid until one is made or destroyed.
  static const std::vector<T*>& All() { return items_; }
  static void Add(T* item) { items_.push_back(item); }
  static void Remove(T* item) { items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end()); }

 private:
  static inline std::vector<T*> items_;
};

}  // namespace engine
