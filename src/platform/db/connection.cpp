#include "platform/db/connection.h"

#include "platform/db/embedded.h"
#include "platform/db/log_on.h"
#include "platform/db/sql_server.h"
#include "platform/text/error.h"
#include "platform/text/strings.h"

namespace quenmore {

std::optional<Row> Connection::firstRow(const Statement& statement)
{
    Rows rows = run(statement);
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

std::unique_ptr<Connection> openConnection(const QString& connectionString)
{
    const LogOn logOn = LogOn::fromConnectionString(connectionString);
    if (isBlank(logOn.server))
        throw Error("The connection settings name no database server.");

    const QString embedded = "sqlite:";
    if (logOn.server.startsWith(embedded))
        return openEmbedded(logOn.server.mid(embedded.size()), logOn.catalog);
    return openSqlServer(logOn);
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
