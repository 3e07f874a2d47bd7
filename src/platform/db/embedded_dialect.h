#pragma once

#include <QString>

namespace SQLite {
class Database;
}

// What lets SQLite answer statements that are written for SQL Server.

namespace quenmore {

/// Fails unless the catalog is one of those that the embedded file stands for.
void requireCatalog(const QString& catalog);

/// Drops the "Catalog.." and "Catalog.dbo." before every name in a statement.
QString withoutCatalogs(const QString& text);

/// Writes out each `sameCode(a, b)` and `codeIndexKey(a)` of our own statements, which compare codes as the
/// server does. The file's indexes hold `codeIndexKey` of a code: its ASCII text in lower case without the
/// blanks at its end, or '' for a code with any other character. That uses only what every SQLite knows, so
/// that any tool can check, rebuild and copy the indexes, and codes that are the same to the server always
/// have the same key. `sameCode(a, b)` finds the candidates by their key, which an index serves, and keeps
/// those that the collation `server` calls the same: `a` and `b` are the same codes, or neither is NULL.
QString withCodeComparisons(const QString& sql);

/// The statement that the embedded database runs for a window's query. Where the window compares codes, a
/// file of database/queries/ gives the window's text, then a line "AS", then the statement that compares them
/// as the server does; any other query runs as it is written, without its catalogs.
QString embeddedQuery(const QString& text);

/// Adds getdate(), convert(varchar(10), date, 101), number(text), which reads a number as the windows do,
/// converted(value, text), which fails as the windows refuse a value converted from the text that no double
/// holds, and the collation `server`, which compares codes as the server does.
void addServerFunctions(SQLite::Database& database);

} // namespace quenmore
