#pragma once
// A table of its own in the store's file, beside the player's values and through the store's one
// connection: rows of integer and text cells under a key (the first column). Each write is in the
// file when it returns. A table found in another shape, or unreadable, is started anew and the log
// says so; the player's values are never touched. Main thread only.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class StoreTable {
 public:
  enum class Kind { Integer, Text };
  struct Column {
    std::string name;
    Kind kind;
  };
  using Cell = std::variant<int64_t, std::string>;
  /// One cell a column, in the columns' order; the first is the row's key.
  using Row = std::vector<Cell>;

  /// A table of that name and columns; names are lower-case letters, digits and '_', the table's
  /// neither "store" nor "sqlite_..." (anything else is a programming error, logged, and the
  /// table then refuses every call). Nothing is touched until the first call.
  StoreTable(std::string name, std::vector<Column> columns);

  /// True while the store has its file open: rows then outlive the process.
  static bool Available();
  /// Every row, in key order; a row whose cells are not of their columns' kinds is skipped and
  /// logged. Empty when no file is open.
  std::vector<Row> Rows() const;
  /// Inserts the row, or replaces the one with its key. False (logged) when no file is open, the
  /// row does not fit the columns, or the file refused it.
  bool Put(const Row& row) const;
  /// Removes the row with that key (nothing when absent). False as Put.
  bool Erase(const Cell& key) const;
  /// Removes every row. False as Put.
  bool Clear() const;

  const std::string& name() const { return name_; }

 private:
  bool Ready() const;
  bool Fits(const Row& row) const;

  std::string name_;
  std::vector<Column> columns_;
  bool valid_;
};

}  // namespace engine
