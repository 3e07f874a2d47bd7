/*
 * Reads the text of a field as a number, a truth value or a date, and finds the fields of a row by
 * position or name. Text that does not fit the type asked for throws, with an excerpt of it in the
 * message.
 */
#include "platform/db/rows.h"

#include "platform/text/error.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

namespace quenmore {

double Field::number() const
{
    if (isBlank(text()))
        return 0;
    if (const auto value = parseNumber(text()))
        return *value;
    throw Error(QString("The database returned \"%1\" where a number was expected.").arg(excerpt(text())));
}

// "True" and "False" count in any case; other text goes by its number, so "1" is true and a null
// is false.
bool Field::boolean() const
{
    if (sameName(text(), u"True") || sameName(text(), u"False"))
        return sameName(text(), u"True");
    return number() != 0;
}

std::optional<DateTime> Field::dateTime() const
{
    if (isBlank(text()))
        return std::nullopt;
    const auto value = parseDateTime(text());
    if (!value)
        throw Error(QString("The database returned \"%1\" where a date was expected.").arg(excerpt(text())));
    // Only the day is compared, so any time on 1 January 1900, and any earlier date, gives
    // nothing.
    return value->date > QDate(1900, 1, 1) ? value : std::nullopt;
}

Row::Row(QStringList columns, std::vector<Field> fields)
    : columns_(std::move(columns)), fields_(std::move(fields))
{}

const Field& Row::operator[](int position) const
{
    if (position < 0 || position >= size())
        throw Error(QString("The database returned no column at position %1.").arg(position));
    return fields_[position];
}

const Field& Row::operator[](const QString& column) const
{
    if (const Field* field = find(column))
        return *field;
    throw Error(QString("The database returned no column named %1.").arg(column));
}

// Returns null for a missing column, which the operator above turns into an error. If two columns
// share a name, the leftmost wins.
const Field* Row::find(QStringView column) const
{
    for (int position = 0; position < size(); ++position) {
        if (columns_[position].size() == column.size() && sameName(columns_[position], column))
            return &fields_[position];
    }
    return nullptr;
}

} // namespace quenmore
