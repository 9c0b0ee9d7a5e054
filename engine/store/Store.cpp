#include "engine/store/Store.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <system_error>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "engine/store/StoreDatabase.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct DbClose {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, DbClose>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

// The kind column holds one of these, so the file reads plainly in any SQLite browser.
constexpr const char* kKindNames[] = {"int", "float", "text"};

// An open store file. Statements are declared after the connection so they are finalized first.
struct Connection {
  Db db;
  Statement put;
  Statement erase;
  Statement eraseAll;
};

struct StoreState {
  std::string path;
  std::map<std::string, Store::Value> values;
  Connection file;
  int gameLock = -1;  // the open "<store>.lock" whose write lock says this copy of the game has the store
  // Changes in memory that the file does not hold yet: keys written or removed since the last
  // commit, and whether every key was removed first. They wait while a group is open, or while
  // another program keeps the file from us.
  std::set<std::string> waiting;
  bool waitingClear = false;
  int groupDepth = 0;
  bool refusalLogged = false;  // one log line per spell of refusals, not one per write
  uint64_t revision = 0;       // bumped by every change of the values in memory
};

StoreState& State() {
  static StoreState state;
  return state;
}

// Why a file could not be used. Only a damaged file is set aside; a store that another copy of the
// game has, a file that another program keeps locked, or one that cannot be opened (no permission,
// too many open files, disk full), is left as it is.
enum class Trouble { Damaged, OtherCopy, Busy, Other };

struct Failure {
  Trouble trouble = Trouble::Other;
  std::string reason;  // empty when the file could be used
  explicit operator bool() const { return !reason.empty(); }
};

Failure SqliteFailure(sqlite3* db, int code) {
  const int primary = code & 0xff;
  const Trouble trouble = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Trouble::Damaged
                          : primary == SQLITE_BUSY || primary == SQLITE_LOCKED  ? Trouble::Busy
                                                                                : Trouble::Other;
  return {trouble, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)};
}

// Who else holds a lock on the store file or its shared-memory index, from the kernel's table of
// locks: "; held by process 4242 (sqlite3)", a writer before a reader, or "" when none is found.
std::string HeldBy(const std::string& path) {
  struct Inode {
    unsigned major, minor;
    unsigned long number;
  };
  std::vector<Inode> files;
  for (const char* suffix : {"", "-shm"}) {
    struct stat info {};
    if (stat((path + suffix).c_str(), &info) != 0) continue;
    files.push_back({major(info.st_dev), minor(info.st_dev), info.st_ino});
  }
  std::ifstream locks("/proc/locks");
  long holder = 0;
  bool holderWrites = false;
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, advisory, access, device;
    long pid = 0;
    if (!(fields >> number >> kind >> advisory >> access >> pid >> device) || pid <= 0 || pid == getpid()) continue;
    Inode inode{};
    if (std::sscanf(device.c_str(), "%x:%x:%lu", &inode.major, &inode.minor, &inode.number) != 3) continue;
    const bool ours = std::any_of(files.begin(), files.end(), [&](const Inode& file) {
      return file.major == inode.major && file.minor == inode.minor && file.number == inode.number;
    });
    if (!ours || (holder && (holderWrites || access != "WRITE"))) continue;
    holder = pid;
    holderWrites = access == "WRITE";
  }
  if (!holder) return "";
  std::string name;
  std::getline(std::ifstream("/proc/" + std::to_string(holder) + "/comm"), name);
  return "; held by process " + std::to_string(holder) + (name.empty() ? "" : " (" + name + ")");
}

Failure Damaged(std::string reason) { return {Trouble::Damaged, std::move(reason)}; }

Statement Prepare(sqlite3* db, const char* sql, int& code) {
  sqlite3_stmt* raw = nullptr;
  code = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  return Statement(raw);
}

// Runs a query and returns its first column of the first row as text ("" when no row).
Failure QueryText(sqlite3* db, const char* sql, std::string& result) {
  int code = SQLITE_OK;
  Statement statement = Prepare(db, sql, code);
  if (code != SQLITE_OK) return SqliteFailure(db, code);
  code = sqlite3_step(statement.get());
  if (code != SQLITE_ROW && code != SQLITE_DONE) return SqliteFailure(db, code);
  const unsigned char* text = code == SQLITE_ROW ? sqlite3_column_text(statement.get(), 0) : nullptr;
  result = text ? reinterpret_cast<const char*>(text) : "";
  return {};
}

Failure Execute(sqlite3* db, const char* sql) {
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  return code == SQLITE_OK ? Failure{} : SqliteFailure(db, code);
}

// What the store table looks like: the game's own, none yet (a new file), or one a hand has
// edited (other columns too, or no primary key) that still has the game's three columns.
enum class Shape { Game, None, Edited };

constexpr const char* kGameShape = "key TEXT 1 1,kind TEXT 1 0,value  0 0";  // name, type, not null, key
constexpr const char* kCreateTable = "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)";

// The file must be a sound database holding a store table with the game's columns, or no table at
// all (a new file).
Failure CheckFile(sqlite3* db, Shape& shape) {
  std::string text;
  if (Failure failure = QueryText(db, "PRAGMA quick_check", text)) return failure;
  if (text != "ok") return Damaged("integrity check: " + text);
  if (Failure failure = QueryText(db,
                                  "SELECT group_concat(lower(name) || ' ' || upper(type) || ' ' || \"notnull\" || ' ' "
                                  "|| pk, ',') FROM pragma_table_info('store')",
                                  text)) {
    return failure;
  }
  shape = text == kGameShape ? Shape::Game : text.empty() ? Shape::None : Shape::Edited;
  if (shape == Shape::Game) return {};
  if (shape == Shape::Edited) {
    if (Failure failure = QueryText(db,
                                    "SELECT count(*) FROM pragma_table_info('store') "
                                    "WHERE lower(name) IN ('key', 'kind', 'value')",
                                    text)) {
      return failure;
    }
    return text == "3" ? Failure{} : Damaged("the store table has no key, kind and value columns");
  }
  if (Failure failure = QueryText(db, "SELECT count(*) FROM sqlite_master", text)) return failure;
  return text == "0" ? Failure{} : Damaged("the file holds other tables and no store table");
}

// A name for the old table that no table has yet: "store_set_aside_<n>".
Failure FreeTableName(sqlite3* db, std::string& name) {
  for (int n = 1;; ++n) {
    name = "store_set_aside_" + std::to_string(n);
    std::string taken;
    const std::string query = "SELECT count(*) FROM sqlite_master WHERE name = '" + name + "'";
    if (Failure failure = QueryText(db, query.c_str(), taken)) return failure;
    if (taken == "0") return {};
  }
}

// Rebuilds a hand-edited store table in the game's shape inside the caller's transaction, with
// every row that names a key and a kind (the last of a repeated key). The old table is kept under
// keptAs when it holds anything the new one does not (other columns, rows without a key or kind,
// the older rows of a repeated key); else it is dropped and keptAs is empty.
Failure Migrate(sqlite3* db, std::string& keptAs) {
  keptAs.clear();
  std::string whole;
  if (Failure failure =
          Execute(db,
                  "CREATE TABLE store_migrated (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value);"
                  "INSERT OR REPLACE INTO store_migrated SELECT key, kind, value FROM store "
                  "WHERE key IS NOT NULL AND kind IS NOT NULL ORDER BY rowid")) {
    return failure;
  }
  if (Failure failure = QueryText(db,
                                  "SELECT (SELECT count(*) FROM store) = (SELECT count(*) FROM store_migrated) "
                                  "AND (SELECT count(*) FROM pragma_table_info('store')) = 3",
                                  whole)) {
    return failure;
  }
  if (whole != "1") {
    if (Failure failure = FreeTableName(db, keptAs)) return failure;
  }
  const std::string setAside = keptAs.empty() ? "DROP TABLE store" : "ALTER TABLE store RENAME TO " + keptAs;
  if (Failure failure = Execute(db, setAside.c_str())) return failure;
  return Execute(db, "ALTER TABLE store_migrated RENAME TO store");
}

// Makes the store table the game's shape, in one transaction: created on a new file, migrated from a
// hand-edited one.
Failure Reshape(sqlite3* db, Shape shape, const std::string& path) {
  if (shape == Shape::Game) return {};
  if (Failure failure = Execute(db, "BEGIN IMMEDIATE")) return failure;
  std::string keptAs;
  Failure failure = shape == Shape::None ? Execute(db, kCreateTable) : Migrate(db, keptAs);
  if (!failure) failure = Execute(db, "COMMIT");
  if (failure) {
    Execute(db, "ROLLBACK");
    return failure;
  }
  if (shape == Shape::Edited) {
    Log::Warning("Store: the store table of ", path,
                 " was not in the game's shape; rebuilt it with every value it held",
                 keptAs.empty() ? std::string() : ", and kept the old table beside it as " + keptAs);
  }
  return {};
}

// One row as a value; false for a row no writer of ours makes (it is skipped).
bool DecodeRow(sqlite3_stmt* row, Store::Value& value) {
  const unsigned char* kind = sqlite3_column_text(row, 1);
  if (!kind) return false;
  const std::string_view kindName = reinterpret_cast<const char*>(kind);
  const int type = sqlite3_column_type(row, 2);
  if (kindName == kKindNames[0] && type == SQLITE_INTEGER) {
    const sqlite3_int64 number = sqlite3_column_int64(row, 2);
    if (number < INT_MIN || number > INT_MAX) return false;
    value = static_cast<int>(number);
    return true;
  }
  if (kindName == kKindNames[1] && (type == SQLITE_FLOAT || type == SQLITE_INTEGER || type == SQLITE_NULL)) {
    // SQLite stores a NaN as NULL.
    value = type == SQLITE_NULL ? NAN : static_cast<float>(sqlite3_column_double(row, 2));
    return true;
  }
  if (kindName == kKindNames[2] && type == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
    value = std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 2)));
    return true;
  }
  return false;
}

Failure LoadValues(sqlite3* db, std::map<std::string, Store::Value>& values) {
  int code = SQLITE_OK;
  // In the order written, so that in a hand-edited table without a key the last row of a key counts.
  Statement rows = Prepare(db, "SELECT key, kind, value FROM store ORDER BY rowid", code);
  if (code != SQLITE_OK) return SqliteFailure(db, code);
  while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
    if (!key) continue;
    std::string name(key, static_cast<size_t>(sqlite3_column_bytes(rows.get(), 0)));
    Store::Value value;
    if (DecodeRow(rows.get(), value)) {
      values[std::move(name)] = std::move(value);
    } else {
      Log::Warning("Store: skipped the unreadable value of \"", name, "\"");
    }
  }
  return code == SQLITE_DONE ? Failure{} : SqliteFailure(db, code);
}

Failure PrepareWrites(Connection& file) {
  sqlite3* db = file.db.get();
  int code = SQLITE_OK;
  file.put = Prepare(db,
                     "INSERT INTO store (key, kind, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                     code);
  if (code == SQLITE_OK) file.erase = Prepare(db, "DELETE FROM store WHERE key = ?1", code);
  if (code == SQLITE_OK) file.eraseAll = Prepare(db, "DELETE FROM store", code);
  return code == SQLITE_OK ? Failure{} : SqliteFailure(db, code);
}

// How long SQLite waits for another program's transaction on the file: at the start, and in play,
// where a longer wait would show as a stalled frame (a change refused then waits in memory for the
// next commit), and when closing, the last chance to save what waits.
constexpr int kOpenWaitMs = 1000;
constexpr int kPlayWaitMs = 25;
constexpr int kCloseWaitMs = 2000;

// Opens the file at path and reads every value; on success fills file and values.
Failure Attach(const std::string& path, Connection& file, std::map<std::string, Store::Value>& values) {
  sqlite3* raw = nullptr;
  // An absolute path keeps names such as ":memory:" or "file:..." meaning a file.
  std::error_code ignored;  // Without a current folder the path is used as given.
  const fs::path absolute = fs::absolute(path, ignored);
  const std::string filename = absolute.empty() ? path : absolute.string();
  const int code = sqlite3_open_v2(filename.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection opened{Db(raw), nullptr, nullptr, nullptr};
  if (code != SQLITE_OK) return SqliteFailure(raw, code);
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kOpenWaitMs);
  // WAL with FULL sync: a commit is on disk when it returns, even if the process dies next, and
  // another program reading the file never keeps the game from writing. SQLite's locks guard single
  // transactions only; the game's own lock beside the file keeps a second copy out.
  if (Failure failure = Execute(raw, "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL")) return failure;
  Shape shape = Shape::Game;
  std::map<std::string, Store::Value> loaded;
  if (Failure failure = Execute(raw, "BEGIN")) return failure;
  Failure failure = CheckFile(raw, shape);
  if (!failure && shape != Shape::None) failure = LoadValues(raw, loaded);
  if (!failure) failure = Execute(raw, "COMMIT");
  if (failure) {
    Execute(raw, "ROLLBACK");
    return failure;
  }
  if (Failure reshaped = Reshape(raw, shape, path)) return reshaped;
  if (Failure prepared = PrepareWrites(opened)) return prepared;
  sqlite3_busy_timeout(raw, kPlayWaitMs);
  file = std::move(opened);
  values = std::move(loaded);
  return {};
}

// Takes the game's own lock on the store, a write lock on "<path>.lock" held until Close, so that
// one copy of the game at a time saves to a store. Another copy's refusal names its process.
Failure TakeGameLock(const std::string& path, int& fd) {
  const std::string lockPath = path + ".lock";
  fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return {Trouble::Other, "cannot open " + lockPath + ": " + std::strerror(errno)};
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (fcntl(fd, F_SETLK, &lock) == 0) return {};
  const int error = errno;
  const bool held = (error == EAGAIN || error == EACCES) && fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
  close(fd);
  fd = -1;
  if (error != EAGAIN && error != EACCES)
    return {Trouble::Other, "cannot lock " + lockPath + ": " + std::strerror(error)};
  return {Trouble::OtherCopy, held ? "process " + std::to_string(lock.l_pid) : "another process"};
}

void ReleaseGameLock(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

// The SQLite files that belong to a store file and must move with it.
constexpr const char* kCompanionSuffixes[] = {"", "-wal", "-shm", "-journal"};

bool AnyExists(const std::string& base) {
  std::error_code error;
  for (const char* suffix : kCompanionSuffixes) {
    if (fs::symlink_status(base + suffix, error).type() != fs::file_type::not_found) return true;
  }
  return false;
}

// Renames the file and its companions to "<path>.damaged-<n>", n the first free number.
Failure SetAside(const std::string& path, std::string& aside) {
  int n = 1;
  while (AnyExists(path + ".damaged-" + std::to_string(n))) ++n;
  aside = path + ".damaged-" + std::to_string(n);
  for (const char* suffix : kCompanionSuffixes) {
    std::error_code error;
    if (fs::symlink_status(path + suffix, error).type() == fs::file_type::not_found) continue;
    fs::rename(path + suffix, aside + suffix, error);
    if (error) return {Trouble::Other, "cannot move " + path + suffix + " aside: " + error.message()};
  }
  return {};
}

Failure OpenOrReplace(const std::string& path, StoreState& s) {
  if (Failure locked = TakeGameLock(path, s.gameLock)) return locked;
  Failure failure = Attach(path, s.file, s.values);
  if (failure.trouble != Trouble::Damaged) return failure;
  if (!AnyExists(path)) return {Trouble::Other, failure.reason};
  std::string aside;
  if (Failure moved = SetAside(path, aside)) return moved;
  Log::Warning("Store: ", path, " could not be read (", failure.reason, "); kept it aside as ", aside,
               " and started a fresh store");
  return Attach(path, s.file, s.values);
}

// Runs a write statement whose parameters are bound, and makes it ready for the next use.
Failure Run(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  Failure failure = code == SQLITE_DONE ? Failure{} : SqliteFailure(sqlite3_db_handle(statement), code);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return failure;
}

void BindValue(sqlite3_stmt* statement, const Store::Value& value) {
  sqlite3_bind_text(statement, 2, kKindNames[value.index()], -1, SQLITE_STATIC);
  if (const int* number = std::get_if<int>(&value)) sqlite3_bind_int(statement, 3, *number);
  if (const float* real = std::get_if<float>(&value)) sqlite3_bind_double(statement, 3, *real);
  if (const std::string* text = std::get_if<std::string>(&value)) {
    sqlite3_bind_text(statement, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
  }
}

void BindKey(sqlite3_stmt* statement, const std::string& key) {
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Every waiting change as one transaction: all of them reach the file or none does.
Failure CommitWaiting(StoreState& s) {
  sqlite3* db = s.file.db.get();
  if (Failure failure = Execute(db, "BEGIN IMMEDIATE")) return failure;
  Failure failure = s.waitingClear ? Run(s.file.eraseAll.get()) : Failure{};
  for (auto key = s.waiting.begin(); !failure && key != s.waiting.end(); ++key) {
    const auto found = s.values.find(*key);
    sqlite3_stmt* statement = found == s.values.end() ? s.file.erase.get() : s.file.put.get();
    BindKey(statement, *key);
    if (found != s.values.end()) BindValue(statement, found->second);
    failure = Run(statement);
  }
  if (!failure) failure = Execute(db, "COMMIT");
  if (failure) Execute(db, "ROLLBACK");
  return failure;
}

// The waiting changes as a list for the log: "Total_Coins", "Stadium2".
std::string WaitingKeys(const StoreState& s) {
  std::string keys = s.waitingClear ? "the removal of every key" : "";
  for (const std::string& key : s.waiting) keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
  return keys;
}

bool Waits(const StoreState& s) { return !s.waiting.empty() || s.waitingClear; }

// Writes what waits, unless a group is still open; empty when there was nothing to write.
Failure WriteWaiting(StoreState& s) {
  if (!s.file.db || s.groupDepth > 0 || !Waits(s)) return {};
  if (Failure failure = CommitWaiting(s)) return failure;
  if (s.refusalLogged) Log::Info("Store: saved the changes that waited for the file");
  s.refusalLogged = false;
  s.waiting.clear();
  s.waitingClear = false;
  return {};
}

// Writes what waits; a refusal is logged once, and the changes wait in memory for the next try.
// Only the first try of a spell of refusals waits for the other program: the tries after it, while
// the file is still refused, cost a frame nothing.
void SaveOrWait(StoreState& s) {
  if (s.refusalLogged && s.file.db) sqlite3_busy_timeout(s.file.db.get(), 0);
  const Failure failure = WriteWaiting(s);
  if (s.file.db) sqlite3_busy_timeout(s.file.db.get(), kPlayWaitMs);
  if (!failure || s.refusalLogged) return;
  s.refusalLogged = true;
  Log::Error("Store: could not save ", WaitingKeys(s), " to the file (", failure.reason, HeldBy(s.path),
             "); the values hold in memory and are saved with the next change or when the game closes");
}

// A value of the wrong kind is most likely an old or hand-edited file: worth a line in the log.
constexpr const char* kKindWords[] = {"an integer", "a float", "a text"};

template <class T>
T Get(const std::string& key, const T& defaultValue) {
  const auto& values = State().values;
  const auto found = values.find(key);
  if (found == values.end()) return defaultValue;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  const char* quote = std::is_same_v<T, std::string> ? "\"" : "";
  Log::Warning("Store: \"", key, "\" holds ", kKindWords[found->second.index()], " where ",
               kKindWords[Store::Value(defaultValue).index()], " is read; using the default ", quote, defaultValue,
               quote);
  return defaultValue;
}

}  // namespace

bool Store::Open(const std::string& path) {
  Close();
  StoreState& s = State();
  s.values.clear();
  ++s.revision;
  s.path = path;
  if (path.empty()) {
    Log::Warning("Store: no file given; values are kept in memory for this run");
    return false;
  }
  std::error_code error;
  if (fs::is_directory(path, error)) {
    Log::Error("Store: ", path, " is a folder, not a store file; it is left as it is and values are kept in memory ",
               "for this run");
    return false;
  }
  // A folder that cannot be made shows up as a file that cannot be opened.
  if (fs::path(path).has_parent_path()) fs::create_directories(fs::path(path).parent_path(), error);
  const Failure failure = OpenOrReplace(path, s);
  if (!failure) return true;
  ReleaseGameLock(s.gameLock);
  if (failure.trouble == Trouble::OtherCopy) {
    Log::Error("Store: ", path, " is in use by another copy of the game (", failure.reason,
               "); this copy saves nothing to it and keeps its values in memory for this run");
  } else if (failure.trouble == Trouble::Busy) {
    Log::Error("Store: ", path, " is locked by another program (", failure.reason, HeldBy(path),
               "); the file is left as it is and values are kept in memory for this run");
  } else {
    Log::Error("Store: cannot use ", path, " (", failure.reason, "); the file is left as it is and values are kept ",
               "in memory for this run");
  }
  return false;
}

void Store::Close() {
  StoreState& s = State();
  if (s.file.db) {
    // The last chance to save what waits: the bounded wait for another program to let go.
    sqlite3_busy_timeout(s.file.db.get(), kCloseWaitMs);
    const Failure failure =
        s.groupDepth > 0 ? Failure{Trouble::Other, "a group of changes is still open"} : WriteWaiting(s);
    if (failure && Waits(s)) {
      Log::Error("Store: closed ", s.path, " without saving ", WaitingKeys(s), " (", failure.reason, HeldBy(s.path),
                 "); those changes of this run are lost");
    }
  }
  s.file = Connection{};
  ReleaseGameLock(s.gameLock);
  s.waiting.clear();
  s.waitingClear = false;
  s.refusalLogged = false;
}

bool Store::IsOpen() { return State().file.db != nullptr; }

bool Store::IsDurable() {
  sqlite3* db = State().file.db.get();
  std::string journal, sync;
  if (!db || QueryText(db, "PRAGMA journal_mode", journal) || QueryText(db, "PRAGMA synchronous", sync)) return false;
  return journal == "wal" && sync == "2";  // 2 is FULL
}

const std::string& Store::path() { return State().path; }

std::string Store::DefaultPath() { return DataFolder() + "/brenvolt.db"; }

bool Store::HasKey(const std::string& key) { return State().values.contains(key); }

uint64_t Store::revision() { return State().revision; }

int Store::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }

float Store::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }

std::string Store::GetString(const std::string& key, const std::string& defaultValue) { return Get(key, defaultValue); }

void Store::SetInt(const std::string& key, int value) { Put(key, value); }

void Store::SetFloat(const std::string& key, float value) { Put(key, value); }

void Store::SetString(const std::string& key, const std::string& value) { Put(key, value); }

void Store::Put(const std::string& key, Value value) {
  StoreState& s = State();
  s.values[key] = std::move(value);
  ++s.revision;
  if (s.file.db) s.waiting.insert(key);
  SaveOrWait(s);
}

void Store::DeleteKey(const std::string& key) {
  StoreState& s = State();
  s.values.erase(key);
  ++s.revision;
  if (s.file.db) s.waiting.insert(key);
  SaveOrWait(s);
}

void Store::DeleteAll() {
  StoreState& s = State();
  s.values.clear();
  ++s.revision;
  s.waiting.clear();
  s.waitingClear = s.file.db != nullptr;
  SaveOrWait(s);
}

Store::Transaction::Transaction() { ++State().groupDepth; }

Store::Transaction::~Transaction() {
  StoreState& s = State();
  if (--s.groupDepth == 0) SaveOrWait(s);
}

std::vector<std::pair<std::string, Store::Value>> Store::All() {
  const auto& values = State().values;
  return {values.begin(), values.end()};
}

sqlite3* storedb::Connection() { return State().file.db.get(); }

}  // namespace engine
