#pragma once
// The persistent store: integer, float and text values per key, in an SQLite file.
// Reads come from memory; every write reaches the file before it returns, unless another program
// is writing to the file just then: the change then waits in memory and goes with the next
// commit, or at Close. Main thread only.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Store {
 public:
  using Value = std::variant<int, float, std::string>;

  /// Opens (or creates) the store file, replacing the values in memory with the file's, and holds
  /// it for this copy of the game until Close, through a lock of the game's own on "<path>.lock";
  /// other programs may read the file meanwhile, and write to it between the game's commits. A file
  /// that is not a database or is corrupt is kept aside as "<path>.damaged-<n>", the log says so,
  /// and a fresh store is made at the path; a store table a hand has edited but that still has the
  /// key, kind and value columns is read and rebuilt in the game's shape instead. Any other failure
  /// (a folder at the path, the store in use by another copy of the game, the file locked by
  /// another program, no permission) is logged, naming what holds the file, the file left
  /// untouched, and false returned: values then live in memory for this run. The parent folder is
  /// created when missing.
  static bool Open(const std::string& path);
  /// Saves what waits, giving another program that holds the file up to 2 s to let go (what still
  /// cannot be saved is named in the log), and releases the file. Values stay readable; later
  /// writes live in memory until the next Open.
  static void Close();
  /// True while a file takes every write.
  static bool IsOpen();
  /// True while the open file writes ahead to a log with full sync: a write that has returned
  /// survives the process, or the whole machine, stopping right after.
  static bool IsDurable();
  /// The path given to the last Open ("" before any); valid until the next Open.
  static const std::string& path();
  /// The default store file, "brenvolt.db" in the data folder.
  static std::string DefaultPath();

  /// A count that changes whenever any value changes (a write, a removal, an Open): a reader that
  /// follows a value every frame reads it again only when this has moved.
  static uint64_t revision();
  /// True when the key holds a value of any kind.
  static bool HasKey(const std::string& key);
  /// The stored integer, or the default when the key is absent or holds another kind (logged).
  static int GetInt(const std::string& key, int defaultValue = 0);
  /// The stored float, or the default when the key is absent or holds another kind (logged).
  static float GetFloat(const std::string& key, float defaultValue = 0);
  /// The stored text, or the default when the key is absent or holds another kind (logged).
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  // Each write replaces the key's value of any kind and is in the file when it returns; a write
  // the file refuses is logged, holds in memory and is saved with the next commit or at Close.
  /// Stores an integer under the key.
  static void SetInt(const std::string& key, int value);
  /// Stores a float under the key.
  static void SetFloat(const std::string& key, float value);
  /// Stores a text under the key.
  static void SetString(const std::string& key, const std::string& value);
  /// Removes one key (nothing when absent), from memory and the file.
  static void DeleteKey(const std::string& key);
  /// Removes every key.
  static void DeleteAll();
  /// Every key with its value, sorted by key (for the report); a copy the caller owns.
  static std::vector<std::pair<std::string, Value>> All();

  class Transaction;

 private:
  static void Put(const std::string& key, Value value);
};

/// While one lives, the store's writes are gathered: the outermost one commits them all in one
/// transaction when it ends, so every write of the group reaches the file or none does (a
/// refused commit is logged and the values hold in memory for the run). Nested ones join the
/// outermost. Main thread only.
class Store::Transaction {
 public:
  Transaction();
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
};

}  // namespace engine
