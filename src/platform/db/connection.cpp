#include "platform/db/connection.h"

#include "platform/db/embedded.h"
#include "platform/db/log_on.h"
#include "platform/db/sql_server.h"
#include "platform/text/error.h"
#include "platform/text/strings.h"

#include <QDir>
#include <QFileInfo>

namespace quenmore {

std::optional<Row> Connection::firstRow(const Statement& statement)
{
    Rows rows = run(statement);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

namespace {

const QString embedded = QStringLiteral("sqlite:");

/// The file itself, whichever links lead to it. One that is not there is known only by its name.
QString embeddedFile(const QString& absoluteServer)
{
    const QString path = absoluteServer.mid(embedded.size());
    const QString target = QFileInfo(path).canonicalFilePath();
    return target.isEmpty() ? path : target;
}

} // namespace

std::unique_ptr<Connection> openConnection(const QString& connectionString)
{
    const LogOn logOn = LogOn::fromConnectionString(connectionString);
    if (isBlank(logOn.server))
        throw Error("The connection settings name no database server.");

    if (logOn.server.startsWith(embedded))
        return openEmbedded(logOn.server.mid(embedded.size()), logOn.catalog);
    return openSqlServer(logOn);
}

QString absoluteServer(const QString& server)
{
    if (!server.startsWith(embedded))
        return server;
    return embedded + absoluteDatabasePath(server.mid(embedded.size()));
}

bool sameServer(const QString& one, const QString& other)
{
    const QString first = absoluteServer(one.trimmed());
    const QString second = absoluteServer(other.trimmed());
    if (first.startsWith(embedded) != second.startsWith(embedded))
        return false;
    if (first.startsWith(embedded))
        return embeddedFile(first) == embeddedFile(second);
    const std::optional<ServerAddress> address = serverAddress(first);
    return address && address == serverAddress(second);
}

Transaction::Transaction(Connection& connection) : connection_(connection)
{
    connection_.begin();
}

Transaction::~Transaction()
{
    if (committed_)
        return;
    try {
        connection_.rollback();
    } catch (const std::exception&) {
        // The server has rolled back by itself or is gone. The error to report is the one that led here.
    }
}

void Transaction::commit()
{
    connection_.commit();
    committed_ = true;
}

} // namespace quenmore
