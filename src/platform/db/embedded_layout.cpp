/*
 * Creates the tables, indexes and views of the embedded database from the schema scripts, and
 * converts a file of an older layout without losing its rows. The layout's number is kept in the
 * file's user_version. bringUpToDate compares it with currentLayout and, if it is lower, runs
 * changeLayout inside one transaction. That builds the wanted layout in memory with createLayout
 * and compares its declarations with the file's: missing tables are created, differing ones go
 * through remake, then indexes and views follow. A failure on the way rolls the whole change back.
 */
#include "platform/db/embedded_layout.h"

#include "platform/db/embedded_dialect.h"
#include "platform/text/error.h"
#include "platform/text/strings.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <SQLiteCpp/SQLiteCpp.h>

#include <vector>

namespace quenmore {
namespace {

// One row of sqlite_master. `sql` is the declaration as SQLite stored it, and changeLayout
// compares it as text, so even a different blank inside it counts as a change. `table` is the
// table that an index or trigger belongs to.
struct SchemaObject {
    QString type, name, table, sql;
};

std::vector<SchemaObject> objectsOf(SQLite::Database& database)
{
    // Indexes that SQLite makes for a key or UNIQUE have no sql and come back with their table.
    // The underscore is escaped because LIKE would otherwise let it stand for any character.
    SQLite::Statement rows(database, "SELECT type, name, tbl_name, sql FROM sqlite_master "
                                     "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    std::vector<SchemaObject> objects;
    while (rows.executeStep()) {
        objects.push_back({QString::fromStdString(rows.getColumn(0).getString()),
                           QString::fromStdString(rows.getColumn(1).getString()),
                           QString::fromStdString(rows.getColumn(2).getString()),
                           QString::fromStdString(rows.getColumn(3).getString())});
    }
    return objects;
}

// The result points into `objects`, so it holds only while that vector lives and is not changed.
// It is null if nothing matches.
const SchemaObject* find(const std::vector<SchemaObject>& objects, const QString& type, const QString& name)
{
    const auto found = std::ranges::find_if(
        objects, [&](const SchemaObject& each) { return each.type == type && sameName(each.name, name); });
    return found == objects.end() ? nullptr : &*found;
}

std::string quoted(const QString& name)
{
    return ('"' + QString(name).replace('"', "\"\"") + '"').toStdString();
}

int userVersion(SQLite::Database& database)
{
    return database.execAndGet("PRAGMA user_version").getInt();
}

// `primaryKey` is 0 for a column outside the key, otherwise its place in the key, counted from 1.
struct Column {
    QString name, type;
    int primaryKey;
};

std::vector<Column> columnsOf(SQLite::Database& database, const QString& table)
{
    SQLite::Statement rows(database, "SELECT name, type, pk FROM pragma_table_info(?)");
    rows.bind(1, table.toStdString());
    std::vector<Column> columns;
    while (rows.executeStep()) {
        columns.push_back({QString::fromStdString(rows.getColumn(0).getString()),
                           QString::fromStdString(rows.getColumn(1).getString()),
                           rows.getColumn(2).getInt()});
    }
    return columns;
}

/// Whether a table keeps a rowid of its own, apart from its columns: its rows' rowids are then kept too.
bool hasOwnRowid(const QString& sql, const std::vector<Column>& columns)
{
    static const QRegularExpression withoutRowid(R"(\bWITHOUT\s+ROWID\b)",
                                                 QRegularExpression::CaseInsensitiveOption);
    if (withoutRowid.match(sql).hasMatch())
        return false;
    const auto keys = std::ranges::count_if(columns, [](const Column& each) { return each.primaryKey > 0; });
    // "id INTEGER PRIMARY KEY" is the rowid under another name. "id INT PRIMARY KEY" is not, nor
    // is a key of two columns, so those tables have a rowid besides.
    const bool aliasesRowid = keys == 1 && std::ranges::any_of(columns, [](const Column& each) {
                                  return each.primaryKey > 0 && sameName(each.type, u"INTEGER");
                              });
    return !aliasesRowid;
}

/// Makes the table again as `wanted` declares it, with every row as it was. A column that the hospital added
/// stays, at the end. DROP TABLE takes the table's triggers and indexes with it, so the hospital's own are
/// made again; ours are made afresh by the caller.
void remake(SQLite::Database& database, const SchemaObject& present, const SchemaObject& wanted,
            const std::vector<SchemaObject>& presentObjects, const std::vector<SchemaObject>& wantedObjects)
{
    // The new table is filled under a name of its own while the old one still holds the rows. Only
    // the name in the declaration is replaced, and it must be a plain word: a quoted one does not
    // match and ends the change.
    const QString name = present.name, made = "quenmore_remade_" + present.name;
    static const QRegularExpression head(R"(^\s*CREATE\s+TABLE\s+(\w+))",
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = head.match(wanted.sql);
    if (!match.hasMatch())
        throw Error("The layout declares " + wanted.name + " in an unexpected way.");
    database.exec(
        QString(wanted.sql).replace(match.capturedStart(1), match.capturedLength(1), made).toStdString());

    const std::vector<Column> before = columnsOf(database, name);
    std::vector<Column> after = columnsOf(database, made);
    for (const Column& column : before) {
        if (std::ranges::none_of(after,
                                 [&](const Column& each) { return sameName(each.name, column.name); })) {
            database.exec("ALTER TABLE " + quoted(made) + " ADD COLUMN " + quoted(column.name) + ' ' +
                          column.type.toStdString());
            after.push_back(column);
        }
    }
    // Only columns that the file already has are copied, by name, so their order may differ
    // between the two tables. A column new in the layout takes its default; if it is NOT NULL
    // without one, the copy of any row fails and the change is rolled back.
    std::string copied;
    for (const Column& column : before)
        copied += (copied.empty() ? "" : ", ") + quoted(column.name);
    // Both tables need a rowid apart from their columns. Where a key column is the rowid, it is
    // already in the list, and naming rowid as well would set it twice.
    if (hasOwnRowid(present.sql, before) && hasOwnRowid(wanted.sql, after))
        copied = "rowid, " + copied;
    database.exec("INSERT INTO " + quoted(made) + " (" + copied + ") SELECT " + copied + " FROM " +
                  quoted(name));

    QStringList ownObjects;
    for (const SchemaObject& each : presentObjects) {
        if (sameName(each.table, name) && (each.type == "trigger" || each.type == "index") &&
            !find(wantedObjects, each.type, each.name))
            ownObjects << each.sql;
    }
    // The old table has to go before the new one can take its name, and the hospital's triggers
    // and indexes can be made only once a table of that name exists again.
    database.exec("DROP TABLE " + quoted(name));
    database.exec("ALTER TABLE " + quoted(made) + " RENAME TO " + quoted(name));
    for (const QString& sql : ownObjects)
        database.exec(sql.toStdString());
}

void changeLayout(SQLite::Database& database)
{
    // The layout is made in memory so that SQLite itself stores the declarations, in the same form
    // as those read from the file.
    SQLite::Database current(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    addServerFunctions(current);
    createLayout(current);
    const std::vector<SchemaObject> wanted = objectsOf(current);

    // Views hold no rows, and ours are made afresh, so none stands in the way of a table made again.
    for (const SchemaObject& view : objectsOf(database)) {
        if (view.type == "view" && find(wanted, "view", view.name))
            database.exec("DROP VIEW " + quoted(view.name));
    }
    // Read once, before any table changes: `found` points into this list, and remake takes from it
    // the declarations of triggers and indexes that its DROP TABLE removes. Tables that the layout
    // does not name are left alone.
    const std::vector<SchemaObject> present = objectsOf(database);
    for (const SchemaObject& table : wanted) {
        if (table.type != "table")
            continue;
        const SchemaObject* found = find(present, "table", table.name);
        if (!found)
            database.exec(table.sql.toStdString());
        else if (found->sql != table.sql)
            remake(database, *found, table, present, wanted);
    }
    // The objects are read again because remake has dropped indexes that `present` still lists. By
    // the old list, an unchanged index of a remade table would be passed over and stay missing.
    const std::vector<SchemaObject> remade = objectsOf(database);
    for (const SchemaObject& index : wanted) {
        if (index.type != "index")
            continue;
        const SchemaObject* found = find(remade, "index", index.name);
        if (found && found->sql == index.sql)
            continue;
        if (found)
            database.exec("DROP INDEX " + quoted(found->name));
        database.exec(index.sql.toStdString());
    }
    for (const SchemaObject& view : wanted) {
        if (view.type == "view")
            database.exec(view.sql.toStdString());
    }
    // The number belongs to the caller's transaction, so it is rolled back with the rest if the
    // change fails.
    database.exec("PRAGMA user_version = " + std::to_string(currentLayout));
}

} // namespace

void createLayout(SQLite::Database& database)
{
    // Without its scripts, a build would take any file for one of its own layout.
    const QFileInfoList scripts = QDir(":/database/schema").entryInfoList(QDir::Files, QDir::Name);
    if (scripts.isEmpty())
        throw Error("this build lacks the layout of its embedded database");
    // Scripts run in the order of their names, so one may rely on what an earlier name has made.
    // codeIndexKey is written out first, as SQLite knows no such function. No transaction is
    // opened here; a caller that wants all or nothing opens its own.
    for (const QFileInfo& script : scripts)
        database.exec(withCodeComparisons(readTextFile(script.filePath(), "script")).toStdString());
    database.exec("PRAGMA user_version = " + std::to_string(currentLayout));
}

void bringUpToDate(SQLite::Database& database)
{
    const auto newer = [](int layout) {
        return Error(QString("it was made by a newer version of Quenmore (its layout is %1, and this version "
                             "reads layouts up to %2), so this version does not open it")
                         .arg(layout)
                         .arg(currentLayout));
    };
    // A file that is already current costs one read and takes no write lock.
    if (const int layout = userVersion(database); layout == currentLayout)
        return;
    else if (layout > currentLayout)
        throw newer(layout);

    // Declared outside the try so that the check after it can tell a newer file from a failed
    // change.
    int found = 0;
    try {
        // A table is dropped and made again under its name, which must leave the rows that refer to it, and
        // the hospital's views and triggers, as they are.
        database.exec("PRAGMA foreign_keys = OFF; PRAGMA legacy_alter_table = ON");
        const auto restore = qScopeGuard([&] { database.tryExec("PRAGMA legacy_alter_table = OFF"); });
        // IMMEDIATE takes the write lock at once, so the number read next cannot change before the
        // transaction ends.
        database.exec("BEGIN IMMEDIATE");
        auto undo = qScopeGuard([&] { database.tryExec("ROLLBACK"); });
        // Another workstation may have brought it up to date while this one waited for the lock.
        found = userVersion(database);
        if (found < currentLayout)
            changeLayout(database);
        // If another workstation did the work, this commits an empty transaction. If that one
        // wrote a newer layout, nothing is changed and the guard ends the transaction.
        if (found <= currentLayout) {
            database.exec("COMMIT");
            undo.dismiss();
        }
    } catch (const std::exception& error) {
        // The guards have already run when this handler starts, so the rollback comes before the
        // message.
        throw Error(
            QString("it could not be brought up to date for this version of Quenmore, and was left as it "
                    "was: %1")
                .arg(error.what()));
    }
    // Thrown outside the try, so that the message about a newer version is not wrapped in the one
    // about a failed change.
    if (found > currentLayout)
        throw newer(found);
}

} // namespace quenmore
