// Invariants:
// - Nothing is sent twice. A call that finds the link lost fails, and the next one logs on again.
// - A transaction lives and dies on one link. After its first failure nothing more of it is sent: the server
//   may have rolled back by itself, and would then commit each later statement on its own.
// - A link whose transaction state is in doubt is closed, which makes the server roll back.

#include "platform/db/sql_server.h"

#include "platform/db/odbc.h"
#include "platform/text/error.h"
#include "platform/text/strings.h"

namespace quenmore {

bool ServerAddress::operator==(const ServerAddress& other) const
{
    return sameName(host, other.host) && sameName(instance, other.instance) && port == other.port;
}

std::optional<ServerAddress> serverAddress(const QString& server)
{
    constexpr ushort defaultPort = 1433;
    const QString host = server.section(',', 0, 0).section('\\', 0, 0).trimmed();
    if (server.contains(',')) {
        const ushort port = server.section(',', 1).toUShort(); // which allows blanks around it
        if (port == 0)
            return std::nullopt;
        return ServerAddress{.host = host, .port = port};
    }
    if (const QString instance = server.section('\\', 1).trimmed(); !instance.isEmpty())
        return ServerAddress{.host = host, .instance = instance};
    return ServerAddress{.host = host, .port = defaultPort};
}

namespace {

/// The driver reads a value in braces up to the next "};", and has no way to escape that.
QString setting(const QString& key, const QString& value)
{
    if (value.contains("};") || value.contains(QChar::Null) || !value.isValidUtf16())
        throw Error("The driver cannot take a setting that holds \"};\" or a damaged character.");
    return key + "={" + value + "};";
}

QString driverString(const LogOn& logOn, ServerTimeouts timeouts)
{
    // The language makes the server read our date texts month first, whatever the log-on's own default.
    QString text = "Driver=FreeTDS;TDS_Version=7.4;ClientCharset=UTF-8;Language=us_english;APP=Quenmore;";
    text += setting("Timeout", QString::number(timeouts.answer.count()));

    const std::optional<ServerAddress> address = serverAddress(logOn.server);
    if (!address)
        throw Error("What follows the comma is not a port number.");
    if (address->instance.isEmpty())
        text += setting("Server", address->host) + setting("Port", QString::number(address->port));
    else
        text += setting("Server", address->host + '\\' + address->instance);

    text += setting("Database", logOn.catalog);
    if (logOn.user.isEmpty())
        return text + "Trusted_Connection=yes;";
    return text + setting("UID", logOn.user) + setting("PWD", logOn.password);
}

class SqlServerConnection : public Connection {
public:
    SqlServerConnection(LogOn logOn, ServerTimeouts timeouts) : logOn_(std::move(logOn)), timeouts_(timeouts)
    {
        connect();
    }

    Rows run(const Statement& statement) override
    {
        Rows rows;
        send([&] { rows = link_->run(statement); });
        return rows;
    }

    void begin() override
    {
        if (inTransaction_)
            throw Error("A transaction is already open.");
        try {
            send([&] { link_->setAutoCommit(false); });
        } catch (const Error&) {
            link_.reset();
            throw;
        }
        inTransaction_ = true;
    }

    void commit() override
    {
        send([&] { link_->commit(); });
        leaveTransaction();
    }

    void rollback() override { leaveTransaction(); }

    std::optional<FileIdentity> openedFile() const override { return std::nullopt; }

private:
    void connect()
    {
        try {
            link_.emplace(driverString(logOn_, timeouts_), timeouts_.logOn);
        } catch (const Error& error) {
            QString reason = error.what();
            if (!logOn_.password.isEmpty())
                reason.replace(logOn_.password, "***");
            if (logOn_.user.isEmpty()) // the driver says nothing of a missing ticket
                reason += " (No User is set, so the log-on needs a Kerberos ticket.)";
            throw Error(
                QString("Cannot connect to the database server %1: %2").arg(excerpt(logOn_.server), reason));
        }
    }

    void send(const std::function<void()>& call)
    {
        if (transactionFailure_)
            throw *transactionFailure_;
        if (!link_)
            connect();
        try {
            call();
        } catch (Error& error) {
            if (link_->isDead()) {
                link_.reset();
                error = Error("The connection to the database server was lost. Please try again.");
            }
            if (inTransaction_)
                transactionFailure_ = error;
            throw;
        }
    }

    /// Rolls back whatever has not been committed. It cannot fail, so it neither hides an earlier error nor
    /// makes a committed save look lost.
    void leaveTransaction()
    {
        inTransaction_ = false;
        transactionFailure_.reset();
        try {
            if (link_)
                link_->setAutoCommit(true);
        } catch (const Error&) {
            link_.reset();
        }
    }

    const LogOn logOn_;
    const ServerTimeouts timeouts_;
    std::optional<OdbcLink> link_;
    bool inTransaction_ = false;
    std::optional<Error> transactionFailure_;
};

} // namespace

std::unique_ptr<Connection> openSqlServer(const LogOn& logOn, ServerTimeouts timeouts)
{
    return std::make_unique<SqlServerConnection>(logOn, timeouts);
}

} // namespace quenmore
