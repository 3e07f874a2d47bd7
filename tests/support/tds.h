#pragma once

#include "platform/db/log_on.h"
#include "platform/db/rows.h"
#include "platform/db/statement.h"

#include <QByteArray>

/// As much of SQL Server's wire protocol, TDS 7.4, as the tests need to play the server's side.
namespace quenmore::tds {

enum class Message : char {
    Batch = 1,
    Call = 3,
    Answer = 4,
    Cancel = 6,
    Transaction = 14,
    LogOn = 16,
    Greeting = 18
};

// What a client sends.

/// The server's name comes without its port.
LogOn readLogOn(const QByteArray& message);
Statement readBatch(const QByteArray& message);
/// A query with values arrives as a call too, and is given back as the query.
Statement readCall(const QByteArray& message);
/// The query "BEGIN", "COMMIT" or "ROLLBACK".
Statement readTransaction(const QByteArray& message);

// What a server answers: any number of these, then `end`.

/// A column of a row set that has one row.
struct Cell {
    QString name;
    QByteArray type;
    QByteArray value;
};
Cell text(const QString& name, const Field& value);
/// The bytes are in code page 1252.
Cell varchar(const QString& name, const QByteArray& value);
Cell integer(const QString& name, std::optional<qint32> value);
Cell bit(const QString& name, std::optional<bool> value);
Cell real(const QString& name, std::optional<float> value);
Cell floating(const QString& name, std::optional<double> value);
Cell dateTime(const QString& name, std::optional<DateTime> value);

QByteArray row(const std::vector<Cell>& cells);
/// Every column goes as text.
QByteArray rows(const Rows& rows);
QByteArray rowCount(int count);
QByteArray info(const QString& text);
QByteArray error(const QString& text, int number = 50000);
QByteArray loggedOn();
QByteArray end(Message answered);

/// These two are whole answers.
QByteArray greeting();
QByteArray cancelled();

} // namespace quenmore::tds
