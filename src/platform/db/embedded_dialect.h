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

/// Adds getdate(), convert(varchar(10), date, 101), number(text), which reads a number as the windows do,
/// converted(value, text), which fails as the windows refuse a value converted from the text that no double
/// holds, and the collation `server`, which compares codes as the server does.
void addServerFunctions(SQLite::Database& database);

} // namespace quenmore
