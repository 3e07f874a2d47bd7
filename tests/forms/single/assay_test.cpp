/*
 * Checks the assay window, which serves two exams from one set of fifteen result boxes: boxes 0 to
 * 9 for the hormone receptors and 10 to 14 for HER-2. The two sample entries go through the shared
 * EveryWindow tests, where the save always has a place for all fifteen boxes and leaves the other
 * exam's places empty. The remaining tests cover the focus order, the choice of page from the exam
 * code, and the function keys.
 */
#include "support/every_window.h"

namespace quenmore {
namespace {

// The three dates differ so that a mix-up would show: the 11th is the submitted date, the 12th
// goes beside it in both calls, and the 13th appears only at the end of the assay save. Just the
// dates are typed, so the times stay at 02:05 PM. The five '' after '3' are boxes 10 to 14.
const SampleEntry hormones{
    .request = "2004",
    .window = "frmAssay",
    .viewerTitle = "Assay Result",
    .typed = {{"txtAccNum", "SP-311"},
              {"TxtMethod", "SP-107"},
              {"dtSubmitted", "03/11/2026"},
              {"dtLRADate", "03/12/2026"},
              {"dtFinishedDate", "03/13/2026"},
              {"txtResult(0)", "POSITIVE"},
              {"txtResult(1)", "STRONGLY POSITIVE"},
              {"txtResult(2)", "90%"},
              {"txtResult(3)", "STRONG"},
              {"txtResult(4)", "8"},
              {"txtResult(5)", "LOW"},
              {"txtResult(6)", "WEAKLY POSITIVE"},
              {"txtResult(7)", "<5%"},
              {"txtResult(8)", "WEAK"},
              {"txtResult(9)", "3"},
              {"rtfComments", "CONTROLS STAINED."}},
    .statements =
        {"Laboratory..Lab_ResultEntryDLL_SaveToLogbook '2004', '', 'MT07', '3/11/2026 2:05:00 PM', "
         "'3/12/2026 2:05:00 PM', 'SP-311'",
         "Laboratory..Lab_Save_Assay 0, '2004', '03/11/2026 02:05 PM', '03/12/2026 02:05 PM', 'SP-311', "
         "'POSITIVE', 'STRONGLY POSITIVE', '90%', 'STRONG', '8', 'LOW', 'WEAKLY POSITIVE', '<5%', 'WEAK', '3', "
         "'', '', '', '', '', 'CONTROLS STAINED.', 'SP-107', '03/13/2026 02:05 PM'",
         "laboratory..LAB_Save_VerifyResults '2004', 'MT07'"},
    .printed = {"Prev. Sp. No. SP-107", "ESTROGEN RECEPTOR ASSAY POSITIVE",
                "STRONGLY POSITIVE for estrogen receptors in 90% of tumor cells", "intensity of STRONG",
                "PROGESTERONE RECEPTOR ASSAY LOW", "WEAKLY POSITIVE for progesterone receptors in <5%",
                "intensity of WEAK", "score of 8.", "score of 3.", "CONTROLS STAINED."}};

// The score in box 14 is typed first, but the save passes the boxes by index, so '2+' comes after
// 'MODERATE' from box 13. The ten '' before 'EQUIVOCAL' are boxes 0 to 9.
const SampleEntry her2{
    .request = "2005",
    .window = "frmAssay",
    .viewerTitle = "Assay Result",
    .typed = {{"txtAccNum", "SP-312"},
              {"txtResult(14)", "2+"},
              {"txtResult(10)", "EQUIVOCAL"},
              {"txtResult(11)", "40%"},
              {"txtResult(12)", "complete"},
              {"txtResult(13)", "MODERATE"}},
    .statements =
        {"Laboratory..Lab_ResultEntryDLL_SaveToLogbook '2005', '', 'MT07', '3/14/2026 2:05:00 PM', "
         "'3/14/2026 2:05:00 PM', 'SP-312'",
         "Laboratory..Lab_Save_Assay 0, '2005', '03/14/2026 02:05 PM', '03/14/2026 02:05 PM', 'SP-312', "
         "'', '', '', '', '', '', '', '', '', '', 'EQUIVOCAL', '40%', 'complete', 'MODERATE', '2+', '', '', "
         "'03/14/2026 02:05 PM'",
         "laboratory..LAB_Save_VerifyResults '2005', 'MT07'"},
    .printed = {"RECEPTOR ASSAY EQUIVOCAL", "Score 2+",
                "40% of tumor cells show complete membrane staining with MODERATE intensity."}};

INSTANTIATE_TEST_SUITE_P(Assay, EveryWindow, testing::Values(hormones, her2));

using Assay = LabTest;

TEST_F(Assay, OnlyTheExamsOwnPageIsEnteredAndPrinted)
{
    const struct {
        // The boxes are listed in focus order, not by index, which is why 14 leads for request
        // 2005. The last member is a word from the other exam's page that must not be printed.
        QString request, boxes, notPrinted;
    } cases[] = {{"2004", "0 1 2 3 4 5 6 7 8 9", "HER-2"}, {"2005", "14 10 11 12 13", "Allred"}};
    for (const auto& each : cases) {
        open(each.request, "frmAssay", [&] {
            QStringList order{"txtAccNum"};
            for (const QString& index : each.boxes.split(' '))
                order << "txtResult(" + index + ")";
            order << "dtSubmittedTime"
                  << "dtFinishedDate"
                  << "dtFinishedTime";
            type("SP-1");
            // The walk includes its starting box, so it needs one press fewer than there are
            // names: 13 presses for the 14 stops of request 2004, and 8 for the 9 stops of 2005.
            EXPECT_EQ(walk("Return", int(order.size()) - 1), order);
            printWhenShown("Assay Result");
            press("Alt+S");
        });
        EXPECT_THAT(printed, testing::Not(HasText(each.notPrinted)));
    }
}

TEST_F(Assay, HerTwoExamPaddedByTheServerOpensOnItsOwnPage)
{
    // The code gains three trailing spaces, as a six-character column would return it. This has to
    // be done before the window opens and picks its page.
    sql("UPDATE tbCoLabValues SET Code = '464   ' WHERE Code = '464'"); // a char(6) column
    open("2005", "frmAssay", [&] {
        type("SP-1\n");
        // Box 14 is the first stop of the HER-2 page, while the hormone page would put the focus
        // on box 0, so the focus alone tells which page was chosen.
        EXPECT_EQ(focus(), "txtResult(14)");
    });
}

TEST_F(Assay, FunctionKeysReplaceTheTextAndRemarksAreInCapitals)
{
    open("2005", "frmAssay", [&] {
        // Starting from other text shows that F1 replaces what is there. The later keys each find
        // the previous key's words in the box, so an appended phrase would spoil the joined list
        // below.
        fill("txtResult(14)", "old");
        QStringList words;
        for (int key = 1; key <= 7; ++key) {
            press(QString("F%1").arg(key));
            words << textIn("txtResult(14)");
        }
        EXPECT_EQ(words.join('|'),
                  "WEAK|MODERATE|STRONG|WEAKLY POSITIVE|STRONGLY POSITIVE|NEGATIVE|WEAK TO MODERATE");
        fill("rtfComments", "see note");
        EXPECT_EQ(textIn("rtfComments"), "SEE NOTE");
    });
}

} // namespace
} // namespace quenmore
