/*
 * Checks how findings become the summary line of four exams: a blank value drops its label, while
 * headings stay even with nothing behind them.
 */
#include "forms/microscopy/result_summary.h"
#include "support/printers.h"

namespace quenmore {
namespace {

TEST(ResultSummary, LeavesOutBlankFindingsButNeverAHeading)
{
    EnteredFindings findings(14);
    EXPECT_EQ(urinalysisSummary(findings, "", "", "", ""), "Others: ; Crystals: ; Casts: ;Remarks: ;");
    EXPECT_EQ(fecalysisSummary(findings, ""), "Ova or Parasites: Remarks: ");
    EXPECT_EQ(stoolSummary(findings, "", ""), "Result: ; Comments: ;");
    EXPECT_EQ(spermCountSummary(findings, ""), "Remarks: ; ");

    findings[0] = {"Color", "Yellow"};
    // Two blanks count as no value, so Transparency is left out.
    findings[1] = {"Transparency", "  "};
    findings[5] = {"Albumin", "Negative"};
    findings[6] = {"WBC", "0-2"};
    EXPECT_EQ(urinalysisSummary(findings, "", "", "", "none"),
              "Color=Yellow; Albumin=Negative; Others: ; WBC=0-2; Crystals: ; Casts: ;Remarks: none;");
    // A value that is kept retains its outer blanks, as does the remark.
    EXPECT_EQ(spermCountSummary({{"Motility", " 60% "}}, " "), "Motility= 60% ; Remarks:  ; ");
}

} // namespace
} // namespace quenmore
