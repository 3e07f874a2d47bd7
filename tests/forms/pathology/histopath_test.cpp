/*
 * Tests the histopathology window frmHistopath: one full entry for the shared EveryWindow suite,
 * then the order of its fields and pages, the draft mark, and the lookup of doctors by code. The
 * Histopath tests work on request 4002, and those that open it twice depend on what the first
 * opening did or did not save. Messages pile up until takeMessages() collects them, so its place
 * among the steps decides which ones are compared.
 */
#include "platform/ui/controls.h"
#include "support/every_window.h"

namespace quenmore {
namespace {

const QString viewerTitle = "Surgical Pathology / Cytology Report";

// The printed headings don't follow the control names: rtfHistory comes under DIAGNOSIS, rtfGross
// under DESCRIPTION and rtfDiagnosis under NOTES. Line breaks are saved as \r\n but compared in
// print as \n. The request date is free text and is saved as typed, while the report date is
// joined with a time that was not typed, 02:05 PM.
const SampleEntry biopsy{
    .request = "4002",
    .window = "frmHistopath",
    .viewerTitle = viewerTitle,
    .typed = {{"txtHistopathNum", "S26-0412"},
              {"dtSubmittedTime", "08:15 AM"},
              {"dtLRATime", "11:40 AM"},
              {"dtReportDate", "03/15/2026"},
              {"txtRequestDate", "13 March, evening"},
              {"txtResidentID", "D03"},
              {"rtfSpecimen", "Left kidney, needle biopsy"},
              {"rtfHistory", "IgA nephropathy.\r\nCrescents in <10%."},
              {"rtfGross", "Two tan cores."},
              {"rtfDiagnosis", "Mesangial hypercellularity."},
              {"rtfComments", "Correlate with serology."}},
    .statements =
        {"Laboratory..Lab_ResultEntryDLL_SaveToLogbook '4002', '', 'MT07', '3/14/2026 8:15:00 AM', "
         "'3/14/2026 11:40:00 AM', 'S26-0412', 'P02'",
         "Laboratory..Lab_Save_Histopath 0, '4002', 'S26-0412', 'Left kidney, needle biopsy', "
         "'IgA nephropathy.\r\nCrescents in <10%.', 'Two tan cores.', 'Mesangial hypercellularity.', "
         "'Correlate with serology.', '03/15/2026 02:05 PM', 'P02', 'D02', 'Dr. Tomas Okafor', "
         "'13 March, evening', '03/14/2026 08:15 AM', '03/14/2026 11:40 AM', 'D03'",
         "laboratory..LAB_Save_VerifyResults '4002', 'MT07'"},
    .printed = {"Histopathology No. S26-0412", "Received 03/14/2026 08:15 AM",
                "Completed 03/14/2026 11:40 AM", "Reported 03/15/2026 02:05 PM",
                "Requested 13 March, evening", "Resident Dr. Helen Quiambao", "SPECIMEN(S)\nLeft kidney",
                "DIAGNOSIS\nIgA nephropathy.\nCrescents in <10%.", "DESCRIPTION\nTwo tan cores.",
                "NOTES\nMesangial", "COMMENTS\nCorrelate", "Lorna Abad", "Dr. Anselm Dacanay"}};

INSTANTIATE_TEST_SUITE_P(Histopath, EveryWindow, testing::Values(biopsy));

using Histopath = LabTest;

TEST_F(Histopath, KeysLeadThroughTheChecksAndThePages)
{
    open("4002", "frmHistopath", [&] {
        EXPECT_FALSE(control("cmdSupplement").isVisible());
        // A number of blanks counts as none. This Return causes the first of the two messages
        // collected below; the second comes from leaving the submitted time empty.
        type(" \n");
        fill("txtHistopathNum", "s26'a");
        EXPECT_EQ(textIn("txtHistopathNum"), "S26`A");
        press("Return Return");
        EXPECT_EQ(takeMessages(),
                  (QStringList{"64|Incomplete Data|You have to fill-in the HISTOPATH NUMBER first.",
                               "64|Message|Please input the sample submitted time."}));
        fill("dtSubmittedTime", "08:15 AM");
        fill("dtLRATime", "09:15 AM");
        EXPECT_EQ(walk("Return", 5).join(' '),
                  "dtLRATime txtRequestDate txtDoctorID txtPhysicianID rtfSpecimen rtfHistory");
        // F8 turns to the next page and stops at rtfDiagnosis, so the third press changes nothing.
        EXPECT_EQ(walk("F8", 3).join(' '), "rtfHistory rtfGross rtfDiagnosis rtfDiagnosis");
        EXPECT_EQ(
            walk("Tab", 13).join(' '),
            "rtfDiagnosis rtfComments TabMain dtReportDate dtReportTime cmdPrint cmdVerify cmdExam cmdSave "
            "cmdBrowseDoctor cmdPhysician txtResidentID cmdResident txtHistopathNum");
        press("Alt+G");
        EXPECT_EQ(focus(), "rtfGross");
    });

    entry->EditMode(true);
    open("4002", "frmHistopath", [&] {
        EXPECT_TRUE(control("cmdSupplement").isVisible());
        press("Alt+W"); // the exam is a renal biopsy
        EXPECT_FALSE(isOpen());
    });
    // Neither the first opening nor the one left with Alt+W may have saved anything.
    EXPECT_THAT(sql("SELECT * FROM tbLabLogbook WHERE RequestNum = '4002'"), testing::IsEmpty());
}

TEST_F(Histopath, UnverifiedReportIsADraftOnEveryPage)
{
    const auto print = [&](const QString& command) {
        open("4002", "frmHistopath", [&] {
            fill("txtHistopathNum", "S1");
            // Ninety-one lines, enough to run over one page, with a last line that shows whether
            // the text was printed to its end.
            setText(&control("rtfGross"), QString("A tan core.\n").repeated(90) + "The last core.");
            printWhenShown(viewerTitle);
            press(command);
        });
        // A form feed ends a page. Empty parts are dropped because the check for the draft mark on
        // each page would fail on them.
        return printed.split('\f', Qt::SkipEmptyParts);
    };
    // Without the check for more than one page, a report that fitted on a single page would pass
    // and say nothing about the pages that follow.
    EXPECT_THAT(print("Alt+S"),
                testing::AllOf(testing::SizeIs(testing::Gt(1)), testing::Each(HasText("Draft Copy"))));
    EXPECT_THAT(printed, HasText("The last core."));
    EXPECT_THAT(print("Alt+P"), testing::Each(testing::Not(HasText("Draft Copy"))));
}

TEST_F(Histopath, DoctorsNameAlwaysBelongsToTheCodeBesideIt)
{
    const QStringList invalid{"48|Invalid Code|Invalid Doctor!"};
    open("4002", "frmHistopath", [&] {
        type("S1");
        fill("txtDoctorID", "0"); // a reader must be on file
        // An unknown reader is reported and the name left empty, yet the focus moves on. An
        // unknown physician, tried next, keeps the focus on the code.
        press("Return");
        EXPECT_EQ(takeMessages(), invalid);
        EXPECT_EQ(textIn("txtDoctorName"), "");
        EXPECT_EQ(focus(), "txtPhysicianID");

        type("nobody\n");
        EXPECT_EQ(takeMessages(), invalid);
        EXPECT_EQ(textIn("txtPhysician"), "");
        EXPECT_EQ(focus(), "txtPhysicianID");

        whenShown("frmSearch", [&] { type("Lindqvist\n"); });
        click("cmdBrowseDoctor");
        EXPECT_EQ(textIn("txtDoctorName"), "Dr. Beatriz Lindqvist");

        fill("txtResidentID", "d01");
        click("cmdResident"); // the only button that searches for the typed code
        EXPECT_EQ(textIn("txtResidentName"), "Dr. Imelda Farrow");

        // For the physician, unlike the reader, code 0 allows a name typed by hand. The last one
        // typed must be there when the request is opened again.
        fill("txtPhysicianID", "0");
        type("\nDr. Wrong\n");
        click("txtPhysician");
        type("Dr. Visiting");
        press("Alt+V");
    });
    open("4002", "frmHistopath", [&] {
        EXPECT_EQ(textIn("txtDoctorID"), "P01");
        EXPECT_EQ(textIn("txtPhysician"), "Dr. Visiting");
        // Typed as d01, but kept in the spelling on file.
        EXPECT_EQ(textIn("txtResidentID"), "D01");
    });
}

TEST_F(Histopath, DoctorsAreFoundByTheirCodesInAnySpelling)
{
    sql("UPDATE tbCoDoctor SET DoctorID = 'D03   ' WHERE DoctorID = 'D03'"); // a char(6) column
    // A physician's name of blanks is no name, as an empty one is not.
    for (const auto& [physicianName, residentCode] : {std::pair{"", "D03"}, {"   ", "d03"}}) {
        SCOPED_TRACE(QString("'%1' '%2'").arg(physicianName, residentCode));
        sql(QString("UPDATE tbLabMaster SET Physician = '%1' WHERE RequestNum = '4002'").arg(physicianName));
        open("4002", "frmHistopath", [&] {
            // With no usable name in the request, the physician's name has to come from the
            // doctor's record.
            EXPECT_EQ(textIn("txtPhysician"), "Dr. Tomas Okafor");
            type("S1");
            fill("txtResidentID", residentCode);
            press("Return");
            EXPECT_EQ(takeMessages(), QStringList());
            EXPECT_EQ(textIn("txtResidentName"), "Dr. Helen Quiambao");
            printWhenShown(viewerTitle);
            press("Alt+P");
        });
        EXPECT_THAT(printed, HasText("Attending physician Dr. Tomas Okafor"));
        EXPECT_THAT(printed, HasText("Resident Dr. Helen Quiambao"));
    }
}

} // namespace
} // namespace quenmore
