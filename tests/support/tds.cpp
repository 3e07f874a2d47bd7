/*
 * Translates between the bytes of TDS messages and the tests' statements, cells and errors.
 * `Reader` consumes a request from the front, except for a log-on, whose fields are found by their
 * offsets. Answers are runs of tokens that the caller joins; row sets and errors finish with a
 * mark that more follows, so `end` has to close the answer.
 */
#include "support/tds.h"

#include <QRegularExpression>
#include <QtEndian>

#include <stdexcept>

namespace quenmore::tds {
namespace {

// The underlying type of one byte matters, here and in `Type`: `bytes` writes as many bytes as its
// argument's type has.
enum Token : quint8 {
    Columns = 0x81,
    ErrorText = 0xAA,
    InfoText = 0xAB,
    LogOnAccepted = 0xAD,
    RowValues = 0xD1,
    SettingChanged = 0xE3,
    Done = 0xFD,
    CallDone = 0xFE,
    StepDone = 0xFF
};
enum Type : quint8 {
    Int = 0x26,
    NText = 0x63,
    Bit = 0x68,
    Float = 0x6D,
    Timestamp = 0x6F,
    VarChar = 0xA7,
    NVarChar = 0xE7
};
enum Status : quint16 { More = 0x01, Failed = 0x02, Counted = 0x10, Cancelled = 0x20 };

constexpr quint16 unlimited = 0xFFFF;
const QByteArray latin1Collation = QByteArray::fromHex("0904d00034");

// Joins the numbers as they lie in memory, which is the wire's order only on a little-endian
// machine. The width comes from the type, so callers cast: `bytes(quint8(1), quint16(2))` gives 01
// 02 00, while a plain int would take four bytes.
template <typename... Numbers>
QByteArray bytes(Numbers... numbers)
{
    static_assert(std::endian::native == std::endian::little);
    QByteArray all;
    (all.append(reinterpret_cast<const char*>(&numbers), sizeof numbers), ...);
    return all;
}

QByteArray utf16(const QString& text)
{
    return {reinterpret_cast<const char*>(text.utf16()), text.size() * 2};
}

QString fromUtf16(const QByteArray& data)
{
    return QString(reinterpret_cast<const QChar*>(data.constData()), data.size() / 2);
}

// The length counts characters, not bytes, and has one byte, so the text can have at most 255 of
// them.
QByteArray shortText(const QString& text)
{
    return bytes(quint8(text.size())) + utf16(text);
}

// The size leaves out the token and itself, and must fit in 16 bits.
QByteArray sized(Token token, const QByteArray& content)
{
    return bytes(token, quint16(content.size())) + content;
}

QByteArray done(Token token, int status, qint64 count = 0)
{
    return bytes(token, quint16(status), quint16(0), count);
}

// After the number come the state, the severity, the text, the names of server and procedure, and
// the line. The order is fixed by the protocol.
QByteArray message(Token token, qint32 number, quint8 severity, const QString& text)
{
    return sized(token, bytes(number, quint8(1), severity, quint16(text.size())) + utf16(text) +
                            shortText("peer") + shortText("") + bytes(qint32(1)));
}

// The type states the full size and each value repeats its own, with 0 for NULL. An integer 7 has
// the type 26 04 and the value 04 07 00 00 00.
template <typename Number>
Cell fixed(const QString& name, Type type, std::optional<Number> value)
{
    const quint8 size = sizeof(Number);
    return {name, bytes(type, size), value ? bytes(size, *value) : bytes(quint8(0))};
}

// The first row alone describes the columns, so the other rows must have cells of the same types
// in the same order. Without rows a placeholder column is described, as there is no cell to take
// one from.
QByteArray rowSet(const std::vector<std::vector<Cell>>& rows)
{
    const std::vector<Cell> columns = rows.empty() ? std::vector{text("None", {})} : rows.front();
    QByteArray all = bytes(Columns, quint16(columns.size()));
    for (const Cell& cell : columns)
        all += bytes(quint32(0), quint16(1)) + cell.type + shortText(cell.name); // no user type; nullable
    for (const auto& cells : rows) {
        all += bytes(RowValues);
        for (const Cell& cell : cells)
            all += cell.value;
    }
    return all + rowCount(int(rows.size()));
}

// Each read removes its bytes from the front, so the calls must follow the order of the wire. The
// length of the leading headers includes its own 4 bytes: for 22, another 18 are skipped.
class Reader {
public:
    /// Starts behind the headers that every request begins with.
    explicit Reader(const QByteArray& message) : rest_(message) { take(number<quint32>() - 4); }

    bool atEnd() const { return rest_.isEmpty(); }
    QByteArray rest() const { return rest_; }

    QByteArray take(qsizetype size)
    {
        // `first` and `sliced` require a size within the data, so a truncated request has to be
        // caught before them.
        if (size > rest_.size())
            throw std::runtime_error("The request ends too soon.");
        const QByteArray taken = rest_.first(size);
        rest_ = rest_.sliced(size);
        return taken;
    }

    template <typename Number>
    Number number()
    {
        return qFromLittleEndian<Number>(take(sizeof(Number)).constData());
    }

    Value parameter()
    {
        take(number<quint8>() * 2 + 1); // its name and direction
        const auto type = number<quint8>();
        if (type == Int) {
            // Skips the type's full size. The value's own size comes next, and 0 means NULL.
            take(1);
            return number<quint8>() ? Value(number<qint32>()) : sqlNull;
        }
        if (type == NText) {
            take(4 + latin1Collation.size());
            return text(number<qint32>());
        }
        if (type != NVarChar)
            throw std::runtime_error("A value has the unexpected type " + std::to_string(type));
        // This is the type's limit. An unlimited type sends its value in chunks; otherwise a
        // 16-bit size precedes the value, where -1 means NULL.
        const bool inChunks = number<quint16>() == unlimited;
        take(latin1Collation.size());
        return inChunks ? chunkedText() : text(number<qint16>());
    }

private:
    Value text(qsizetype size) { return size < 0 ? Value(sqlNull) : fromUtf16(take(size)); }

    Value chunkedText()
    {
        // Apart from -1 for NULL, the announced total is ignored: the chunks are read until one
        // has the size 0.
        if (number<qint64>() == -1)
            return sqlNull;
        QByteArray whole;
        while (const auto size = number<quint32>())
            whole += take(size);
        return fromUtf16(whole);
    }

    QByteArray rest_;
};

} // namespace

LogOn readLogOn(const QByteArray& message)
{
    // An entry holds two 16-bit numbers: the field's offset from the start of the message, in
    // bytes, and its length in characters.
    const auto field = [&](int entry) {
        const auto at = [&](int offset) { return qFromLittleEndian<quint16>(message.constData() + offset); };
        return message.mid(at(entry), at(entry + 2) * 2);
    };
    QByteArray password = field(44);
    // Undoes the client's scrambling, which swaps the halves of each byte and then applies the
    // XOR. "a" is 0x61 and arrives as 0xB3: the XOR gives 0x16, and the swap 0x61 again.
    for (char& each : password) {
        const quint8 swapped = each ^ 0xA5;
        each = char(swapped << 4 | swapped >> 4);
    }
    return {.server = fromUtf16(field(52)),
            .catalog = fromUtf16(field(68)),
            .user = fromUtf16(field(40)),
            .password = fromUtf16(password)};
}

Statement readBatch(const QByteArray& message)
{
    return query(fromUtf16(Reader(message).rest()));
}

Statement readCall(const QByteArray& message)
{
    Reader reader(message);
    const auto nameLength = reader.number<quint16>();
    const bool isQuery = nameLength == unlimited; // then the number of sp_executesql stands for the name
    // For a query these two bytes are the procedure's number, and the statement made from them is
    // replaced below.
    Statement call = procedure(fromUtf16(reader.take(isQuery ? 2 : nameLength * 2)));
    reader.take(2); // options
    if (isQuery) {
        // The driver's "a = @P1 and b = @P2" becomes "a = ? and b = ?" again; the values follow in
        // the same order.
        call = query(std::get<QString>(reader.parameter()).replace(QRegularExpression(R"(@P\d+)"), "?"));
        reader.parameter(); // the declarations
    }
    while (!reader.atEnd())
        call.add(reader.parameter());
    return call;
}

Statement readTransaction(const QByteArray& message)
{
    const auto request = Reader(message).number<quint16>();
    return query(request == 5 ? "BEGIN" : request == 7 ? "COMMIT" : "ROLLBACK");
}

Cell text(const QString& name, const Field& value)
{
    const QByteArray data = utf16(value.text());
    // Empty text gets no chunk, because a chunk of size 0 is the end mark. "ab" goes as the total
    // 4, the chunk size 4, its 4 bytes and a 0.
    const QByteArray chunk = data.isEmpty() ? data : bytes(quint32(data.size())) + data;
    return {name, bytes(NVarChar, unlimited) + latin1Collation,
            value.isNull() ? bytes(qint64(-1)) : bytes(qint64(data.size())) + chunk + bytes(quint32(0))};
}

Cell varchar(const QString& name, const QByteArray& value)
{
    return {name, bytes(VarChar, quint16(8000)) + latin1Collation, bytes(quint16(value.size())) + value};
}

Cell integer(const QString& name, std::optional<qint32> value)
{
    return fixed(name, Int, value);
}

Cell bit(const QString& name, std::optional<bool> value)
{
    return fixed(name, Bit, value);
}

Cell real(const QString& name, std::optional<float> value)
{
    return fixed(name, Float, value);
}

Cell floating(const QString& name, std::optional<double> value)
{
    return fixed(name, Float, value);
}

Cell dateTime(const QString& name, std::optional<DateTime> value)
{
    // The days fill the low four bytes and the ticks the high four. One second past midnight on 2
    // January 1900 is 1 day and 1000 * 3 / 10 = 300 ticks.
    std::optional<qint64> daysAndTicks; // since 1900, and 300 to the second
    if (value)
        daysAndTicks =
            QDate(1900, 1, 1).daysTo(value->date) | qint64(value->time.msecsSinceStartOfDay()) * 3 / 10 << 32;
    return fixed(name, Timestamp, daysAndTicks);
}

QByteArray row(const std::vector<Cell>& cells)
{
    return rowSet({cells});
}

QByteArray rows(const Rows& rows)
{
    std::vector<std::vector<Cell>> all;
    for (const Row& each : rows) {
        all.emplace_back();
        for (int position = 0; position < each.size(); ++position)
            all.back().push_back(text(each.columns()[position], each[position]));
    }
    return rowSet(all);
}

QByteArray rowCount(int count)
{
    // `Counted` tells the client that the count is valid.
    return done(StepDone, More | Counted, count);
}

QByteArray info(const QString& text)
{
    return message(InfoText, 0, 0, text);
}

QByteArray error(const QString& text, int number)
{
    // The message alone does not end the failed statement; the `Failed` mark behind it does.
    return message(ErrorText, number, 16, text) + done(StepDone, More | Failed);
}

QByteArray loggedOn()
{
    const QByteArray collation = QByteArray::fromHex("0705") + latin1Collation + bytes(quint8(0));
    const QByteArray protocol = QByteArray::fromHex("0174000004");
    const QByteArray version = QByteArray::fromHex("0f000000");
    return sized(SettingChanged, collation) + message(InfoText, 5701, 0, "Changed database context.") +
           sized(LogOnAccepted, protocol + shortText("Microsoft SQL Server") + version);
}

QByteArray end(Message answered)
{
    // Without `More` in the status, this is the last token of the answer.
    return done(answered == Message::Call ? CallDone : Done, 0);
}

QByteArray greeting()
{
    // Where to find two options, then the options: a version, and "no encryption".
    return QByteArray::fromHex("00000b0006 0100110001 ff 0f0000000000 02");
}

QByteArray cancelled()
{
    // Has no `More` either, so it needs no `end` behind it.
    return done(Done, Cancelled);
}

} // namespace quenmore::tds
