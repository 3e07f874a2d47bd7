#include "shared/conversion.h"
#include "support/lab_fixture.h"

namespace quenmore {
namespace {

using Conversion = LabTest;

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
    for (const QStringList& each : QList<QStringList>{{"0", "12", "HGB", "12"},
                                                      {"0.5", "12", "HGB", "6"},
                                                      {"10", "4.567", "HGB", "45.67"},
                                                      {"0", "4.567", "FBS", "4.57"},
                                                      {"2", "10", "FBS", "5"},
                                                      {"", "10", "HGB", "none"}})
        EXPECT_EQ(convertBack(each[0], each[1], each[2]).value_or("none"), each[3]) << each.join(' ');
}

TEST(Formulas, AreComputedOrEmpty)
{
    const QList<QStringList> rows{{},
                                  {"A", "200", "2"},
                                  {"B", "50", "0"},
                                  {"C", "150", ""},
                                  {"Z", "0", ""},
                                  {"T", "<5", ""},
                                  {"TR", "TRACE", ""}};
    const GridTexts grid{int(rows.size()), [&](int row, int column) { return rows[row][column]; }};
    for (const auto& [formula, result] : std::map<QString, QString>{{"LDL|A|B|C", "120"},
                                                                    {" RF |A|C", "1.33"},
                                                                    {"RF|A/|B", "2"},
                                                                    {"RF|A*|B", "8"},
                                                                    {"RF|A|Z", ""},
                                                                    {"RF|A|B/", ""},
                                                                    {"RF|A|C*", ""},
                                                                    {"RF|A|T", ""},
                                                                    {"RF|A |B", ""},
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

} // namespace
} // namespace quenmore
