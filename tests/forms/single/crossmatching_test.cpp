/*
 * Checks the crossmatching window, which also serves plain blood typing requests with most of its
 * boxes left out. Two sample entries run through the shared EveryWindow tests, one with all the
 * crossmatch boxes filled and one with just a method and a blood type. The other tests compare the
 * focus order and page of the two kinds of request, and follow one patient's blood type through
 * saves made on different days.
 */
#include "support/every_window.h"

namespace quenmore {
namespace {

// The method and blood type are typed first but saved last, after boxes 0 to 6, the others and the
// remarks. Only the finished time comes after them.
const SampleEntry crossmatch{
    .request = "2006",
    .window = "frmCrossmatching",
    .viewerTitle = "Crossmatching Result",
    .typed = {{"txtMethod", "Gel card"},
              {"txtBloodType", "O Rh positive"},
              {"txtResult(0)", "Compatible"},
              {"txtResult(1)", "Negative"},
              {"txtResult(2)", "None detected"},
              {"txtResult(3)", "D-20931"},
              {"txtResult(4)", "450 mL / O"},
              {"txtResult(5)", "Positive"},
              {"txtResult(6)", "Packed red cells"},
              {"rtfOthers", "Irradiated"},
              {"rtfRemarks", "Reserved.\r\nUse within 72 hours."}},
    .statements =
        {"Laboratory..Lab_ResultEntryDLL_SaveToLogbook '2006', '', 'MT07', '3/14/2026 2:05:00 PM', "
         "'3/14/2026 2:05:00 PM', ''",
         "Laboratory..Lab_Save_Crossmatching 0, '2006', '03/14/2026 02:05 PM', '03/14/2026 02:05 PM', '', "
         "'Compatible', 'Negative', 'None detected', 'D-20931', '450 mL / O', 'Positive', 'Packed red cells', "
         "'Irradiated', 'Reserved.\r\nUse within 72 hours.', 'Gel card', 'O Rh positive', '03/14/2026 02:05 PM'",
         "laboratory..LAB_Save_VerifyResults '2006', 'MT07'"},
    .printed = {"Method Gel card", "Blood Type O Rh positive", "Crossmatching Result Compatible",
                "Auto-control Negative", "Antibody Screening None detected", "Serial No. D-20931",
                "Blood/Group 450 mL / O", "Rh Positive", "Component Packed red cells", "Others Irradiated",
                "Reserved.\nUse within 72 hours."}};

// The nine '' before 'Tube' stand for the seven result boxes, the others and the remarks, so a
// blood typing save keeps the same argument positions as a crossmatch.
const SampleEntry bloodTyping{
    .request = "2007",
    .window = "frmCrossmatching",
    .viewerTitle = "Crossmatching Result",
    .typed = {{"txtMethod", "Tube"}, {"txtBloodType", "A-"}},
    .statements =
        {"Laboratory..Lab_ResultEntryDLL_SaveToLogbook '2007', '', 'MT07', '3/14/2026 2:05:00 PM', "
         "'3/14/2026 2:05:00 PM', ''",
         "Laboratory..Lab_Save_Crossmatching 0, '2007', '03/14/2026 02:05 PM', '03/14/2026 02:05 PM', '', "
         "'', '', '', '', '', '', '', '', '', 'Tube', 'A-', '03/14/2026 02:05 PM'",
         "laboratory..LAB_Save_VerifyResults '2007', 'MT07'"},
    .printed = {"Blood Type A-"}};

INSTANTIATE_TEST_SUITE_P(Crossmatching, EveryWindow, testing::Values(crossmatch, bloodTyping));

using Crossmatching = LabTest;

TEST_F(Crossmatching, BloodTypingLeavesTheCrossmatchOutOfTheWindowAndThePage)
{
    open("2006", "frmCrossmatching", [&] {
        EXPECT_EQ(walk("Return", 1).last(), "txtMethod");
        // Two tabs go from the method past the blood type to box 0, where the next walk begins.
        press("Tab Tab");
        EXPECT_EQ(walk("Return", 7).join(' '), "txtResult(0) txtResult(1) txtResult(2) txtResult(3) "
                                               "txtResult(4) txtResult(5) txtResult(6) rtfOthers");
    });
    open("2007", "frmCrossmatching", [&] {
        // The window opens with a blood type already filled in, before anything is typed.
        EXPECT_EQ(textIn("txtBloodType"), "A+");
        // Eight stops lead from the method to the save button with no result, others or remarks
        // box among them, so the crossmatch part cannot be reached by Tab.
        EXPECT_EQ(walk("Tab", 7).join(' '),
                  "txtMethod txtBloodType dtReportDate dtReportTime cmdPrint cmdVerify cmdExam cmdSave");
        printWhenShown("Crossmatching Result");
        press("Alt+P");
    });
    EXPECT_THAT(printed, testing::Not(testing::AnyOf(HasText("Donor"), HasText("Auto-control"))));
}

TEST_F(Crossmatching, AResultKeepsItsOwnFinishedTimeAndBloodTypeAfterALaterOne)
{
    // Puts request 2007 under the hospital number whose stored blood type is read at the end of
    // the test.
    sql("UPDATE tbLabMaster SET HospNum = '100231' WHERE RequestNum = '2007'");
    // Request 2006 is saved with B+ on 03/14, and 2007 with B- on 03/15, because the clock moves
    // on a day after each save. By the time 2006 is verified the clock stands at 03/16.
    for (const auto& typing : {std::pair{"2006", "B+"}, {"2007", "B-"}}) {
        open(typing.first, "frmCrossmatching", [&] {
            fill("txtBloodType", typing.second);
            press("Alt+S");
        });
        spy->clock->date = spy->clock->date.addDays(1);
    }
    // Opening the later request first, without any keys, means that a value carried over between
    // windows would be B- when 2006 opens.
    open("2007", "frmCrossmatching", [] {});
    open("2006", "frmCrossmatching", [&] { press("Alt+V"); });

    // Verifying must repeat what 2006 was saved with, not the current date or the later blood
    // type. The patient's row must still hold B-, so verifying the older result does not put B+
    // back.
    EXPECT_THAT(spy->lastSave().first(), HasText("'B+', '03/14/2026 02:05 PM'"));
    EXPECT_EQ(sql("SELECT BloodType FROM tbPatient WHERE HospNum = '100231'"), QStringList{"B-"});
}

} // namespace
} // namespace quenmore
