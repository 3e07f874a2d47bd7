/*
 * Sends statements through an ODBC driver and turns the results into rows of text fields.
 * `OdbcLink::run` binds the values, executes, and reads each result with `readRowSet`, which picks
 * a reader by column type. `Handle::check` judges the return codes and throws what `errorsOf`
 * collects, so it must follow its call before another call on the same handle replaces the
 * diagnostics. Handles depend on their parents: statements are freed before the connection, and
 * the connection before the environment.
 */
#include "platform/db/odbc.h"

#include "platform/text/error.h"
#include "platform/text/numbers.h"

#include <QRegularExpression>

#include <array>
#include <charconv>

#include <sql.h>
#include <sqlext.h>

namespace quenmore {
namespace {

using Handle = OdbcLink::Handle;

/// The driver silently cuts a longer text unless it is bound as a long one.
constexpr qsizetype longestShortText = 4000;

/// The driver only reads these texts, although its functions do not say so.
SQLWCHAR* wide(const QString& text)
{
    return const_cast<SQLWCHAR*>(text.utf16());
}

// The driver reports the full length even of a text it had to cut, so the length is held to the
// buffer: a name of 300 characters in a buffer of 256 gives 255, leaving out the closing zero.
template <std::size_t size>
QString textIn(const std::array<SQLWCHAR, size>& buffer, SQLLEN length)
{
    return QStringView(buffer.data(), std::clamp<SQLLEN>(length, 0, size - 1)).toString();
}

// ODBC takes integer attributes in the pointer argument itself, not through an address.
SQLPOINTER attribute(std::uintptr_t value)
{
    return reinterpret_cast<SQLPOINTER>(value);
}

/// The errors of the latest call on a handle, without its warnings and informational messages.
QStringList errorsOf(SQLSMALLINT kind, SQLHANDLE handle)
{
    static const QRegularExpression origin(R"(^(\[(unixODBC|Driver Manager|FreeTDS|SQL Server)\])+)");
    QStringList errors;
    std::array<SQLWCHAR, 6> state;
    std::array<SQLWCHAR, 4096> text;
    SQLINTEGER number = 0;
    SQLSMALLINT length = 0;
    for (SQLSMALLINT record = 1; SQL_SUCCEEDED(
             SQLGetDiagRecW(kind, handle, record, state.data(), &number, text.data(), text.size(), &length));
         ++record) {
        // The first two characters of an SQLSTATE are its class: 01000 is a warning and is
        // dropped, 42000 is an error and is kept.
        if (const QString stateClass = textIn(state, 2); stateClass != "00" && stateClass != "01")
            errors << textIn(text, length).remove(origin).trimmed();
    }
    errors.removeDuplicates();
    return errors;
}

/// A value where the driver can read it until the statement has run.
class Parameter {
public:
    explicit Parameter(const Value& value) : value_(value)
    {
        // Half a surrogate pair would wedge the connection while it still looks alive.
        if (auto* text = std::get_if<QString>(&value_); text && !text->isValidUtf16())
            *text = QString::fromUtf8(text->toUtf8());
    }

    // The driver keeps the addresses of the value and of `bytes_` and reads them only on
    // execution, so this object must neither move nor die between the two.
    SQLRETURN bind(SQLHSTMT statement, SQLUSMALLINT position)
    {
        const auto as = [&](SQLSMALLINT ours, SQLSMALLINT theirs, SQLULEN size, SQLPOINTER data) {
            return SQLBindParameter(statement, position, SQL_PARAM_INPUT, ours, theirs, size, 0, data, 0,
                                    &bytes_);
        };
        if (int* number = std::get_if<int>(&value_))
            return as(SQL_C_SLONG, SQL_INTEGER, 0, number);

        const QString* text = std::get_if<QString>(&value_);
        // The length counts bytes, not characters: a text of three UTF-16 units gives 6. A null is
        // marked here alone, and goes out typed as a short text.
        bytes_ = text ? text->size() * SQLLEN(sizeof(SQLWCHAR)) : SQL_NULL_DATA;
        if (text && text->size() > longestShortText)
            return as(SQL_C_WCHAR, SQL_WLONGVARCHAR, text->size(), wide(*text));
        return as(SQL_C_WCHAR, SQL_WVARCHAR, longestShortText, text ? wide(*text) : nullptr);
    }

private:
    Value value_;
    SQLLEN bytes_ = 0;
};

// A procedure with two values becomes `{call Lab_Example(?,?)}`, and one without values `{call
// Lab_Example}`. A query must already hold its own markers.
QString sqlOf(const Statement& statement)
{
    if (statement.kind == Statement::Kind::Query)
        return statement.text;
    const QStringList markers(qsizetype(statement.values.size()), "?");
    return "{call " + statement.text + (markers.isEmpty() ? QString() : '(' + markers.join(',') + ')') + '}';
}

// Each SQLGetData call goes on where the last one stopped and reports what was left before it. A
// text of 5000 units takes three turns: 5000 and then 2953 exceed the room of 2047, and the last
// 906 fit.
Field readText(const Handle& statement, SQLUSMALLINT column)
{
    QString text;
    for (;;) {
        // Zeroed on every turn, because the test at the end reads the last unit to see whether the
        // driver filled it.
        std::array<SQLWCHAR, 2048> chunk{};
        constexpr SQLLEN room = chunk.size() - 1; // the driver ends each chunk with a zero
        SQLLEN bytesLeft = 0;
        // No more data means that the earlier chunks already held the whole text.
        if (!statement.check(
                SQLGetData(statement, column, SQL_C_WCHAR, chunk.data(), sizeof chunk, &bytesLeft)))
            return Field(text);
        if (bytesLeft == SQL_NULL_DATA)
            return {};
        if (const SQLLEN left = bytesLeft / SQLLEN(sizeof(SQLWCHAR));
            bytesLeft != SQL_NO_TOTAL && left <= room)
            return Field(text + textIn(chunk, left));
        // A chunk stops one short where a surrogate pair would not fit.
        text += textIn(chunk, chunk[room - 1] ? room : room - 1);
    }
}

// `type` must name the C type that matches `Binary`, since the driver writes into `value` by it.
template <typename Binary>
Field readAs(const Handle& statement, SQLUSMALLINT column, SQLSMALLINT type, QString (*toText)(Binary))
{
    Binary value{};
    SQLLEN bytes = 0;
    statement.check(SQLGetData(statement, column, type, &value, sizeof value, &bytes));
    return bytes == SQL_NULL_DATA ? Field() : Field(toText(value));
}

/// By way of its shortest decimal text, because a real of 0.1 widens to 0.100000001490116.
QString realText(float value)
{
    std::array<char, 32> digits;
    const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
    return numberText(QByteArray(digits.data(), end - digits.data()).toDouble());
}

// Fractions of a second are dropped.
QString timestampText(SQL_TIMESTAMP_STRUCT value)
{
    return isoText({{value.year, value.month, value.day}, {value.hour, value.minute, value.second}});
}

Field readField(const Handle& statement, SQLUSMALLINT column, SQLSMALLINT type)
{
    switch (type) {
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return readAs(statement, column, SQL_C_DOUBLE, numberText);
    case SQL_REAL:
        return readAs(statement, column, SQL_C_FLOAT, realText);
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP:
        return readAs(statement, column, SQL_C_TYPE_TIMESTAMP, timestampText);
    // The driver itself converts the remaining types, whole numbers and decimals among them, to
    // text.
    default:
        return readText(statement, column);
    }
}

/// Nothing if the current result is only a row count or a message.
std::optional<Rows> readRowSet(const Handle& statement)
{
    SQLSMALLINT count = 0;
    statement.check(SQLNumResultCols(statement, &count));
    if (count == 0)
        return std::nullopt;

    QStringList names;
    std::vector<SQLSMALLINT> types(count);
    for (int index = 0; index < count; ++index) {
        std::array<SQLWCHAR, 256> name;
        SQLSMALLINT length = 0;
        statement.check(SQLDescribeColW(statement, index + 1, name.data(), name.size(), &length,
                                        &types[index], nullptr, nullptr, nullptr));
        names << textIn(name, length);
    }

    Rows rows;
    while (statement.check(SQLFetch(statement))) {
        std::vector<Field> fields;
        // ODBC numbers columns from 1. They are read from left to right, because a driver need not
        // allow SQLGetData to go back to an earlier column.
        for (int index = 0; index < count; ++index)
            fields.push_back(readField(statement, index + 1, types[index]));
        rows.emplace_back(names, std::move(fields));
    }
    return rows;
}

} // namespace

Handle::Handle(short kind, void* parent) : kind_(kind)
{
    // Without a handle there are no diagnostics to read, hence the fixed text.
    if (!SQL_SUCCEEDED(SQLAllocHandle(kind, parent, &handle_)))
        throw Error("The ODBC driver manager could not be started or has run out of memory.");
}

Handle::~Handle()
{
    SQLFreeHandle(kind_, handle_);
}

bool Handle::check(short code) const
{
    if (code == SQL_SUCCESS)
        return true;
    // The code alone is not enough: an error among several results can come with one that means success.
    if (const QStringList errors = errorsOf(kind_, handle_); !errors.isEmpty())
        throw Error(errors.join(' '));
    if (code != SQL_SUCCESS_WITH_INFO && code != SQL_NO_DATA)
        throw Error("The database call failed without a description.");
    return code != SQL_NO_DATA;
}

OdbcLink::OdbcLink(const QString& driverString, std::chrono::seconds logOnTimeout)
    : environment_(SQL_HANDLE_ENV, SQL_NULL_HANDLE)
{
    // The version has to be set before a connection handle can be allocated, which is why
    // `connection_` is optional and filled only here. The log-on timeout likewise has to precede
    // the connecting.
    environment_.check(SQLSetEnvAttr(environment_, SQL_ATTR_ODBC_VERSION, attribute(SQL_OV_ODBC3), 0));
    const Handle& connection = connection_.emplace(SQL_HANDLE_DBC, environment_);
    connection.check(
        SQLSetConnectAttrW(connection, SQL_ATTR_LOGIN_TIMEOUT, attribute(logOnTimeout.count()), 0));
    const SQLRETURN code = SQLDriverConnectW(connection, nullptr, wide(driverString), SQL_NTS, nullptr, 0,
                                             nullptr, SQL_DRIVER_NOPROMPT);
    // A success with messages is let through unread. On failure this check always throws, and as
    // the destructor does not run then, no disconnect is tried.
    if (!SQL_SUCCEEDED(code))
        connection.check(SQL_ERROR);
}

OdbcLink::~OdbcLink()
{
    // A connection handle cannot be freed while it is connected, so this comes before the members
    // are destroyed.
    SQLDisconnect(*connection_);
}

Rows OdbcLink::run(const Statement& statement)
{
    // Filled completely before the first bind, so that no growth moves a bound value, and declared
    // before the statement handle, so that it outlives it.
    std::vector<Parameter> parameters(statement.values.begin(), statement.values.end());
    const Handle handle(SQL_HANDLE_STMT, *connection_);
    SQLUSMALLINT position = 0;
    for (Parameter& parameter : parameters)
        handle.check(parameter.bind(handle, ++position));
    // The result of the check is ignored: an UPDATE that touches no row may report "no data",
    // which is no failure here.
    handle.check(SQLExecDirectW(handle, wide(sqlOf(statement)), SQL_NTS));

    std::optional<Rows> first;
    do {
        std::optional<Rows> rows = readRowSet(handle);
        // Row counts leave `first` empty, so an UPDATE followed by a SELECT returns the rows of
        // the SELECT. A row set without rows still counts as the first.
        if (!first)
            first = std::move(rows);
    } while (handle.check(SQLMoreResults(handle)));
    return std::move(first).value_or(Rows());
}

void OdbcLink::setAutoCommit(bool on)
{
    connection_->check(SQLSetConnectAttrW(*connection_, SQL_ATTR_AUTOCOMMIT,
                                          attribute(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF), 0));
}

void OdbcLink::commit()
{
    // Auto-commit stays off, so the next statement would open another transaction until the owner
    // turns it on again.
    connection_->check(SQLEndTran(SQL_HANDLE_DBC, *connection_, SQL_COMMIT));
}

bool OdbcLink::isDead() const
{
    // Does not go through `check`, because it is asked while another error is being handled, and a
    // throw would replace that one. If the question itself fails, the link counts as dead.
    SQLULEN dead = SQL_CD_FALSE;
    const SQLRETURN code = SQLGetConnectAttrW(*connection_, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    return !SQL_SUCCEEDED(code) || dead == SQL_CD_TRUE;
}

} // namespace quenmore
