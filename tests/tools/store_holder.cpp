// Another program with the store file open, as a backup tool or the sqlite3 shell would have it:
// store_holder PATH read|write. Opens PATH with SQLite, then holds a read transaction (having read
// every row) or the write lock, prints "holding" and keeps it until its standard input ends.
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string_view mode = argv[2];
  if (mode != "read" && mode != "write") return 2;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return 1;
  const char* take = mode == "read" ? "BEGIN; SELECT count(*) FROM store" : "BEGIN IMMEDIATE";
  if (sqlite3_exec(db, take, nullptr, nullptr, nullptr) != SQLITE_OK) {
    std::fprintf(stderr, "store_holder: %s\n", sqlite3_errmsg(db));
    sqlite3_close(db);
    return 1;
  }
  std::printf("holding\n");
  std::fflush(stdout);
  char buffer[64];
  while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
  }
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return 0;
}
