#include "platform/text/numbers.h"

#include <QLocale>

#include <cmath>

namespace quenmore {
namespace {

/// Drops the binary noise beyond the 15 digits that a double holds for certain.
double decimalValue(double value)
{
    return QString::number(value, 'g', 15).toDouble();
}

/// Turns -0 into 0.
double unsignedZero(double value)
{
    return value + 0.0;
}

} // namespace

std::optional<double> parseNumber(QStringView text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

QString numberText(double value)
{
    return QString::number(unsignedZero(decimalValue(value)), 'f', QLocale::FloatingPointShortest);
}

QString roundedText(double value)
{
    return numberText(std::nearbyint(decimalValue(value * 100)) / 100);
}

QString twoDecimalsText(double value)
{
    return QString::number(unsignedZero(std::round(decimalValue(value * 100)) / 100), 'f', 2);
}

} // namespace quenmore
