/*
 * Checks the HIV result window, first with one fully filled sample entry in the shared EveryWindow
 * tests and then by keyboard alone. The keyboard test covers the values the window opens with, the
 * sample number it insists on, the focus order, and the function keys for the remarks. It ends
 * with a plain save, which must bring up the printed result.
 */
#include "support/every_window.h"

namespace quenmore {
namespace {

// The save takes the typed address, '2 Quay Side', while the page is expected to show the one the
// window opens with. The two collection dates are passed without a time, unlike the submitted and
// finished ones, and come before the address although they are typed later.
const SampleEntry screening{
    .request = "2003",
    .window = "frmHIV",
    .viewerTitle = "HIV Result",
    .typed = {{"txtAccNum", "H-88"},
              {"TxtMethod", "ELISA"},
              {"dtSubmitted", "03/11/2026"},
              {"dtLRADate", "03/12/2026"},
              {"dtFinishedDate", "03/13/2026"},
              {"txtAddress", "2 Quay Side"},
              {"txtProcedure", "Antibody screening"},
              {"txtKit", "B-4471"},
              {"txtBrand", "Eastwick"},
              {"txtPT", "0.042"},
              {"txtCOV", "0.215"},
              {"dtCollection(0)", "03/09/2026"},
              {"dtCollection(1)", "03/10/2026"},
              {"rtfComments", "NON - REACTIVE"},
              {"txtProf", "P-5521"}},
    .statements =
        {"Laboratory..Lab_ResultEntryDLL_SaveToLogbook '2003', '', 'MT07', '3/11/2026 2:05:00 PM', "
         "'3/12/2026 2:05:00 PM', 'H-88'",
         "Laboratory..Lab_Save_HIV 0, '2003', '03/11/2026 02:05 PM', '03/12/2026 02:05 PM', 'H-88', "
         "'03/09/2026', '03/10/2026', '2 Quay Side', 'Antibody screening', 'B-4471', 'Eastwick', '0.042', "
         "'0.215', 'P-5521', 'NON - REACTIVE', 'ELISA', '03/13/2026 02:05 PM'",
         "laboratory..LAB_Save_VerifyResults '2003', 'MT07'"},
    .printed = {"Method ELISA", "NON - REACTIVE", "Address 48 Foundry Way, Harrowmere",
                "Procedure Antibody screening", "Batch No. B-4471", "Brand Eastwick", "Extracted 03/09/2026",
                "Examined 03/10/2026", "Absorbance 0.042", "Cut-off Value 0.215", "Prof. ID P-5521"}};

INSTANTIATE_TEST_SUITE_P(Hiv, EveryWindow, testing::Values(screening));

using Hiv = LabTest;

TEST_F(Hiv, IsEnteredFromTheKeyboardAndThePlainSavePrints)
{
    open("2003", "frmHIV", [&] {
        EXPECT_EQ(textIn("txtAddress"), "48 Foundry Way, Harrowmere");
        EXPECT_EQ(textIn("dtCollection(1)"), "03/14/2026");
        // Return on an empty sample number keeps the focus where it is and raises the message
        // checked next. Once a number is typed, the same key moves on.
        EXPECT_EQ(walk("Return", 1).last(), "txtAccNum");
        EXPECT_EQ(takeMessages(),
                  QStringList{"64|Incomplete Data|You have to fill-in the SAMPLE NUMBER first."});
        type("H-1\n");
        EXPECT_EQ(focus(), "dtSubmittedTime");

        // Goes back to the sample number and tabs twice to reach the address, the start of the
        // next walk.
        click("txtAccNum");
        press("Tab Tab");
        EXPECT_EQ(walk("Return", 8).join(' '), "txtAddress txtProcedure txtKit txtBrand txtPT txtCOV "
                                               "dtCollection(0) dtCollection(1) rtfComments");
        press("F2");
        EXPECT_EQ(textIn("rtfComments"), "NON - REACTIVE");
        // F1 replaces the phrase that F2 put in and leaves the caret at its end, so the typed
        // words follow it. The text read below shows this, and also that typed letters become
        // capitals.
        press("F1");
        type(", to confirm");
        // Return leaves the remarks box instead of adding a line to it, so the remarks read
        // afterwards are still one line.
        EXPECT_EQ(walk("Return", 2).join(' '), "rtfComments txtProf cmdPrint");
        EXPECT_EQ(textIn("rtfComments"), "REACTIVE, TO CONFIRM");
        printWhenShown("HIV Result");
        press("Alt+S");
    });
}

} // namespace
} // namespace quenmore
