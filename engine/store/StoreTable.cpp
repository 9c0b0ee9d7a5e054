/*
 * Keeps rows of integer and text cells in an SQLite table, building each statement from the
 * table's name and column list. Rows, Put, Erase and Clear go through Ready first, which compares
 * the columns found in the file with the wanted ones as text and creates or replaces the table
 * when they differ. No connection or statement is kept between calls, so a Store::Close or a new
 * Store::Open in between is noticed by the next call.
 */
#include "engine/store/StoreTable.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/store/StoreDatabase.h"

namespace engine {
namespace {

// Ties a statement's life to its scope, so the early returns below still finalize it; a statement
// left over would hold up closing the connection.
struct StatementFinalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

const char* TypeName(StoreTable::Kind kind) { return kind == StoreTable::Kind::Integer ? "INTEGER" : "TEXT"; }

// Names are joined into the SQL unquoted, since SQLite binds values but not identifiers; this test
// keeps spaces, quotes and semicolons out of them. "score_1" passes, "Score_1" does not.
bool IsPlainName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
  });
}

// Gives null when SQLite rejects the text; the reason stays in sqlite3_errmsg for the caller to
// log.
Statement Prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) return nullptr;
  return Statement(raw);
}

bool Execute(sqlite3* db, const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BindCell(sqlite3_stmt* statement, int index, const StoreTable::Cell& cell) {
  if (const int64_t* number = std::get_if<int64_t>(&cell)) {
    sqlite3_bind_int64(statement, index, *number);
    return;
  }
  const std::string& text = std::get<std::string>(cell);
  // Passing the length binds a text with a zero byte inside whole; SQLITE_TRANSIENT makes SQLite
  // take its own copy, so the cell need not outlive the call.
  sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The table's columns as "name TYPE, name TYPE", the way the game creates it.
std::string Shape(const std::vector<StoreTable::Column>& columns) {
  // Columns id (Integer) and label (Text) give "id INTEGER, label TEXT". Ready both compares and
  // creates with this string, so a table it has just made matches on the next call.
  std::string shape;
  for (const auto& column : columns) {
    shape += (shape.empty() ? "" : ", ") + column.name + " " + TypeName(column.kind);
  }
  return shape;
}

// The shape found in the file, as Shape writes it ("" when there is no such table).
bool FoundShape(sqlite3* db, const std::string& table, std::string& shape) {
  // upper() lets a type declared as "integer" match "INTEGER". A missing table yields no rows,
  // which counts as a successful read with an empty shape.
  Statement query = Prepare(db, "SELECT name, upper(type) FROM pragma_table_info(?1)");
  if (!query) return false;
  sqlite3_bind_text(query.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
  shape.clear();
  int code;
  while ((code = sqlite3_step(query.get())) == SQLITE_ROW) {
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 0));
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), 1));
    shape += (shape.empty() ? "" : ", ") + std::string(name ? name : "") + " " + (type ? type : "");
  }
  // After an error midway the shape may hold only some of the columns, so callers must test the
  // result before relying on it.
  return code == SQLITE_DONE;
}

}  // namespace

StoreTable::StoreTable(std::string name, std::vector<Column> columns)
    : name_(std::move(name)), columns_(std::move(columns)) {
  // The player's values live in "store", and "sqlite_" names are the database's own: neither may
  // ever be started anew by a table of this kind.
  valid_ = IsPlainName(name_) && name_ != "store" && !name_.starts_with("sqlite_") && !columns_.empty() &&
           std::all_of(columns_.begin(), columns_.end(), [](const Column& c) { return IsPlainName(c.name); });
  if (!valid_) Log::Error("Store: a table named \"", name_, "\" with these columns cannot be kept");
}

bool StoreTable::Available() { return storedb::Connection() != nullptr; }

// Makes sure the table is there in the game's shape: created when missing, started anew when it
// is found in another one (an older game, a hand edit) or cannot be read.
bool StoreTable::Ready() const {
  sqlite3* db = storedb::Connection();
  if (!valid_ || !db) return false;
  const std::string wanted = Shape(columns_);
  std::string found;
  const bool readable = FoundShape(db, name_, found);
  if (readable && found == wanted) return true;
  // An empty shape that was read properly means no table, and goes straight to the create. Another
  // shape, or a failed read, first drops what holds the name, rows included.
  if (!found.empty() || !readable) {
    Log::Warning("Store: the table \"", name_, "\" was not as the game keeps it (",
                 readable ? found : sqlite3_errmsg(db), "); started it anew, the player's values untouched");
    // One of the two fails: whichever kind of thing holds the name goes.
    Execute(db, "DROP VIEW IF EXISTS " + name_);
    Execute(db, "DROP TABLE IF EXISTS " + name_);
  }
  // The first column becomes the primary key, which is what lets Put replace a row by its key.
  std::string create =
      "CREATE TABLE IF NOT EXISTS " + name_ + " (" + wanted + ", PRIMARY KEY (" + columns_[0].name + "))";
  if (Execute(db, create)) return true;
  Log::Warning("Store: cannot make the table \"", name_, "\" (", sqlite3_errmsg(db), ")");
  return false;
}

bool StoreTable::Fits(const Row& row) const {
  if (row.size() != columns_.size()) return false;
  for (size_t i = 0; i < row.size(); ++i) {
    // Compares two booleans: with an Integer column and then a Text one, {5, "a"} fits, while
    // {"a", 5} fails here and {5} fails the size test.
    if (std::holds_alternative<int64_t>(row[i]) != (columns_[i].kind == Kind::Integer)) return false;
  }
  return true;
}

std::vector<StoreTable::Row> StoreTable::Rows() const {
  std::vector<Row> rows;
  if (!Ready()) return rows;
  sqlite3* db = storedb::Connection();
  std::string columns;
  for (const auto& column : columns_) columns += (columns.empty() ? "" : ", ") + column.name;
  Statement query = Prepare(db, "SELECT " + columns + " FROM " + name_ + " ORDER BY " + columns_[0].name);
  if (!query) return rows;
  int code;
  size_t skipped = 0;
  while ((code = sqlite3_step(query.get())) == SQLITE_ROW) {
    Row row;
    for (size_t i = 0; i < columns_.size(); ++i) {
      const int type = sqlite3_column_type(query.get(), static_cast<int>(i));
      // SQLite types each value rather than each column, so an INTEGER column can still hold text.
      // A cell of the wrong type, or a null, adds nothing to the row, and the size test after the
      // loop then drops the whole row.
      if (columns_[i].kind == Kind::Integer && type == SQLITE_INTEGER) {
        row.emplace_back(static_cast<int64_t>(sqlite3_column_int64(query.get(), static_cast<int>(i))));
      } else if (columns_[i].kind == Kind::Text && type == SQLITE_TEXT) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(query.get(), static_cast<int>(i)));
        row.emplace_back(
            std::string(text, static_cast<size_t>(sqlite3_column_bytes(query.get(), static_cast<int>(i)))));
      }
    }
    if (row.size() == columns_.size()) {
      rows.push_back(std::move(row));
    } else {
      ++skipped;
    }
  }
  if (skipped > 0) {
    Log::Warning("Store: skipped ", skipped, skipped == 1 ? " unreadable row" : " unreadable rows", " of the table \"",
                 name_, "\"");
  }
  // The rows read before the error are still returned.
  if (code != SQLITE_DONE)
    Log::Warning("Store: the table \"", name_, "\" could not be read whole (", sqlite3_errmsg(db), ")");
  return rows;
}

bool StoreTable::Put(const Row& row) const {
  // Tested before Ready, so a misfit row causes no work on the file, not even creating the table.
  if (!Fits(row)) {
    Log::Error("Store: a row that does not fit the table \"", name_, "\" was not kept");
    return false;
  }
  if (!Ready()) return false;
  sqlite3* db = storedb::Connection();
  std::string places;
  // Three columns give "?1, ?2, ?3". SQLite numbers parameters from 1, hence the i + 1 when
  // binding row[i].
  for (size_t i = 1; i <= columns_.size(); ++i) places += (i == 1 ? "?" : ", ?") + std::to_string(i);
  Statement put = Prepare(db, "INSERT OR REPLACE INTO " + name_ + " VALUES (" + places + ")");
  if (put) {
    for (size_t i = 0; i < row.size(); ++i) BindCell(put.get(), static_cast<int>(i + 1), row[i]);
    if (sqlite3_step(put.get()) == SQLITE_DONE) return true;
  }
  Log::Warning("Store: could not save a row of the table \"", name_, "\" (", sqlite3_errmsg(db), ")");
  return false;
}

bool StoreTable::Erase(const Cell& key) const {
  if (!Ready()) return false;
  sqlite3* db = storedb::Connection();
  Statement erase = Prepare(db, "DELETE FROM " + name_ + " WHERE " + columns_[0].name + " = ?1");
  if (erase) {
    BindCell(erase.get(), 1, key);
    // A DELETE that matches no row also ends in SQLITE_DONE, so an absent key counts as success.
    if (sqlite3_step(erase.get()) == SQLITE_DONE) return true;
  }
  Log::Warning("Store: could not remove a row of the table \"", name_, "\" (", sqlite3_errmsg(db), ")");
  return false;
}

bool StoreTable::Clear() const {
  if (!Ready()) return false;
  sqlite3* db = storedb::Connection();
  // Only the rows go; the table keeps its shape for the next Ready.
  if (Execute(db, "DELETE FROM " + name_)) return true;
  Log::Warning("Store: could not empty the table \"", name_, "\" (", sqlite3_errmsg(db), ")");
  return false;
}

}  // namespace engine
