#pragma once
// The store's one open SQLite connection, lent to the other tables kept in the store's file
// (StoreTable). For engine/store alone.
struct sqlite3;

namespace engine::storedb {

/// The open store file's connection; null while none is open. Valid until the next Store::Open
/// or Store::Close.
sqlite3* Connection();

}  // namespace engine::storedb
