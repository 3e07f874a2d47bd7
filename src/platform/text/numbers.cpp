#include "platform/text/numbers.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace quenmore {
namespace {

/// Turns -0 into 0.
double unsignedZero(double value)
{
    return value + 0.0;
}

/// The decimal value, finite wherever the value is: the nearest 15 digits of the largest doubles lie beyond
/// them, so those keep the 15 digits below.
double writableValue(double value)
{
    const double decimal = decimalValue(value);
    return std::isfinite(decimal) || !std::isfinite(value) ? decimal
                                                           : std::copysign(1.79769313486231e308, value);
}

/// The decimal value in hundredths, if a double holds it. One that does not is a whole number, which is its
/// own rounding.
std::optional<double> hundredthsOf(double value)
{
    const double hundredths = decimalValue(value * 100);
    return std::isfinite(hundredths) ? std::optional(hundredths) : std::nullopt;
}

} // namespace

double decimalValue(double value)
{
    // Drops the binary noise beyond the 15 digits that a double holds for certain, as Qt's text of 15 digits
    // does: that rounds a half away from zero, and may need arbitrary-precision arithmetic to be written. The
    // standard conversions take a sixth of the time and round alike, but for a half, which they take to the
    // even digit. So only a value whose 16th and 17th digits are "50", and which may thus lie on a half,
    // takes Qt's way; so do zero, whose sign Qt drops, and whatever the standard reading refuses.
    const auto qtWay = [&] { return QString::number(value, 'g', 15).toDouble(); };
    if (!std::isfinite(value) || value == 0)
        return qtWay();
    char digits[32];
    const char* end =
        std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::scientific, 16).ptr;
    const char* const exponent = std::find(static_cast<const char*>(digits), end, 'e');
    if (exponent[-2] == '5' && exponent[-1] == '0')
        return qtWay();
    end = std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::general, 15).ptr;
    double decimal = 0;
    if (std::from_chars(digits, end, decimal).ec != std::errc())
        return qtWay();
    return decimal;
}

std::optional<double> parseNumber(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

QString numberText(double value)
{
    return QString::number(unsignedZero(writableValue(value)), 'f', QLocale::FloatingPointShortest);
}

QString roundedText(double value)
{
    const auto hundredths = hundredthsOf(value);
    return numberText(hundredths ? std::nearbyint(*hundredths) / 100 : value);
}

QString twoDecimalsText(double value)
{
    const auto hundredths = hundredthsOf(value);
    return QString::number(unsignedZero(hundredths ? std::round(*hundredths) / 100 : writableValue(value)),
                           'f', 2);
}

QString tooLargeToConvert(QStringView value)
{
    return QString("The result %1 is too large to be converted to the other unit.").arg(value.trimmed());
}

} // namespace quenmore
