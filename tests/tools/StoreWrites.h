#pragma once
// The endless, repeatable list of changes the store writer makes, shared with the test that kills it
// so both agree on what change number n was.
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/store/Store.h"

namespace store_writes {

struct Change {
  std::string key;
  std::optional<engine::Store::Value> value;  ///< none: the key is removed
};

/// Change number n: integers, floats and texts (some longer than a page) over a few keys, so keys are
/// overwritten with values of every kind, and now and then one is removed.
inline Change Nth(long n) {
  Change change{"Key" + std::to_string(n * 5 % 17), std::nullopt};
  if (n % 29 == 28) return change;
  switch (n % 3) {
    case 0: change.value = static_cast<int>(static_cast<unsigned>(n) * 2654435761u); break;
    case 1: change.value = static_cast<float>(n) * 0.37f - 100.0f; break;
    default: {
      const size_t length = n % 5 == 2 ? 3000 : static_cast<size_t>(n % 40);
      change.value = "change " + std::to_string(n) + ' ' + std::string(length, static_cast<char>('a' + n % 26));
    }
  }
  return change;
}

/// Makes change n in the store; returns once the store says it is saved.
inline void Apply(const Change& change) {
  if (!change.value) {
    engine::Store::DeleteKey(change.key);
    return;
  }
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, int>) engine::Store::SetInt(change.key, v);
        if constexpr (std::is_same_v<T, float>) engine::Store::SetFloat(change.key, v);
        if constexpr (std::is_same_v<T, std::string>) engine::Store::SetString(change.key, v);
      },
      *change.value);
}

}  // namespace store_writes
