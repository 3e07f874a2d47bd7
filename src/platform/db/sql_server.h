#pragma once

#include "platform/db/connection.h"
#include "platform/db/log_on.h"

#include <chrono>
#include <optional>

namespace quenmore {

/// How long a silent server is waited for. The window cannot be used meanwhile.
struct ServerTimeouts {
    std::chrono::seconds logOn{15};
    std::chrono::seconds answer{30};
};

/// Where a SQL Server's name, "host", "host,port" or "host\instance", leads. A written port leads straight
/// to its instance, so the instance is dropped then; an instance without one is found by the server's
/// browser service; a plain host listens on the default port.
struct ServerAddress {
    QString host;
    QString instance;
    ushort port = 0; ///< 0 where the browser service tells it

    /// Whether both lead to the same place. Host and instance names are told apart without regard to case,
    /// and not looked up: "localhost" and "127.0.0.1" stay apart.
    bool operator==(const ServerAddress& other) const;
};

/// Nothing if what follows the comma is not a port number.
std::optional<ServerAddress> serverAddress(const QString& server);

/// Logs on to a SQL Server, which is named as "host", "host,port" or "host\instance".
std::unique_ptr<Connection> openSqlServer(const LogOn& logOn, ServerTimeouts timeouts = {});

} // namespace quenmore
