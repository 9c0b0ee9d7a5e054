/*
 * Corrects stored values as they are read; AddToCount starts from ReadCount, so a negative stored
 * count is treated as 0 before the amount is added.
 */
#include "game/shared/Counts.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/store/Store.h"
#include "game/shared/StoreKeys.h"

namespace game {

int ReadCount(const char* key) { return std::max(engine::Store::GetInt(key), 0); }

int ReadLevelCount(const char* key) {
  return std::max(engine::Store::GetInt(key, keys::kFirstUnlockedLevel), keys::kFirstUnlockedLevel);
}

float ReadVolume(const char* key) {
  const float volume = engine::Store::GetFloat(key);
  return std::isfinite(volume) ? volume : 0.0f;
}

int AddToCount(const char* key, int amount) {
  // Summed in 64 bits, because INT_MAX + 1 would overflow an int before the clamp could act.
  const int64_t sum = int64_t{ReadCount(key)} + amount;
  const int count = static_cast<int>(std::clamp<int64_t>(sum, 0, INT_MAX));
  engine::Store::SetInt(key, count);
  return count;
}

}  // namespace game
