#include "platform/db/embedded_dialect.h"

#include "platform/text/dates.h"
#include "platform/text/error.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <cmath>

namespace quenmore {
namespace {

// The pointer belongs to SQLite and holds only while the callback runs. NULL reads as an empty
// text, so a caller that must tell the two apart checks the type first.
const char* textOf(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? text : "";
}

// SQLITE_TRANSIENT makes SQLite copy the bytes at once, because the UTF-8 buffer is a temporary
// that is gone when the statement ends.
void returnText(sqlite3_context* context, const QString& text)
{
    sqlite3_result_text(context, text.toUtf8().constData(), -1, SQLITE_TRANSIENT);
}

void getdate(sqlite3_context* context, int, sqlite3_value**)
{
    const QDateTime now = QDateTime::currentDateTime();
    returnText(context, isoText({now.date(), now.time()}));
}

/// A type name is an ordinary call to SQLite: it stands for its length.
void varchar(sqlite3_context* context, int, sqlite3_value** arguments)
{
    sqlite3_result_value(context, arguments[0]);
}

// In convert(varchar(10), day, 101) the inner call has already become 10, which arrives as
// arguments[0] and cuts the text to ten characters. A text that parseDateTime cannot read sets no
// result, which SQLite takes as NULL.
void convert(sqlite3_context* context, int, sqlite3_value** arguments)
{
    constexpr int monthDayYear = 101;
    if (sqlite3_value_int(arguments[2]) != monthDayYear)
        sqlite3_result_error(context, "convert knows only style 101.", -1);
    else if (const auto value = parseDateTime(textOf(arguments[1])))
        returnText(context, dateText(value->date).left(sqlite3_value_int(arguments[0])));
}

/// The number that a window reads in a text, or NULL where it reads none, so that a procedure converts
/// exactly what a window would. A value stored as a number is its own.
void number(sqlite3_context* context, int, sqlite3_value** arguments)
{
    // The type is read before textOf, since asking SQLite for a value's text may convert the value
    // and leave its type undefined.
    const int type = sqlite3_value_type(arguments[0]);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        sqlite3_result_double(context, sqlite3_value_double(arguments[0]));
    else if (const auto value =
                 type == SQLITE_NULL ? std::nullopt : parseNumber(QString::fromUtf8(textOf(arguments[0]))))
        sqlite3_result_double(context, *value);
    else
        sqlite3_result_null(context);
}

/// A value converted from a text, refused where no double holds it, as a server's arithmetic refuses one.
void converted(sqlite3_context* context, int, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) != SQLITE_NULL && !std::isfinite(sqlite3_value_double(arguments[0])))
        sqlite3_result_error(context, tooLargeToConvert(QString::fromUtf8(textOf(arguments[1]))).toUtf8(),
                             -1);
    else
        sqlite3_result_value(context, arguments[0]);
}

// SQLite passes lengths in bytes and does not promise a zero at the end, so both lengths go along
// with the texts.
int compareAsServer(void*, int oneSize, const void* one, int otherSize, const void* other)
{
    return compareUtf8Codes({static_cast<const char*>(one), std::size_t(oneSize)},
                            {static_cast<const char*>(other), std::size_t(otherSize)});
}

/// Where the call that opens at `open` (its parenthesis) ends, and its arguments, each as written. Quotes and
/// nested parentheses are skipped over whole.
std::pair<qsizetype, QStringList> argumentsAt(const QString& sql, qsizetype open)
{
    // The scan begins on the opening parenthesis itself, which brings the depth to 1. Only commas
    // at that depth part arguments: "(a, f(b, c))" gives "a" and "f(b, c)".
    QStringList arguments;
    int depth = 0;
    qsizetype start = open + 1;
    for (qsizetype at = open; at < sql.size(); ++at) {
        const QChar each = sql[at];
        if (each == u'\'' || each == u'"') {
            // A doubled quote needs no case of its own: 'it''s' is skipped as two quoted texts
            // side by side.
            at = sql.indexOf(each, at + 1);
            if (at < 0)
                break;
        } else if (each == u'(') {
            ++depth;
        } else if (each == u')' && --depth == 0) {
            arguments << sql.mid(start, at - start).trimmed();
            return {at + 1, arguments};
        } else if (each == u',' && depth == 1) {
            arguments << sql.mid(start, at - start).trimmed();
            start = at + 1;
        }
    }
    throw Error("An unfinished call to compare codes: " + excerpt(sql.mid(open)));
}

// SQLite uses an index on an expression only where a query holds the same expression, so indexes
// and comparisons both take it from here. Changing it calls for a higher currentLayout, or files
// already at that number keep indexes of the old form. 'Ab1  ' gives 'ab1'; NULL falls to the ELSE
// and stays NULL.
QString indexKey(const QString& code)
{
    return QString("(CASE WHEN %1 GLOB '*[^ -~]*' THEN '' ELSE lower(rtrim(%1)) END)").arg(code);
}

} // namespace

QString withCodeComparisons(const QString& sql)
{
    static const QRegularExpression call(R"(\b(sameCode|codeIndexKey)\s*\()",
                                         QRegularExpression::CaseInsensitiveOption);
    QString written;
    qsizetype from = 0;
    for (auto match = call.match(sql); match.hasMatch(); match = call.match(sql, from)) {
        // The match ends just after the parenthesis, so one step back is where argumentsAt has to
        // start.
        const auto [end, arguments] = argumentsAt(sql, match.capturedEnd() - 1);
        written += sql.mid(from, match.capturedStart() - from);
        // Calls nested in an argument are written out first, and the added parentheses keep an
        // argument with operators in one piece.
        QStringList expanded;
        for (const QString& argument : arguments)
            expanded << '(' + withCodeComparisons(argument) + ')';
        const bool isComparison = sameName(match.captured(1), u"sameCode");
        if (expanded.size() != (isComparison ? 2 : 1))
            throw Error(QString("%1 takes %2: %3")
                            .arg(match.captured(1), isComparison ? "two codes" : "one code",
                                 excerpt(sql.mid(match.capturedStart()))));
        // The keys alone do not decide: 'é1' and 'ö2' both have the key '', and the collation
        // tells them apart. One arg() call fills all four places in a single pass, so a "%1"
        // inside an argument is not replaced.
        written += isComparison
                       ? QString("(%1 = %2 AND %3 = %4 COLLATE server)")
                             .arg(indexKey(expanded[0]), indexKey(expanded[1]), expanded[0], expanded[1])
                       : indexKey(expanded[0]);
        from = end;
    }
    return written + sql.mid(from);
}

QString embeddedQuery(const QString& text)
{
    static const QHash<QString, QString> standIns = [] {
        // Comment lines go before the text is split and simplified; left in, they would become
        // part of the key and no window's query would match it.
        static const QRegularExpression comment(R"(^\s*-- .*\n)", QRegularExpression::MultilineOption);
        static const QRegularExpression as(R"(^AS$)", QRegularExpression::MultilineOption);
        QHash<QString, QString> standIns;
        for (const QFileInfo& file : QDir(":/database/queries").entryInfoList(QDir::Files)) {
            const QString content = readTextFile(file.filePath(), "query").remove(comment);
            const auto split = as.match(content);
            if (!split.hasMatch())
                throw Error(file.fileName() + " lacks the line AS after the window's query.");
            standIns.insert(content.left(split.capturedStart()).simplified(),
                            withCodeComparisons(content.mid(split.capturedEnd()).trimmed()));
        }
        return standIns;
    }();
    if (const auto found = standIns.constFind(text.simplified()); found != standIns.cend())
        return *found;
    return withoutCatalogs(text);
}

void requireCatalog(const QString& catalog)
{
    static const QStringList catalogs{"LABORATORY", "Build_file", "Patient_Data", "Inventory", "STATION"};
    if (!catalogs.contains(catalog, Qt::CaseInsensitive))
        throw Error(QString("The database has no catalog \"%1\".").arg(excerpt(catalog)));
}

QString withoutCatalogs(const QString& text)
{
    if (!text.contains(u'.')) // most calls name no catalog, and need not pay for the expression
        return text;
    // Both "Inventory..Items" and "Inventory.dbo.Items" become "Items", while an alias with a
    // single dot, as in "i.Code", is left alone.
    static const QRegularExpression prefix(R"(\b(\w+)\.(?:dbo)?\.(?=\w))",
                                           QRegularExpression::CaseInsensitiveOption);
    // Each catalog is checked before any is removed, so a statement for an unknown one fails
    // instead of reading a table of the same name here.
    for (const auto& match : prefix.globalMatch(text))
        requireCatalog(match.captured(1));
    return QString(text).remove(prefix);
}

void addServerFunctions(SQLite::Database& database)
{
    // The flag after the argument count says whether equal arguments give equal results. It is
    // false for getdate alone, whose answer changes with the clock.
    database.createFunction("getdate", 0, false, nullptr, getdate);
    database.createFunction("varchar", 1, true, nullptr, varchar);
    database.createFunction("convert", 3, true, nullptr, convert);
    database.createFunction("number", 1, true, nullptr, number);
    database.createFunction("converted", 2, true, nullptr, converted);
    // This call goes straight to SQLite's C interface, which reports failure by its return code
    // and throws nothing.
    if (sqlite3_create_collation(database.getHandle(), "server", SQLITE_UTF8, nullptr, compareAsServer) !=
        SQLITE_OK)
        throw Error("The embedded database cannot compare codes as the server does.");
}

} // namespace quenmore
