#include "platform/text/dates.h"

#include <QLocale>
#include <QRegularExpression>

namespace quenmore {
namespace {

QString format(const DateTime& value, const QString& dateFormat, const QString& timeFormat)
{
    return QLocale::c().toString(value.date, dateFormat) + ' ' +
           QLocale::c().toString(value.time, timeFormat);
}

} // namespace

QString dateText(QDate date)
{
    return QLocale::c().toString(date, "MM/dd/yyyy");
}

QString dateTimeText(const DateTime& value)
{
    return format(value, "MM/dd/yyyy", "hh:mm AP");
}

QString defaultDateText(const DateTime& value)
{
    return format(value, "M/d/yyyy", "h:mm:ss AP");
}

QString isoText(const DateTime& value)
{
    return format(value, "yyyy-MM-dd", "HH:mm:ss");
}

std::optional<DateTime> parseDateTime(const QString& text)
{
    static const QRegularExpression pattern(R"(^(?:(\d\d?)/(\d\d?)/(\d{4})|(\d{4})-(\d\d)-(\d\d)))"
                                            R"((?:[ T](\d\d?):(\d\d)(?::(\d\d)(?:\.\d+)?)? ?([AP]M)?)?$)");
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;

    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    const QDate date = match.hasCaptured(1) ? QDate(number(3), number(1), number(2))
                                            : QDate(number(4), number(5), number(6));
    const int hour =
        match.hasCaptured(10) ? number(7) % 12 + (match.captured(10) == "PM" ? 12 : 0) : number(7);
    const QTime time(hour, number(8), number(9));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return DateTime{date, time};
}

} // namespace quenmore
