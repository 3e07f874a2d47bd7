#pragma once

#include <QString>

namespace SQLite {
class Database;
}

// The layout of the embedded file: its tables, indexes and views. Its version is the file's
// `PRAGMA user_version`; files made before layouts had versions read as 0.

namespace quenmore {

/// The version of the layout that this build writes. Raise it with every change to database/schema/.
inline constexpr int currentLayout = 1;

/// Writes the current layout into an empty database, in the transaction that the caller holds.
void createLayout(SQLite::Database& database);

/// Brings a file of an earlier layout to the current one, in one transaction that keeps every stored value
/// as it was, and refuses one that a newer build made, writing nothing. The tables of the file whose
/// declarations differ from the current ones are made again and filled with their rows, and the indexes and
/// views made afresh; the hospital's own triggers and indexes on a table made again are kept. Foreign keys
/// must be off, since a table is dropped and made again under its name. If anything fails, the file stays as
/// it was and the error says why.
void bringUpToDate(SQLite::Database& database);

} // namespace quenmore
