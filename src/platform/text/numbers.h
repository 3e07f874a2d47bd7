#pragma once

#include <QString>

#include <optional>

// Numbers use a point and no grouping, whatever the workstation's locale. Rounding works on the decimal
// value: 2.675 is a half, although the nearest double lies a little below it.

namespace quenmore {

/// The number in a text such as "12", "-0.5", ".5" or "1e3", blanks around it allowed. "<5" is no number.
std::optional<double> parseNumber(QStringView text);

/// Plain decimal text of at most 15 significant digits, without trailing zeros: "12.5", "0".
QString numberText(double value);

/// The number that `numberText` writes, without writing it: 1.5 times 0.7 is 1.05, not a little less.
double decimalValue(double value);

/// Rounded to two decimals with halves to the even digit, without trailing zeros: "120", "5.68".
QString roundedText(double value);

/// Always two decimals, with halves away from zero: "10.00", "2.50".
QString twoDecimalsText(double value);

/// Why a value converted from the text is refused: no double holds it, and it would be written as "inf".
QString tooLargeToConvert(QStringView value);

} // namespace quenmore
