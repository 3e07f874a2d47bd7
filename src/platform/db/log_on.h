#pragma once

#include <QString>

namespace quenmore {

/// What an OLE DB connection string says. An empty user means integrated security.
struct LogOn {
    QString server;
    QString catalog;
    QString user;
    QString password;

    /// A value that could be mistaken for the string's own syntax is quoted.
    QString toConnectionString() const;
    static LogOn fromConnectionString(const QString& text);

    bool operator==(const LogOn&) const = default;
};

} // namespace quenmore
