#include "shared/conversion.h"

#include "platform/text/error.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "shared/state.h"

#include <cmath>

namespace quenmore {
namespace {

/// How an exam's conventional result follows from its SI result. A server's fixed-width column pads the
/// operator with blanks, so those do not count, and an operator of blanks alone is none. The analyser's
/// procedure reads it alike.
enum class Operator { None, Multiplies, Divides };

Operator operatorOf(const QString& examCode)
{
    const auto exam = cnLab().firstRow(procedure("sp_LabLoadExamEntry", examCode));
    const QString stored = exam ? (*exam)["Operator"].text() : QString();
    const QStringView text = withoutBlanks(stored);
    return text.isEmpty() ? Operator::None : text == u"*" ? Operator::Multiplies : Operator::Divides;
}

/// A converted result that no double holds is refused, rather than written as "inf".
double converted(double result, const QString& value)
{
    if (!std::isfinite(result))
        throw TooLarge(tooLargeToConvert(value));
    return result;
}

/// What a term of a formula stands for: no value where no row has its code.
struct Term {
    std::optional<double> value;
    QString text;               ///< that of the row that counts
    bool holdsNoNumber = false; ///< a row of it holds no number, or its factor cannot be used
};

/// Of several rows with the term's code the last one counts, but each must hold a number.
Term termValue(const GridTexts& grid, const QString& term, int valueColumn, int codeColumn, int factorColumn)
{
    const bool divides = term.contains('/');
    const bool scaled = divides || term.contains('*');
    const QString code = scaled ? term.chopped(1) : term;

    Term result;
    for (const int row : grid.rowsWith(code, codeColumn)) {
        const auto value = parseNumber(grid.cell(row, valueColumn));
        const auto factor = scaled ? parseNumber(grid.cell(row, factorColumn)) : 1.0;
        if (!value || !factor || (divides && *factor == 0))
            return {.holdsNoNumber = true};
        result.value = divides ? *value / *factor : *value * *factor;
        result.text = grid.cell(row, valueColumn).trimmed();
    }
    return result;
}

} // namespace

GridTexts::GridTexts(int rows, std::function<QString(int, int)> cell) : cell(std::move(cell)), rows_(rows) {}

const QList<int>& GridTexts::rowsWith(const QString& code, int column) const
{
    auto& index = rowsByCode_[column];
    if (index.isEmpty()) {
        index.reserve(rows_);
        for (int row = 1; row < rows_; ++row)
            index[codeKey(cell(row, column))] << row;
    }
    return index[codeKey(code)];
}

QString Convert_ByFactor(const QString& Factor, const QString& Value, const QString& ExamCode)
{
    const Operator examOperator = operatorOf(ExamCode);
    const auto factor = parseNumber(Factor);
    if (factor == 0.0)
        return examOperator == Operator::None ? Value : QString();
    const auto value = parseNumber(Value);
    if (!factor || !value)
        return {};
    return twoDecimalsText(
        converted(examOperator == Operator::Multiplies ? *value * *factor : *value / *factor, Value));
}

std::optional<QString> convertBack(const QString& factor, const QString& value, const QString& examCode)
{
    const auto by = parseNumber(factor);
    const auto number = parseNumber(value);
    if (!by || !number)
        return std::nullopt;
    if (*by == 0)
        return roundedText(*number);
    return roundedText(
        converted(operatorOf(examCode) == Operator::Multiplies ? *number / *by : *number * *by, value));
}

QString Compute_FormulaResults(const GridTexts& grd, int ValueCol, const QString& Formula, int CodeCol,
                               int FactorCol)
{
    if (isBlank(Formula))
        return {};
    const QStringList parts = listElements(Formula);
    const QString kind = parts.front().trimmed();
    // Every term is looked at, even those that the kind does not use: one that is no number spoils the
    // result.
    std::vector<Term> terms;
    for (const QString& part : parts.sliced(1)) {
        Term each = termValue(grd, part, ValueCol, CodeCol, FactorCol);
        if (each.holdsNoNumber)
            return {};
        terms.push_back(std::move(each));
    }
    const auto term = [&](size_t number) {
        return number <= terms.size() ? terms[number - 1].value : std::nullopt;
    };
    // A result, or a term, that no double holds is refused: one would be written as "inf", the other would
    // make a ratio 0.
    const auto written = [&](double result, std::initializer_list<size_t> used) {
        QStringList texts;
        bool finite = std::isfinite(result);
        for (const size_t number : used) {
            texts << terms[number - 1].text;
            finite = finite && std::isfinite(*terms[number - 1].value);
        }
        if (!finite) {
            const QString last = texts.takeLast();
            throw TooLarge("No result can be computed from " + texts.join(", ") + " and " + last +
                           ": it would be too large a number.");
        }
        return roundedText(result);
    };

    if (sameCode(kind, u"LDL")) {
        const auto total = term(1), hdl = term(2), triglycerides = term(3);
        return total && hdl && triglycerides ? written(*total - *hdl - *triglycerides / 5, {1, 2, 3})
                                             : QString();
    }
    if (sameCode(kind, u"RF")) {
        const auto dividend = term(1), divisor = term(2);
        return dividend && divisor && *divisor != 0 ? written(*dividend / *divisor, {1, 2}) : QString();
    }
    return "0";
}

} // namespace quenmore
