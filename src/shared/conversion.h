#pragma once

#include "platform/text/error.h"

#include <QHash>

#include <functional>
#include <optional>

// A result is shown in two unit systems, tied by the exam's factor and operator. Both conversions ask the
// database for the operator, and throw if that fails, or throw `TooLarge` if no double holds the converted
// result.

namespace quenmore {

/// A value whose converted or computed result no double holds: the value is at fault, not the database, and
/// entering it again would fail again.
class TooLarge : public Error {
public:
    using Error::Error;
};

/// The conventional result for an SI result, with two decimals. Empty where there is none.
QString Convert_ByFactor(const QString& Factor, const QString& Value, const QString& ExamCode);

/// The SI result for a conventional one. A factor of 0 counts as 1. Nothing unless both are numbers.
std::optional<QString> convertBack(const QString& factor, const QString& value, const QString& examCode);

/// A grid as the formulas see it. Row 0 is the header.
class GridTexts {
public:
    GridTexts(int rows, std::function<QString(int row, int column)> cell);

    /// The rows, from the top, that hold a code in a column, in any spelling that the server takes for it.
    /// Codes must not change while this object lives.
    const QList<int>& rowsWith(const QString& code, int column) const;

    const std::function<QString(int row, int column)> cell;

private:
    int rows_;
    mutable QHash<int, QHash<QString, QList<int>>>
        rowsByCode_; // by `codeKey`, so that no term walks the grid
};

/// Computes "LDL|total|hdl|triglycerides" or "RF|dividend|divisor", the kind and each term read as codes,
/// blanks at their end not counting, from the rows with those exam codes. A code that ends in "/" or "*"
/// stands for its value divided or multiplied by its factor. Empty if a value is missing, or if a row of any
/// term holds no number; 0 for another kind whose terms are all numbers. Throws `TooLarge` where no double
/// holds the result or a term of it.
QString Compute_FormulaResults(const GridTexts& grd, int ValueCol, const QString& Formula, int CodeCol,
                               int FactorCol);

} // namespace quenmore
