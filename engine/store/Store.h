#pragma once
// The persistent store: integer, float and text values per key, in an SQLite file.
// Reads come from memory; every write reaches the file before it returns.
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Store {
 public:
  using Value = std::variant<int, float, std::string>;

  /// Opens (or creates) the store file. A file that cannot be opened or read is kept aside under
  /// a new name, the log says so, and a fresh store is used. Returns false only if even a fresh
  /// file cannot be made (then values live in memory for this run).
  static bool Open(const std::string& path);
  static void Close();
  static const std::string& path();

  static bool HasKey(const std::string& key);
  /// The stored integer, or the default when the key is absent or holds another kind.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Every key with its value, sorted by key (for the report).
  static std::vector<std::pair<std::string, Value>> All();
};

}  // namespace engine
