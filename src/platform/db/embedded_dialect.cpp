#include "platform/db/embedded_dialect.h"

#include "platform/text/dates.h"
#include "platform/text/error.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

#include <QRegularExpression>
#include <SQLiteCpp/Database.h>
#include <sqlite3.h>

#include <cmath>

namespace quenmore {
namespace {

const char* textOf(sqlite3_value* value)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return text ? text : "";
}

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

int compareAsServer(void*, int oneSize, const void* one, int otherSize, const void* other)
{
    return compareCodes(QString::fromUtf8(static_cast<const char*>(one), oneSize),
                        QString::fromUtf8(static_cast<const char*>(other), otherSize));
}

} // namespace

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
    static const QRegularExpression prefix(R"(\b(\w+)\.(?:dbo)?\.(?=\w))",
                                           QRegularExpression::CaseInsensitiveOption);
    for (const auto& match : prefix.globalMatch(text))
        requireCatalog(match.captured(1));
    return QString(text).remove(prefix);
}

void addServerFunctions(SQLite::Database& database)
{
    database.createFunction("getdate", 0, false, nullptr, getdate);
    database.createFunction("varchar", 1, true, nullptr, varchar);
    database.createFunction("convert", 3, true, nullptr, convert);
    database.createFunction("number", 1, true, nullptr, number);
    database.createFunction("converted", 2, true, nullptr, converted);
    if (sqlite3_create_collation(database.getHandle(), "server", SQLITE_UTF8, nullptr, compareAsServer) !=
        SQLITE_OK)
        throw Error("The embedded database cannot compare codes as the server does.");
}

} // namespace quenmore
