// Invariants:
// - A file is written to only after it has proved to be a Quenmore database, and opening never creates one.
// - A file of an earlier layout is brought up to date before any statement runs on it, and one of a newer
//   layout is refused before anything is written.
// - A commit that has returned is on the disk.
// - Whatever writes takes the write lock as it begins, so that two workstations queue and neither fails
// halfway.
// - A failed procedure call is undone whole, save in one case. Outside a transaction it runs in one of its
//   own, and inside one a call of several steps runs in a savepoint. A one-statement call inside a
//   transaction runs without one, since the engine undoes a failed statement whole; but a FAIL (OR FAIL, or a
//   trigger's RAISE(FAIL)) keeps the rows that the statement changed before it, in the open transaction. No
//   procedure fails so; should a trigger, the save that made the call rolls back its whole transaction, so
//   nothing stored changes.
// - No statement runs, and so nothing is read or written, once the path names another file than the one
//   opened, or the engine's write-ahead log is another: a deleted file would take a write with it, and a
//   replaced one would leave it where nobody looks. Nor may the engine, as a statement begins, take a journal
//   or log left beside the name for its own and play another database's pages into the file opened. The path
//   is watched as it is named, so that a link turned to another file counts as a replacement.
// - An error is named with the file whenever the file is at fault or has stopped being a Quenmore database.

#include "platform/db/embedded.h"

#include "platform/db/embedded_dialect.h"
#include "platform/db/embedded_layout.h"
#include "platform/db/embedded_procedure.h"
#include "platform/db/file_identity.h"
#include "platform/text/error.h"
#include "platform/text/strings.h"

#include <QDir>
#include <QScopeGuard>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <map>

namespace quenmore {
namespace {

constexpr int applicationId = 0x51'4d'4c'42;
constexpr int busyTimeoutMs = 10'000;

void bindValue(SQLite::Statement& statement, int index, const Value& value)
{
    if (const auto* text = std::get_if<QString>(&value))
        statement.bind(index, text->toStdString());
    else if (const auto* number = std::get_if<int>(&value))
        statement.bind(index, *number);
    else
        statement.bind(index);
}

/// Binds a text where it lies, which spares the engine a copy of it: `utf8` must stay as it is until the
/// statement's bindings are cleared.
void bindInPlace(SQLite::Statement& statement, int index, const Value& value, const std::string& utf8)
{
    if (std::holds_alternative<QString>(value))
        statement.bindNoCopy(index, utf8);
    else
        bindValue(statement, index, value);
}

/// What an EXEC of nothing but parameters passes on. Selected, a number would come back as its text; the
/// procedure called takes either alike.
Values passedOn(const Values& arguments, const std::vector<std::size_t>& positions)
{
    Values values;
    values.reserve(positions.size());
    for (const std::size_t position : positions)
        values.push_back(arguments[position]);
    return values;
}

/// The texts among the values, in the engine's encoding, each at its value's place.
std::vector<std::string> utf8Texts(const Values& values)
{
    std::vector<std::string> texts(values.size());
    for (std::size_t index = 0; index < values.size(); ++index) {
        if (const auto* text = std::get_if<QString>(&values[index]))
            texts[index] = text->toStdString();
    }
    return texts;
}

Rows fetchAll(SQLite::Statement& statement)
{
    const auto reset = qScopeGuard([&] { statement.tryReset(); });
    Rows rows;
    QStringList columns;
    while (statement.executeStep()) {
        std::vector<Field> fields(statement.getColumnCount());
        for (int position = 0; position < statement.getColumnCount(); ++position) {
            const SQLite::Column column = statement.getColumn(position);
            if (rows.empty())
                columns << column.getName();
            if (!column.isNull())
                fields[position] = Field(QString::fromStdString(column.getString()));
        }
        rows.emplace_back(columns, std::move(fields));
    }
    return rows;
}

Values valuesOf(const Row& row)
{
    Values values;
    for (int position = 0; position < row.size(); ++position)
        values.push_back(row[position].isNull() ? Value(sqlNull) : row[position].text());
    return values;
}

/// Whether an engine error is one of the file rather than of a statement.
bool isFileFault(int code)
{
    constexpr int fileFaults[] = {SQLITE_PERM, SQLITE_BUSY,     SQLITE_READONLY, SQLITE_IOERR, SQLITE_CORRUPT,
                                  SQLITE_FULL, SQLITE_CANTOPEN, SQLITE_PROTOCOL, SQLITE_NOLFS, SQLITE_NOTADB};
    return std::ranges::find(fileFaults, code & 0xff) != std::end(fileFaults);
}

class EmbeddedConnection final : public Connection {
public:
    explicit EmbeddedConnection(const QString& path)
        : path_(path), database_(path.toStdString(), SQLite::OPEN_READWRITE, busyTimeoutMs)
    {
        if (!isQuenmoreDatabase())
            throw Error("it is not a Quenmore database");
        database_.exec("PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY");
        addServerFunctions(database_);
        // The engine follows links, and keeps its log beside the file that it reaches, not beside the link.
        // The first read has opened the log, which stays while any connection is open.
        const char* const file = sqlite3_db_filename(database_.getHandle(), "main");
        file_ = FileIdentity::of(QFile::decodeName(file));
        if (!file_ || FileIdentity::of(path_) != file_)
            throw Error("it was removed or replaced as it was opened");
        if (database_.execAndGet("PRAGMA journal_mode").getString() == "wal") {
            writeAheadLogPath_ = QFile::decodeName(sqlite3_filename_wal(file));
            writeAheadLog_ = FileIdentity::of(writeAheadLogPath_);
            if (!writeAheadLog_)
                throw Error("its write-ahead log was removed as it was opened");
        }
        bringUpToDate(database_);
        database_.exec("PRAGMA foreign_keys = ON");
    }

    Rows run(const Statement& statement) override
    {
        requireOpenedFiles();
        return namingTheFile([&] { return runStatement(statement); });
    }

    void begin() override
    {
        requireOpenedFiles();
        namingTheFile([&] { execute("BEGIN IMMEDIATE"); });
    }
    void commit() override
    {
        requireOpenedFiles();
        namingTheFile([&] { execute("COMMIT"); });
    }
    void rollback() override
    {
        namingTheFile([&] { execute("ROLLBACK"); });
    }

    std::optional<FileIdentity> openedFile() const override { return file_; }

private:
    bool isQuenmoreDatabase()
    {
        return database_.execAndGet("PRAGMA application_id").getInt() == applicationId;
    }

    /// Two calls of stat before each statement, which costs a save of many rows little beside its commit.
    /// What was not done is for the caller to say: the connection does not know whether it was a result or a
    /// queue posting.
    void requireOpenedFiles() const
    {
        const auto moved = [](const QString& what) {
            return Error(what +
                         " was moved, deleted or replaced after it was opened, so nothing more is read "
                         "from it or written to it.");
        };
        if (FileIdentity::of(path_) != file_)
            throw moved("The database file " + excerpt(path_));
        if (writeAheadLog_ && FileIdentity::of(writeAheadLogPath_) != writeAheadLog_)
            throw moved(QString("The write-ahead log %1 of the database file %2")
                            .arg(excerpt(writeAheadLogPath_), excerpt(path_)));
    }

    /// "disk I/O error" alone would leave the reader to guess which file. A file emptied under a rollback
    /// journal reads as an empty database, whose errors look like a statement's ("no such table"), so the
    /// file is asked again whether it is ours.
    template <typename Action>
    auto namingTheFile(Action&& action) -> decltype(action())
    {
        try {
            return action();
        } catch (const SQLite::Exception& error) {
            const QString file = "The database file " + excerpt(path_);
            if (isFileFault(error.getErrorCode()))
                throw Error(QString("%1: %2.").arg(file, error.what()));
            if (answersNotOurs())
                throw Error(QString("%1 is no longer a Quenmore database (%2).").arg(file, error.what()));
            throw;
        }
    }

    /// Only a file that answers can tell that it is not ours: a check that fails itself tells nothing. Nor
    /// does it wait for a lock held elsewhere, since an error is already waiting to be shown.
    bool answersNotOurs()
    {
        database_.setBusyTimeout(0);
        const auto restore = qScopeGuard([&] { database_.setBusyTimeout(busyTimeoutMs); });
        try {
            return !isQuenmoreDatabase();
        } catch (const SQLite::Exception&) {
            return false;
        }
    }

    Rows runStatement(const Statement& statement)
    {
        if (statement.kind == Statement::Kind::Query)
            return runQuery(embeddedQuery(statement.text), statement.values);
        const QString text = withoutCatalogs(statement.text);

        const EmbeddedProcedure& procedure = EmbeddedProcedure::named(text);
        return procedure.writes ? callAtomically(procedure, statement.values)
                                : call(procedure, statement.values);
    }

    SQLite::Statement& prepared(const std::string& sql)
    {
        return statements_.try_emplace(sql, database_, sql).first->second;
    }

    void execute(const std::string& sql) { fetchAll(prepared(sql)); }

    Rows runQuery(const QString& sql, const Values& values)
    {
        SQLite::Statement& statement = prepared(sql.toStdString());
        if (statement.getBindParameterCount() != int(values.size()))
            throw Error(QString("%1 values do not fit the query: %2").arg(values.size()).arg(sql));
        for (std::size_t index = 0; index < values.size(); ++index)
            bindValue(statement, int(index) + 1, values[index]);
        return fetchAll(statement);
    }

    Rows callAtomically(const EmbeddedProcedure& procedure, const Values& values)
    {
        if (sqlite3_get_autocommit(database_.getHandle())) {
            Transaction transaction(*this);
            Rows rows = call(procedure, values);
            transaction.commit();
            return rows;
        }
        if (procedure.steps.size() == 1 && procedure.steps.front().callee.isEmpty())
            return call(procedure, values); // one statement: see the invariants at the top for what holds
        execute("SAVEPOINT call");
        auto undo = qScopeGuard([&] { database_.tryExec("ROLLBACK TO call; RELEASE call"); });
        Rows rows = call(procedure, values);
        execute("RELEASE call");
        undo.dismiss();
        return rows;
    }

    /// Returns the rows of the first SELECT that has any.
    Rows call(const EmbeddedProcedure& procedure, const Values& values)
    {
        const Values arguments = procedure.argumentsFrom(values);
        // An argument that several steps take is converted once, and each step reads it where it lies.
        const std::vector<std::string> texts = utf8Texts(arguments);
        Rows result;
        for (const auto& step : procedure.steps) {
            if (!procedure.writes && !result.empty())
                break;
            Rows rows = step.passes
                            ? call(EmbeddedProcedure::named(step.callee), passedOn(arguments, *step.passes))
                            : runStep(procedure, step, arguments, texts);
            if (result.empty())
                result = std::move(rows);
        }
        return result;
    }

    /// Runs one step, and then the procedure that it calls, if any.
    Rows runStep(const EmbeddedProcedure& procedure, const EmbeddedProcedure::Step& step,
                 const Values& arguments, const std::vector<std::string>& texts)
    {
        PreparedStep& prepared = preparedStep(procedure, step);
        const auto unbind = qScopeGuard([&] { prepared.statement.clearBindings(); }); // never fails
        for (const auto& [argument, index] : prepared.bindings)
            bindInPlace(prepared.statement, index, arguments[argument], texts[argument]);
        Rows rows = fetchAll(prepared.statement);
        if (!step.callee.isEmpty() && !rows.empty())
            return call(EmbeddedProcedure::named(step.callee), valuesOf(rows.front()));
        return rows;
    }

    /// A step's statement, and which argument goes to which of its parameters.
    struct PreparedStep {
        PreparedStep(SQLite::Database& database, const std::string& sql) : statement(database, sql) {}

        SQLite::Statement statement;
        std::vector<std::pair<std::size_t, int>> bindings;
    };

    /// Both are found once, by the step itself: a save of many rows would otherwise look up every parameter
    /// by name, and every statement by its text, for every step of every call.
    PreparedStep& preparedStep(const EmbeddedProcedure& procedure, const EmbeddedProcedure::Step& step)
    {
        const auto [found, isNew] = steps_.try_emplace(&step, database_, step.sql);
        PreparedStep& prepared = found->second;
        for (std::size_t each = 0; isNew && each < procedure.parameters.size(); ++each) {
            if (const int index = prepared.statement.getIndex(procedure.parameters[each].name.c_str()))
                prepared.bindings.emplace_back(each, index);
        }
        return prepared;
    }

    const QString path_;
    SQLite::Database database_;
    std::optional<FileIdentity> file_;                    // never empty once constructed
    QString writeAheadLogPath_;                           // where the engine keeps it
    std::optional<FileIdentity> writeAheadLog_;           // empty where the database keeps none
    std::map<std::string, SQLite::Statement> statements_; // few, because no value is ever part of a text
    // By the step itself, since procedures last as long as the program.
    std::map<const EmbeddedProcedure::Step*, PreparedStep> steps_;
};

} // namespace

QString absoluteDatabasePath(const QString& path, const QDir& folder)
{
    return folder.filePath(path);
}

std::unique_ptr<Connection> openEmbedded(const QString& path, const QString& catalog)
{
    requireCatalog(catalog);
    if (const QString fault = whyNotAFile(path); !fault.isEmpty())
        throw Error(QString("The database file %1 %2.").arg(excerpt(path), fault));
    try {
        return std::make_unique<EmbeddedConnection>(absoluteDatabasePath(path));
    } catch (const std::exception& error) {
        throw Error(QString("Cannot open the database file %1: %2.").arg(excerpt(path), error.what()));
    }
}

void createEmbeddedSample(const QString& path)
{
    QFile file(absoluteDatabasePath(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw Error(QString("Cannot create %1: %2.").arg(excerpt(path), file.errorString()));
    file.close();
    auto removeUnfinished = qScopeGuard([&] { file.remove(); });

    SQLite::Database database(file.fileName().toStdString(), SQLite::OPEN_READWRITE);
    addServerFunctions(database);
    database.exec("PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
    SQLite::Transaction transaction(database);
    createLayout(database);
    for (const QFileInfo& script : QDir(":/database/sample").entryInfoList(QDir::Files, QDir::Name))
        database.exec(readTextFile(script.filePath(), "script").toStdString());
    database.exec("PRAGMA application_id = " + std::to_string(applicationId));
    transaction.commit();
    removeUnfinished.dismiss();
}

} // namespace quenmore
