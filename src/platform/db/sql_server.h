#pragma once

#include "platform/db/connection.h"
#include "platform/db/log_on.h"

#include <chrono>

namespace quenmore {

/// How long a silent server is waited for. The window cannot be used meanwhile.
struct ServerTimeouts {
    std::chrono::seconds logOn{15};
    std::chrono::seconds answer{30};
};

/// Logs on to a SQL Server, which is named as "host", "host,port" or "host\instance".
std::unique_ptr<Connection> openSqlServer(const LogOn& logOn, ServerTimeouts timeouts = {});

} // namespace quenmore
