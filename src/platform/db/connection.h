#pragma once

#include "platform/db/file_identity.h"
#include "platform/db/rows.h"
#include "platform/db/statement.h"

#include <QDir>

#include <memory>

namespace quenmore {

/// An open database. Callers never know which engine answers; a failure is thrown with its description.
class Connection {
public:
    virtual ~Connection() = default;

    /// Runs the statement to its end and returns its rows, if it has any.
    virtual Rows run(const Statement& statement) = 0;

    // Use these through `Transaction`.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() = 0;

    /// The file that an embedded database's connection opened; none for a server.
    virtual std::optional<FileIdentity> openedFile() const = 0;

    std::optional<Row> firstRow(const Statement& statement);
};

/// Opens the database that a connection string names: a file if its server is "sqlite:PATH", else a SQL
/// Server.
std::unique_ptr<Connection> openConnection(const QString& connectionString);

/// Opens the database of `connectionString` only while its name leads to `file`, the one that another
/// connection opened; none where it leads elsewhere now. The name is looked at before it is opened, since
/// opening is harm enough: the engine would take a log that the meant file left beside the name for the other
/// file's own, and write it there. It is asked again once open, for the instant between. Without a file, as
/// for a server, it opens what the string names.
std::unique_ptr<Connection> openConnectionTo(const QString& connectionString,
                                             const std::optional<FileIdentity>& file);

/// What the name of a database file that `openConnectionTo` refused leads to now, as the end of a sentence:
/// "is now another file than the one that this program works on", "does not exist", "is a folder".
QString whereTheNameLeads(const QString& path);

/// The server as it names its database when read from `folder`, so that a later change of the working
/// directory cannot point it elsewhere: an embedded file's path is made absolute.
QString absoluteServer(const QString& server, const QDir& folder);

/// The path of the file that an embedded server names; empty for a SQL Server.
QString embeddedPath(const QString& server);

/// Whether two servers name the same database, however written: the same file by any of its names, or the
/// same host with the same port or instance. A file's relative name is read from the working directory.
bool sameServer(const QString& one, const QString& other);

/// All or nothing: whatever ran since construction is rolled back unless `commit` succeeds. Never nested.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& connection_;
    bool committed_ = false;
};

} // namespace quenmore
