/*
 * Checks the APTT result window with two kinds of request, one without an INR and one with it. The
 * sample entries pair the text put into named boxes with the procedure calls and the page text
 * that must follow, and they are handed to the shared EveryWindow tests. A separate keyboard test
 * walks the focus through the window and looks at the printed page for the request that has no
 * INR.
 */
#include "support/every_window.h"

namespace quenmore {
namespace {

// Box 7 is not typed here, so the save carries '' between '60-75 secs.' (box 6) and '28-40 secs.'
// (box 8). The method from box 0 is passed twice, first among the results and again just before
// the finished time.
const SampleEntry withoutInr{
    .request = "2001",
    .window = "frmAPTT",
    .viewerTitle = "APTT Result",
    .typed = {{"dtLRADate", "03/13/2026"},
              {"dtLRATime", "12:30 AM"},
              {"txtResult(0)", "Optical clot detection"},
              {"txtResult(1)", "35.2 secs."},
              {"txtResult(2)", "33.0 secs."},
              {"txtResult(3)", "31.5 secs."},
              {"txtResult(4)", "30.1 secs."},
              {"txtResult(5)", "68.4 secs."},
              {"txtResult(6)", "60-75 secs."},
              {"txtResult(8)", "28-40 secs."},
              {"rtfComments", "Patient's on heparin.\r\nRepeat in <6 hours."}},
    .statements =
        {"Laboratory..Lab_ResultEntryDLL_SaveToLogbook '2001', '', 'MT07', '3/14/2026 2:05:00 PM', "
         "'3/13/2026 12:30:00 AM', ''",
         "Laboratory..Lab_Save_APTT 0, '2001', '03/14/2026 02:05 PM', '03/13/2026 12:30 AM', '', "
         "'Optical clot detection', '35.2 secs.', '33.0 secs.', '31.5 secs.', '30.1 secs.', "
         "'68.4 secs.', '60-75 secs.', '', '28-40 secs.', "
         "'Patient's on heparin.\r\nRepeat in <6 hours.', 'Optical clot detection', '03/14/2026 02:05 PM'",
         "laboratory..LAB_Save_VerifyResults '2001', 'MT07'"},
    .printed = {"Method Optical clot detection", "Patient Value 35.2 secs. 28-40 secs.",
                "Normal Patient Value 33.0 secs.", "Control Value 31.5 secs.",
                "Normal Control Value 30.1 secs.", "Abnormal Control Value 68.4 secs.",
                "Abnormal Control Value Range 60-75 secs.", "Patient's on heparin.\nRepeat in <6 hours."}};

// Only boxes 1 and 7 are typed, yet the save and the page both carry '31.88-43.68 secs.' in the
// place of box 8, so that range has to come from the window itself.
const SampleEntry withInr{
    .request = "2002",
    .window = "frmAPTT",
    .viewerTitle = "APTT Result",
    .typed = {{"txtResult(1)", "52.0"}, {"txtResult(7)", "2.4"}},
    .statements =
        {"Laboratory..Lab_ResultEntryDLL_SaveToLogbook '2002', '', 'MT07', '3/14/2026 2:05:00 PM', "
         "'3/14/2026 2:05:00 PM', ''",
         "Laboratory..Lab_Save_APTT 0, '2002', '03/14/2026 02:05 PM', '03/14/2026 02:05 PM', '', '', "
         "'52.0', '', '', '', '', '', '2.4', '31.88-43.68 secs.', '', '', '03/14/2026 02:05 PM'",
         "laboratory..LAB_Save_VerifyResults '2002', 'MT07'"},
    .printed = {"Patient Value 52.0 31.88-43.68 secs.", "INR 2.4"}};

INSTANTIATE_TEST_SUITE_P(Aptt, EveryWindow, testing::Values(withoutInr, withInr));

using Aptt = LabTest;

TEST_F(Aptt, EnterRunsThroughTheFieldsAndTheInrIsOnlyForValueTypeB)
{
    // The walk lists the box that has the focus at the start and then one more per key press, so
    // 10 presses give 11 names. Box 8 follows box 2 because it holds the range printed beside the
    // patient value, and box 7 must not appear.
    open("2001", "frmAPTT", [&] {
        EXPECT_EQ(walk("Return", 10).join(' '),
                  "dtLRADate dtLRATime txtResult(0) txtResult(1) txtResult(2) txtResult(8) txtResult(3) "
                  "txtResult(4) txtResult(5) txtResult(6) rtfComments");
        EXPECT_EQ(walk("Tab", 7).join(' '),
                  "rtfComments cmdSave cmdPrint cmdVerify cmdExam dtReportDate dtReportTime dtLRADate");
        // This comes before the key press because Alt+P is what brings up the viewer. The page
        // text is examined once the window is done.
        printWhenShown("APTT Result");
        press("Alt+P");
    });
    EXPECT_THAT(printed, testing::Not(HasText("INR")));
}

} // namespace
} // namespace quenmore
