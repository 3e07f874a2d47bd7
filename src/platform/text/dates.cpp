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

// The texts below are written into one buffer, because building them through QLocale or piece by piece costs
// more than all else that a save does for a row, and it writes dates into each. What QLocale would write for
// a year before 1 or an invalid value is left to it.

bool plain(QDate date)
{
    return date.isValid() && date.year() >= 1;
}

bool plain(const DateTime& value)
{
    return plain(value.date) && value.time.isValid();
}

class Writer {
public:
    /// At least `width` digits of a number that is not negative.
    Writer& digits(int number, int width)
    {
        char16_t reversed[10];
        int count = 0;
        do {
            reversed[count++] = char16_t(u'0' + number % 10);
            number /= 10;
        } while (number > 0);
        for (; count < width; --width)
            add(u'0');
        while (count > 0)
            add(reversed[--count]);
        return *this;
    }

    Writer& add(char16_t character)
    {
        characters_[size_++] = character;
        return *this;
    }

    /// "MM/dd/yyyy", or "M/d/yyyy" with a width of 1.
    Writer& monthDayYear(QDate date, int width)
    {
        return digits(date.month(), width).add('/').digits(date.day(), width).add('/').digits(date.year(), 4);
    }

    /// "hh:mm AP", or "h:mm:ss AP" with a width of 1 and seconds.
    Writer& twelveHourTime(QTime time, int width, bool seconds)
    {
        digits((time.hour() + 11) % 12 + 1, width).add(':').digits(time.minute(), 2);
        if (seconds)
            add(':').digits(time.second(), 2);
        return add(' ').add(time.hour() < 12 ? 'A' : 'P').add('M');
    }

    QString text() const { return QString(reinterpret_cast<const QChar*>(characters_), size_); }

private:
    char16_t characters_[40]; // the longest text, with a year of ten digits, takes 28
    int size_ = 0;
};

/// Reads digits at a position and moves past them: at least `least` and at most `most` of them.
std::optional<int> readNumber(QStringView text, qsizetype& at, int least, int most)
{
    int value = 0;
    int count = 0;
    for (; count < most && at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++count, ++at)
        value = value * 10 + (text[at].unicode() - u'0');
    return count >= least ? std::optional(value) : std::nullopt;
}

bool readCharacter(QStringView text, qsizetype& at, char16_t character)
{
    if (at >= text.size() || text[at] != character)
        return false;
    ++at;
    return true;
}

/// Reads a number as `readNumber` does, and then the character that must end it.
std::optional<int> readNumberThen(QStringView text, qsizetype& at, int least, int most, char16_t end)
{
    const auto number = readNumber(text, at, least, most);
    return number && readCharacter(text, at, end) ? number : std::nullopt;
}

/// "12/26/2026 2:05:00 PM" or "12/26/2026 02:05 PM", as the windows write them, read without the expression,
/// which costs more than all else that an embedded save does with such a value. Nothing if the text is not
/// exactly in one of those forms, whether or not the expression would read it.
std::optional<DateTime> readWindowsForm(QStringView text)
{
    qsizetype at = 0;
    const auto month = readNumberThen(text, at, 1, 2, u'/');
    const auto day = month ? readNumberThen(text, at, 1, 2, u'/') : std::nullopt;
    const auto year = day ? readNumberThen(text, at, 4, 4, u' ') : std::nullopt;
    const auto hour = year ? readNumberThen(text, at, 1, 2, u':') : std::nullopt;
    if (!hour)
        return std::nullopt;
    const auto minute = readNumber(text, at, 2, 2);
    std::optional<int> second = 0;
    if (minute && readCharacter(text, at, u':'))
        second = readNumber(text, at, 2, 2);
    if (!minute || !second || !readCharacter(text, at, u' '))
        return std::nullopt;
    const bool afternoon = readCharacter(text, at, u'P');
    if (!afternoon && !readCharacter(text, at, u'A'))
        return std::nullopt;
    if (!readCharacter(text, at, u'M') || at != text.size())
        return std::nullopt;

    const QDate date(*year, *month, *day);
    const QTime time(*hour % 12 + (afternoon ? 12 : 0), *minute, *second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return DateTime{date, time};
}

/// The forms that the server writes by itself: a date turned into text without a style ("Mar 14 2026 2:05PM",
/// its day and hour padded with a blank), and a `datetimeoffset` ("2026-03-14 14:05:00.0000000 +08:00"). The
/// offset is left aside: the clock reads as written is the laboratory's wall clock, which has no time zone.
std::optional<DateTime> readServersForms(const QString& text)
{
    static const QRegularExpression pattern(
        R"(^(?:([A-Za-z]{3}) +(\d\d?) (\d{4}) +(\d\d?):(\d\d)([AP]M))"
        R"(|(\d{4})-(\d\d)-(\d\d) (\d\d):(\d\d):(\d\d)(?:\.\d+)? [+-]\d\d:\d\d)$)");
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;

    static const QStringList months{"jan", "feb", "mar", "apr", "may", "jun",
                                    "jul", "aug", "sep", "oct", "nov", "dec"};
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    const bool isOffset = match.hasCaptured(7);
    const QDate date =
        isOffset ? QDate(number(7), number(8), number(9))
                 : QDate(number(3), int(months.indexOf(match.captured(1).toLower())) + 1, number(2));
    const QTime time = isOffset ? QTime(number(10), number(11), number(12))
                                : QTime(number(4) % 12 + (match.captured(6) == "PM" ? 12 : 0), number(5));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return DateTime{date, time};
}

} // namespace

QString dateText(QDate date)
{
    return plain(date) ? Writer().monthDayYear(date, 2).text() : QLocale::c().toString(date, "MM/dd/yyyy");
}

QString dateTimeText(const DateTime& value)
{
    if (!plain(value))
        return format(value, "MM/dd/yyyy", "hh:mm AP");
    return Writer().monthDayYear(value.date, 2).add(' ').twelveHourTime(value.time, 2, false).text();
}

QString defaultDateText(const DateTime& value)
{
    if (!plain(value))
        return format(value, "M/d/yyyy", "h:mm:ss AP");
    return Writer().monthDayYear(value.date, 1).add(' ').twelveHourTime(value.time, 1, true).text();
}

QString isoText(const DateTime& value)
{
    if (!plain(value))
        return format(value, "yyyy-MM-dd", "HH:mm:ss");
    const QDate date = value.date;
    const QTime time = value.time;
    return Writer()
        .digits(date.year(), 4)
        .add('-')
        .digits(date.month(), 2)
        .add('-')
        .digits(date.day(), 2)
        .add(' ')
        .digits(time.hour(), 2)
        .add(':')
        .digits(time.minute(), 2)
        .add(':')
        .digits(time.second(), 2)
        .text();
}

std::optional<DateTime> parseDateTime(const QString& text)
{
    if (const auto value = readWindowsForm(text))
        return value;
    static const QRegularExpression pattern(R"(^(?:(\d\d?)/(\d\d?)/(\d{4})|(\d{4})-(\d\d)-(\d\d)))"
                                            R"((?:[ T](\d\d?):(\d\d)(?::(\d\d)(?:\.\d+)?)? ?([AP]M)?)?$)");
    const auto match = pattern.match(text.trimmed());
    if (!match.hasMatch())
        return readServersForms(text);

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
