/*
 * Checks the SQLite file behind the embedded database from two sides: the stock sqlite3 shell must
 * be able to work on it, and openEmbedded must bring files of earlier layouts up to date or leave
 * them untouched. Two measures are compared before and after a step. storedValues compares the
 * contents of the tables row by row and allows the file to be rewritten, while digestOf compares
 * the bytes and so shows whether anything was written at all. The sqlite3 program has to be on the
 * path, and one part needs the right to mount a small disk.
 */
#include "platform/db/embedded.h"
#include "platform/db/embedded_dialect.h"
#include "platform/db/embedded_layout.h"
#include "support/sample_database.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QScopeGuard>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <sys/mount.h>

#include <cstring>

namespace quenmore {
namespace {

/// What the stock SQLite shell prints for a command line, with what it wrote to its error output.
struct Shell {
    QString output, errors;
    int exitCode;
};

/// Runs in the test's folder, where a file that a command names without a folder goes.
Shell shell(const QString& command, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // Going through sh lets a command use redirection, braces and several programs in a row. Paths
    // put into it must therefore be quoted.
    process.start("sh", {"-c", command});
    process.waitForFinished(60'000);
    return {QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
            QString::fromUtf8(process.readAllStandardError()).trimmed(), process.exitCode()};
}

// Quotes a path for sh. A single quote inside it ends the quoted part, is added escaped, and opens
// a new one: it's.db becomes 'it'\''s.db'.
QString quotedPath(const QString& path)
{
    return "'" + QString(path).replace("'", R"('\'')") + "'";
}

/// Every stored value of every table, exactly: its type and its bytes, with the rowid of each row that has
/// one of its own.
QStringList storedValues(const QString& path)
{
    // Opened for reading only, so that taking the values does not change the file whose digest is
    // compared as well.
    SQLite::Database database(path.toStdString(), SQLite::OPEN_READONLY);
    addServerFunctions(database); // the keys of an earlier layout may name the collation
    QStringList values;
    // The name filter leaves out SQLite's own tables, such as the statistics that ANALYZE writes,
    // which are not part of the stored data.
    SQLite::Statement tables(database, "SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                       "AND name NOT LIKE 'sqlite%'");
    while (tables.executeStep()) {
        const std::string name = tables.getColumn(0).getString();
        // A table made WITHOUT ROWID has no such column, and naming it in the query would be an
        // error. The table's own CREATE text tells the two kinds apart.
        const bool hasRowid =
            !QString::fromStdString(tables.getColumn(1).getString()).contains("WITHOUT ROWID");
        SQLite::Statement rows(database,
                               std::string("SELECT ") + (hasRowid ? "rowid, " : "") + "* FROM " + name);
        while (rows.executeStep()) {
            QStringList row{QString::fromStdString(name)};
            for (int position = 0; position < rows.getColumnCount(); ++position) {
                const SQLite::Column column = rows.getColumn(position);
                const QByteArray bytes(static_cast<const char*>(column.getBlob()), column.getBytes());
                double number = column.getDouble();
                switch (column.getType()) {
                case SQLITE_INTEGER:
                    row << "integer " + QString::number(column.getInt64());
                    break;
                case SQLITE_FLOAT:
                    // The eight bytes of the number are written out, because decimal text could
                    // round: 0.30000000000000004 and 0.3 must stay different.
                    row << "real " +
                               QByteArray(reinterpret_cast<const char*>(&number), sizeof number).toHex();
                    break;
                case SQLITE_NULL:
                    row << "null";
                    break;
                default:
                    // Hex keeps trailing spaces and zero bytes visible: 'hgb   ' becomes
                    // 686762202020, which differs from the unpadded 686762. The leading word keeps
                    // a blob apart from a text of the same bytes.
                    row << (column.getType() == SQLITE_BLOB ? "blob " : "text ") + bytes.toHex();
                }
            }
            values << row.join('|');
        }
    }
    // A table that was made again may return its rows in another order, so the order is taken out
    // of the comparison.
    values.sort();
    return values;
}

// Hashes the whole file, so a page written again with the same rows but other bytes still counts
// as a change.
QByteArray digestOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Starts from the sample database in the current layout, which the fixture provides, and adds
// copies of files in earlier layouts. The copies are changed with plain SQL before openEmbedded
// sees them.
class EmbeddedLayout : public testing::Test, public SampleDatabase {
protected:
    /// A copy of a file that an earlier build made, with values that the server would give: padded, in
    /// another case, a blob, a real, NULL. The hospital keeps a trigger and an index of its own.
    QString earlierFile(const QString& name, const QString& where = {})
    {
        // The copy goes into the test's folder unless another is named, as the full-disk case does
        // with its small mounted disk.
        const QString path = (where.isEmpty() ? folder.path() : where) + "/" + name;
        EXPECT_TRUE(QFile::copy(":/platform/db/layouts/" + name, path));
        // A file copied out of Qt's resources is read-only, and both the changes below and the
        // later update have to write to it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        SQLite::Database database(path.toStdString(), SQLite::OPEN_READWRITE);
        addServerFunctions(database);
        // The odd values are those that a careless copy would alter: spaces at the end of a code,
        // a blob that starts with a zero byte, a real with its last digit, and a letter outside
        // ASCII. The names that start with hospital_ let a test find the index and trigger again.
        database.exec(R"(
            UPDATE tbPatient SET Sex = 'f' WHERE HospNum = '100418';
            INSERT INTO tbLabResultNormalValues (RequestNum, ExamCode, sResult, sNValues, Position)
            VALUES ('1002', 'hgb   ', '141', NULL, 1);
            INSERT INTO tbLabInstrumentDLHemaResult (Instrumentid, SampleNum, ResultDate, ExamName, Result)
            VALUES ('alcyon-300i', 'S-7  ', '2026-03-14 08:00:00', 'WBC', x'00ff');
            INSERT INTO tbLabResultIndividual (RequestNum, ItemID, Line, LowLimit, ResultText)
            VALUES ('1201', 'rpr ', 0, 0.30000000000000004, 'Rüc');
            CREATE INDEX hospital_ByDate ON tbLabMaster (RequestDate);
            CREATE TRIGGER hospital_Stamp AFTER INSERT ON tbLabResultSummary BEGIN SELECT 1; END;)");
        return path;
    }
};

TEST_F(EmbeddedLayout, TheStockShellChecksCompactsDumpsAndLoadsTheFile)
{
    const QString file = quotedPath(databasePath);
    // The stock shell knows only SQLite's own functions and collations, so the schema must not
    // depend on those that Quenmore registers for itself.
    EXPECT_EQ(sql("SELECT count(*) FROM sqlite_master WHERE type IN ('table', 'index', 'trigger') "
                  "AND (sql LIKE '%server%' OR sql LIKE '%number(%' OR sql LIKE '%converted(%')"),
              QStringList{"0"});
    // Each command is paired with exactly what the shell must print. A foreign key check prints a
    // line per broken reference, so silence means that all of them hold. The inserts use padded
    // and differently cased codes, which must be accepted without Quenmore's functions.
    for (
        const auto& [command, printed] :
        {std::pair{"PRAGMA integrity_check", "ok"},
         {"PRAGMA quick_check", "ok"},
         {"PRAGMA foreign_key_check", ""},
         {"REINDEX", ""},
         {"ANALYZE", ""},
         {"VACUUM", ""},
         {"SELECT count(*) FROM tbLabResultNormalValues", "5"},
         {"INSERT INTO tbLabMaster (RequestNum, HospNum, IDNum, RefNum, ItemID, SectionID, RequestDate) "
          "VALUES ('7001', '100418  ', 'v7001', 'r7001', 'cbc ', 'h', '2026-03-14 08:00:00')",
          ""},
         {"INSERT INTO tbLabInstrumentDLHemaResult (Instrumentid, SampleNum, ResultDate, ExamName, reserve10, "
          "Result) VALUES ('ALCYON-300i', 'S-200', '2026-03-14 08:00:00', 'HGB', 'hgb', '150')",
          ""}}) {
        // The commands use single quotes for SQL text, so they are wrapped in double quotes for
        // sh. One that held a double quote, a dollar sign or a backtick would be changed by sh on
        // the way.
        const Shell run = shell("sqlite3 " + file + " \"" + command + "\"", folder.path());
        EXPECT_EQ(run.output, QString(printed)) << command;
        EXPECT_EQ(run.errors, "") << command;
        EXPECT_EQ(run.exitCode, 0) << command;
    }
    for (const QString& table : sql("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        const Shell run = shell("sqlite3 " + file + " 'SELECT * FROM " + table + "'", folder.path());
        EXPECT_EQ(run.errors, "") << table.toStdString();
    }

    // A backup is restored whole, over what was written since.
    const QString backup = folder.filePath("backup.db");
    EXPECT_EQ(shell(QString("sqlite3 %1 \".backup %2\"").arg(file, quotedPath(backup)), folder.path()).errors,
              "");
    const QStringList backedUp = storedValues(backup);
    EXPECT_EQ(backedUp, storedValues(databasePath));
    // Makes the file differ from the backup, so that the comparison after the restore proves
    // something.
    sql("DELETE FROM tbLabResultNormalValues");
    EXPECT_EQ(
        shell(QString("sqlite3 %1 \".restore %2\"").arg(file, quotedPath(backup)), folder.path()).errors, "");
    EXPECT_EQ(storedValues(databasePath), backedUp);

    // A dump carries the file's marks, loads into a file that Quenmore opens, and holds every row.
    const QString dump = folder.filePath("lab.sql"), restored = folder.filePath("restored.db");
    const Shell dumped =
        shell(QString("{ sqlite3 %1 .dump; sqlite3 %1 \"SELECT 'PRAGMA application_id = ' || "
                      "application_id || '; PRAGMA user_version = ' || user_version || ';' "
                      "FROM pragma_application_id, pragma_user_version\"; } > %2")
                  .arg(file, quotedPath(dump)),
              folder.path());
    ASSERT_EQ(dumped.exitCode, 0) << dumped.errors.toStdString();
    const Shell loaded =
        shell(QString("sqlite3 %1 < %2").arg(quotedPath(restored), quotedPath(dump)), folder.path());
    EXPECT_EQ(loaded.errors, "");
    EXPECT_EQ(storedValues(restored), storedValues(databasePath));

    const auto connection = openEmbedded(restored, "LABORATORY");
    // Request 7001 was inserted by the stock shell above with '100418  ' and 'cbc '. Finding the
    // patient and exam here shows that the padded codes still match after the dump and reload.
    const auto request = connection->firstRow(procedure("Lab_Get_PatientInformation", "7001"));
    ASSERT_TRUE(request);
    EXPECT_EQ((*request)["PatientName"].text(), "Oyelaran, Celeste B.");
    EXPECT_EQ((*request)["ExamName"].text(), "Complete Blood Count");
    QStringList items;
    for (const Row& row : connection->run(procedure("Lab_FormMaker_FillReagentValues", "1001", "0")))
        items << row["Code"].text() + " " + row["Exam"].text();
    EXPECT_EQ(items, (QStringList{"CHOL Total Cholesterol", "TRIG Triglycerides", "HDL HDL Cholesterol",
                                  "LDL LDL Cholesterol", "RATIO Cholesterol/HDL Ratio"}));
}

TEST_F(EmbeddedLayout, EarlierLayoutsAreBroughtUpToDateWithEveryValueAsItWas)
{
    for (const QString name : {"exact-codes.db", "collated-codes.db"}) {
        SCOPED_TRACE(name.toStdString());
        const QString path = earlierFile(name);
        const QStringList before = storedValues(path);
        // Returns the CREATE texts of the hospital's index and trigger, in a fixed order, so that
        // they can be compared word for word.
        const auto hospitalsOwn = [&] {
            SQLite::Database database(path.toStdString(), SQLite::OPEN_READONLY);
            SQLite::Statement rows(database,
                                   "SELECT sql FROM sqlite_master WHERE name LIKE 'hospital%' ORDER BY 1");
            QStringList sql;
            while (rows.executeStep())
                sql << QString::fromStdString(rows.getColumn(0).getString());
            return sql;
        };
        // Read before the file is opened for the update, and required to be two, since two empty
        // lists would also compare equal.
        const QStringList hospitals = hospitalsOwn();
        ASSERT_EQ(hospitals.size(), 2);

        const auto connection = openEmbedded(path, "LABORATORY");
        // The layout number must change while the values do not, padding and letter case included:
        // the update may make tables again but must not tidy their contents.
        EXPECT_EQ(storedValues(path), before);
        EXPECT_EQ(hospitalsOwn(), hospitals);
        const auto layout = [&] { return connection->run(query("PRAGMA user_version")).front()[0].text(); };
        EXPECT_EQ(layout(), QString::number(currentLayout));

        // What the current layout compares as the server does: the patient's sex, a saved code.
        const Rows items = connection->run(procedure("Lab_FormMaker_FillReagentValues", "1002", "0"));
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(items.front()["Code"].text() + " " + items.front()["sNValue"].text(), "HGB 120-160");
        // The one saved row is the one that earlierFile stored under 'hgb   '. Its exam name can
        // be found only if the padded lower-case code matches HGB.
        const Rows saved = connection->run(procedure("Lab_FormMaker_GetResult_ReagentValues", "1002"));
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_EQ(saved.front()["ExamName"].text(), "Hemoglobin");

        // After the update the file must also work in the stock shell. The single "ok" comes from
        // the integrity check, and the other two commands print nothing when they succeed.
        const Shell check = shell("sqlite3 " + quotedPath(path) +
                                      " 'PRAGMA integrity_check; PRAGMA foreign_key_check; VACUUM'",
                                  folder.path());
        EXPECT_EQ(check.output, "ok");
        EXPECT_EQ(check.errors, "");

        // Opened again, it is as it was left.
        const QByteArray digest = digestOf(path);
        openEmbedded(path, "LABORATORY");
        EXPECT_EQ(digestOf(path), digest);
    }
}

TEST_F(EmbeddedLayout, AFileOfANewerLayoutIsRefusedByNameWritingNothing)
{
    // One above the highest layout that this build reads is the nearest value that must be
    // refused.
    sql(QString("PRAGMA user_version = %1").arg(currentLayout + 1));
    // The fixture's own connection is closed before the first digest, so that closing it cannot
    // touch the file between the two.
    direct.reset();
    const QByteArray digest = digestOf(databasePath);
    EXPECT_EQ(
        failureOf([&] { openEmbedded(databasePath, "LABORATORY"); }),
        QString("Cannot open the database file %1: it was made by a newer version of Quenmore (its layout is "
                "%2, and this version reads layouts up to %3), so this version does not open it.")
            .arg(databasePath)
            .arg(currentLayout + 1)
            .arg(currentLayout));
    EXPECT_EQ(digestOf(databasePath), digest);
}

TEST_F(EmbeddedLayout, AnUpdateThatCannotFinishLeavesTheFileAsItWasAndSaysWhy)
{
    // Takes the values and digest, expects the open to fail with the given reason inside the full
    // message, and compares both again. The digest shows that no byte changed, and reading the
    // values shows that the file can still be opened and read.
    const auto leftAsItWas = [](const QString& path, const QString& why) {
        const QStringList before = storedValues(path);
        const QByteArray digest = digestOf(path);
        EXPECT_EQ(failureOf([&] { openEmbedded(path, "LABORATORY"); }),
                  "Cannot open the database file " + path +
                      ": it could not be brought up to date for this version of Quenmore, and was left as it "
                      "was: " +
                      why + ".");
        EXPECT_EQ(digestOf(path), digest);
        EXPECT_EQ(storedValues(path), before);
    };

    // Another workstation holds the write lock past the wait.
    const QString locked = earlierFile("collated-codes.db");
    SQLite::Database other(locked.toStdString(), SQLite::OPEN_READWRITE);
    // Takes the write lock without writing anything. Other connections can still read, so the
    // values can be compared while the update waits for the lock and gives up.
    other.exec("BEGIN IMMEDIATE");
    leftAsItWas(locked, "database is locked");
    other.exec("ROLLBACK");
    // Once the lock is gone the same file is updated normally, so the failed attempt left nothing
    // in the way.
    EXPECT_NO_THROW(openEmbedded(locked, "LABORATORY"));

    // A disk that holds the file and little more fills as the tables are made again.
    const QString disk = folder.filePath("disk");
    ASSERT_TRUE(QDir(folder.path()).mkdir("disk"));
    // Mounting needs rights that the test may not have. The skip comes after the lock case, so
    // that case has been checked even where this one cannot run.
    if (mount("tmpfs", disk.toUtf8(), "tmpfs", MS_NODEV | MS_NOSUID | MS_NOEXEC, "size=480k") != 0)
        GTEST_SKIP() << "A small disk cannot be mounted here: " << strerror(errno);
    // Runs when the test body ends, before the fixture removes its folder with the mount point
    // inside. It is set up before the file is copied, so that the disk is unmounted even if a
    // later step ends the test early.
    const auto unmount = qScopeGuard([&] { EXPECT_EQ(umount(disk.toUtf8()), 0) << strerror(errno); });
    // The earlier file fits on the disk, but the update needs room for the new tables beside the
    // old ones. The expected reason is SQLite's own text for a full disk.
    leftAsItWas(earlierFile("exact-codes.db", disk), "database or disk is full");
}

} // namespace
} // namespace quenmore
