#pragma once
// Scene lists indexed by level, tab or stadium number may be shorter than the numbers asked for
// and may hold empty entries; both read as no object.
#include <vector>

namespace game {

template <class T>
T* EntryAt(const std::vector<T*>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

}  // namespace game
