#pragma once

#include "platform/db/rows.h"
#include "platform/db/statement.h"

#include <chrono>

namespace quenmore {

/// One logged-on ODBC connection. It knows how to talk to the driver, and leaves it to its owner to decide
/// what follows a failure. A failure is thrown with the server's own text.
class OdbcLink {
public:
    OdbcLink(const QString& driverString, std::chrono::seconds logOnTimeout);
    ~OdbcLink();

    /// Reads every result, because an error can stand behind any of them, and returns the first row set.
    Rows run(const Statement& statement);

    /// Turning it off begins a transaction. Turning it on rolls back what has not been committed.
    void setAutoCommit(bool on);
    void commit();

    /// The driver knows this only once a call has failed.
    bool isDead() const;

    /// An ODBC handle of one kind, freed with its owner.
    class Handle {
    public:
        Handle(short kind, void* parent);
        ~Handle();
        Handle(const Handle&) = delete;
        Handle& operator=(const Handle&) = delete;

        operator void*() const { return handle_; }

        /// Throws if the call on this handle that returned `code` failed. False means "no more data".
        bool check(short code) const;

    private:
        short kind_;
        void* handle_ = nullptr;
    };

private:
    Handle environment_;
    std::optional<Handle> connection_;
};

} // namespace quenmore
