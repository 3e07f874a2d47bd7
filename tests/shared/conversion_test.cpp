/*
 * Checks unit conversion and formula results by their exact texts, including the texts of
 * failures. One half sends a factor, a value and an exam code through Convert_ByFactor and
 * convertBack; the other gives Compute_FormulaResults a small grid held in memory. In the tables
 * of ordinary results an empty text stands for input that yields no result, while a result too
 * large for a double must throw, which failureOf turns into a text to compare.
 */
#include "shared/conversion.h"
#include "support/lab_fixture.h"

namespace quenmore {
namespace {

using Conversion = LabTest;

// An exam without an operator hands its value through, even a text such as TRACE. The other two
// need plain numbers, so "<5", an empty factor and a division by 0 give an empty text.
TEST_F(Conversion, FollowsTheExamsOperatorBothWays)
{
    // FBS multiplies, HGB divides, and APTT has no operator.
    for (const QStringList& each : QList<QStringList>{{"2", "5", "FBS", "10.00"},
                                                      {"2", "5", "HGB", "2.50"},
                                                      {"0", "TRACE", "APTT", "TRACE"},
                                                      {"0", "5", "HGB", ""},
                                                      {"", "5", "HGB", ""},
                                                      {"2", "<5", "HGB", ""}})
        EXPECT_EQ(Convert_ByFactor(each[0], each[1], each[2]), each[3]) << each.join(' ');
    // The way back swaps the operators: HGB 12 with factor 0.5 gives 12 * 0.5 = 6, and FBS 10 with
    // factor 2 gives 10 / 2 = 5. A factor of 0 leaves the value unscaled but still rounded, 4.567
    // to 4.57. An empty factor yields no value at all.
    for (const QStringList& each : QList<QStringList>{{"0", "12", "HGB", "12"},
                                                      {"0.5", "12", "HGB", "6"},
                                                      {"10", "4.567", "HGB", "45.67"},
                                                      {"0", "4.567", "FBS", "4.57"},
                                                      {"2", "10", "FBS", "5"},
                                                      {"", "10", "HGB", "none"}})
        EXPECT_EQ(convertBack(each[0], each[1], each[2]).value_or("none"), each[3]) << each.join(' ');
}

TEST_F(Conversion, RefusesAResultThatNoNumberHolds)
{
    // The largest finite double, so that multiplying by 10 or dividing by 0.1 already overflows.
    const QString largest = "1.7976931348623157E308";
    const auto refused = [](const QString& value) {
        return "The result " + value + " is too large to be converted to the other unit.";
    };
    // Pads fifteen significant digits with zeros to the full length. The largest double / 18 is
    // about 9.98718408256842E306, which takes 307 digits. Unscaled it takes 309, and its digits
    // are cut after the fifteenth: ...23157 becomes ...231, where rounding up to ...232 would
    // exceed the largest double.
    const auto whole = [](const QString& digits, int length) { return digits.leftJustified(length, '0'); };
    const struct {
        bool back;
        QString factor, value, exam, outcome;
    } cases[] = {
        {false, "18", largest, "FBS", refused(largest)},
        {false, "10", '-' + largest, "FBS", refused('-' + largest)},
        {false, "0.1", largest, "HGB", refused(largest)},
        {true, "10", largest, "HGB", refused(largest)},
        {true, "18", largest, "FBS", whole("998718408256842", 307)},
        {true, "0", '-' + largest, "HGB", '-' + whole("179769313486231", 309)},
    };
    for (const auto& each : cases) {
        // Filled from inside the lambda, because failureOf returns nothing but the failure.
        QString outcome;
        const QString failure = failureOf([&] {
            outcome = each.back ? convertBack(each.factor, each.value, each.exam).value_or("none")
                                : Convert_ByFactor(each.factor, each.value, each.exam);
        });
        EXPECT_EQ(failure.isEmpty() ? outcome : failure, each.outcome)
            << each.back << ' ' << each.factor << ' ' << each.value << ' ' << each.exam;
    }
}

// LDL|A|B|C is 200 - 50 - 150 / 5 = 120. A slash or an asterisk after a code first divides or
// multiplies that term by its own factor: RF|A/|B is (200 / 2) / 50 = 2, and RF|A*|B is (200 * 2)
// / 50 = 8.
TEST(Formulas, AreComputedOrEmpty)
{
    // Each row holds a code, a value and a factor. Row 0 is empty and reading a cell of it would
    // be out of range, so codes must be looked up from row 1 on.
    const QList<QStringList> rows{{},
                                  {"A", "200", "2"},
                                  {"B", "50", "0"},
                                  {"C", "150", ""},
                                  {"Z", "0", ""},
                                  {"T", "<5", ""},
                                  {"TR", "TRACE", ""}};
    const GridTexts grid{int(rows.size()), [&](int row, int column) { return rows[row][column]; }};
    // Surplus terms still count: a text value in one empties the result, an unknown code does not.
    for (const auto& [formula, result] :
         std::map<QString, QString>{{"LDL|A|B|C", "120"},
                                    {" RF |A|C", "1.33"},
                                    {"ldl|A|B|C", "120"},
                                    {"Rf |A|C", "1.33"},
                                    {"RF|A/|B", "2"},
                                    {"RF|A*|B", "8"},
                                    {"RF|A|Z", ""},
                                    {"RF|A|B/", ""},
                                    {"RF|A|C*", ""},
                                    {"RF|A|T", ""},
                                    {"RF|A |b", "4"}, // a term is a code, read as the server reads it
                                    {"LDL|A|B", ""},
                                    {"SUM|A|B", "0"},
                                    {"SUM|A|unknown", "0"},
                                    {"SUM|A|TR", ""},
                                    {"SUM|A|B/", ""},
                                    {"RF|A|B|TR", ""},
                                    {"LDL|A|B|C|TR", ""},
                                    {"LDL|A|B|C|unknown", "120"},
                                    {" ", ""}})
        EXPECT_EQ(Compute_FormulaResults(grid, 1, formula, 0, 2), result) << formula;
}

// LDL|M|N|A overflows because it subtracts a negative number, and M/ because it divides by 0.5.
// RF|M|A* divides by 200 * 2 and stays in range, so it must not throw. The message quotes the
// values as they stand in the grid, before their factors.
TEST(Formulas, RefuseAResultThatNoNumberHolds)
{
    const QString largest = "1.7976931348623157E308";
    const QList<QStringList> rows{{}, {"M", largest, "0.5"}, {"N", '-' + largest, ""}, {"A", "200", "2"}};
    const GridTexts grid{int(rows.size()), [&](int row, int column) { return rows[row][column]; }};
    const auto refused = [](const QString& values) {
        return "No result can be computed from " + values + ": it would be too large a number.";
    };
    // A divisor that no number holds would otherwise give a ratio of 0.
    for (const auto& [formula, failure] :
         std::map<QString, QString>{{"LDL|M|N|A", refused(largest + ", -" + largest + " and 200")},
                                    {"RF|M/|A", refused(largest + " and 200")},
                                    {"RF|A|M/", refused("200 and " + largest)},
                                    {"RF|M/|M/", refused(largest + " and " + largest)},
                                    {"RF|M|A*", ""}})
        EXPECT_EQ(failureOf([&] { Compute_FormulaResults(grid, 1, formula, 0, 2); }), failure) << formula;
}

} // namespace
} // namespace quenmore
