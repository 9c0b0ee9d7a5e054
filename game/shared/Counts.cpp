#include "game/shared/Counts.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/store/Store.h"

namespace game {

int ReadCount(const char* key) { return std::max(engine::Store::GetInt(key), 0); }

int AddToCount(const char* key, int amount) {
  const int64_t sum = int64_t{ReadCount(key)} + amount;
  const int count = static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX));
  engine::Store::SetInt(key, count);
  return count;
}

}  // namespace game
