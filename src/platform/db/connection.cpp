/*
 * Opens the database that a connection string names, choosing the engine by the server's prefix,
 * and compares or rewrites such server names. Callers get a Connection and need not know which
 * engine is behind it. Transaction wraps the begin, commit and rollback of a connection so that
 * leaving a scope early undoes the work.
 */
#include "platform/db/connection.h"

#include "platform/db/embedded.h"
#include "platform/db/log_on.h"
#include "platform/db/sql_server.h"
#include "platform/text/error.h"
#include "platform/text/strings.h"

namespace quenmore {

// The statement runs to its end and all its rows are fetched before the others are dropped.
std::optional<Row> Connection::firstRow(const Statement& statement)
{
    Rows rows = run(statement);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

namespace {

// Matched with regard to case. For "sqlite:lab.db" the path is what follows the prefix, "lab.db".
const QString embedded = QStringLiteral("sqlite:");

} // namespace

std::unique_ptr<Connection> openConnection(const QString& connectionString)
{
    const LogOn logOn = LogOn::fromConnectionString(connectionString);
    if (isBlank(logOn.server))
        throw Error("The connection settings name no database server.");

    if (logOn.server.startsWith(embedded))
        return openEmbedded(embeddedPath(logOn.server), logOn.catalog);
    return openSqlServer(logOn);
}

std::unique_ptr<Connection> openConnectionTo(const QString& connectionString,
                                             const std::optional<FileIdentity>& file)
{
    if (!file)
        return openConnection(connectionString);
    const QString path = embeddedPath(LogOn::fromConnectionString(connectionString).server);
    // A name that leads to no file gives an empty identity, which never equals `file`, known here
    // to hold one.
    if (FileIdentity::of(path) != file)
        return nullptr;
    std::unique_ptr<Connection> connection = openConnection(connectionString);
    // On a mismatch the new connection is closed as it goes out of scope.
    return connection->openedFile() == file ? std::move(connection) : nullptr;
}

QString whereTheNameLeads(const QString& path)
{
    const QString fault = whyNotAFile(path);
    return fault.isEmpty() ? "is now another file than the one that this program works on" : fault;
}

QString absoluteServer(const QString& server, const QDir& folder)
{
    if (!server.startsWith(embedded))
        return server;
    return embedded + absoluteDatabasePath(embeddedPath(server), folder);
}

QString embeddedPath(const QString& server)
{
    return server.startsWith(embedded) ? server.mid(embedded.size()) : QString();
}

bool sameServer(const QString& one, const QString& other)
{
    const QString first = one.trimmed(), second = other.trimmed();
    if (first.startsWith(embedded) != second.startsWith(embedded))
        return false;
    if (first.startsWith(embedded)) {
        // A hard link or a bind mount gives the same file another path, which only the file itself tells.
        // One that is not there is known only by its name.
        const auto file = FileIdentity::of(embeddedPath(first));
        const auto otherFile = FileIdentity::of(embeddedPath(second));
        // If just one of the files exists, the two differ.
        return file || otherFile ? file == otherFile : first == second;
    }
    // A server whose address cannot be read matches nothing, not even the same text.
    const std::optional<ServerAddress> address = serverAddress(first);
    return address && address == serverAddress(second);
}

// If begin throws, the object was never constructed, so its destructor does not run and nothing is
// rolled back.
Transaction::Transaction(Connection& connection) : connection_(connection)
{
    connection_.begin();
}

Transaction::~Transaction()
{
    if (committed_)
        return;
    // An exception that left a destructor would end the program.
    try {
        connection_.rollback();
    } catch (const std::exception&) {
        // The server has rolled back by itself or is gone. The error to report is the one that led here.
    }
}

// The flag is set only once the commit has returned; if it throws, the destructor still rolls
// back.
void Transaction::commit()
{
    connection_.commit();
    committed_ = true;
}

} // namespace quenmore
