/*
 * Drives the culture window frmCS with key presses, clicks and typed cells, and compares the
 * statements sent, the rows stored and the printed text with what is expected. One table of typed
 * values and results feeds the shared EveryWindow suite, and the Culture tests cover movement
 * through the grid, refused codes, reloaded results and odd spellings. The steps run inside the
 * callback given to open(), and what was saved or printed is checked after it. Within a callback
 * the steps build on each other, since focus, scroll position and collected messages carry over.
 */
#include "support/every_window.h"

#include <QScrollBar>

namespace quenmore {
namespace {

using testing::Not;

// Kept as a list so that comparing it with takeMessages() also checks the count: no message, or a
// second one, makes the two differ.
const QStringList invalidEntry{"64|Message|Invalid entry!"};

// In grdTable[row,column] organism n has its result in column 2n+1 and its zone in column 2n+2. So
// [19,9] and [19,10] belong to organism 4 and become 'VAN', 'S', '4', '18'. The codes are expected
// organism by organism, then row by row, and a result without a zone, such as AMP's, is sent with
// an empty text. Dates leave in two spellings: 3/14/2026 2:05:00 PM for the logbook, 03/14/2026
// 02:05 PM for the report.
const SampleEntry fourOrganisms{
    .request = "4001",
    .window = "frmCS",
    .viewerTitle = "Kirby - Bauer Method",
    .typed = {{"dtReportDate", "03/14/2026"},  {"dtReportTime", "02:05 PM"},
              {"txtMethod", "Disk diffusion"}, {"rtfSpecimen", "Midstream urine"},
              {"dtInoculation", "03/11/2026"}, {"rtfOrganism", "Mixed growth.\r\n>100,000 CFU/mL"},
              {"txtOrg(0)", "E. coli"},        {"txtOrg(1)", "K. pneumoniae"},
              {"txtOrg(2)", "P. mirabilis"},   {"txtOrg(3)", "E. faecalis"},
              {"grdTable[1,3]", "S"},          {"grdTable[1,4]", "21 MM"},
              {"grdTable[3,3]", "R"},          {"grdTable[1,5]", "I"},
              {"grdTable[1,6]", "15"},         {"grdTable[2,7]", "R"},
              {"grdTable[2,8]", "9"},          {"grdTable[19,9]", "S"},
              {"grdTable[19,10]", "18"},       {"rtfAdditional", "Suggest a repeat collection."}},
    .statements =
        {"Laboratory..Lab_ResultEntryDLL_SaveToLogbook '4001', '', 'MT07', '3/14/2026 2:05:00 PM', "
         "'3/14/2026 2:05:00 PM', ''",
         "Laboratory..Lab_Save_CSCodes '4001', 'AMK', 'S', '1', '21 MM'",
         "Laboratory..Lab_Save_CSCodes '4001', 'AMP', 'R', '1', ''",
         "Laboratory..Lab_Save_CSCodes '4001', 'AMK', 'I', '2', '15'",
         "Laboratory..Lab_Save_CSCodes '4001', 'AMC', 'R', '3', '9'",
         "Laboratory..Lab_Save_CSCodes '4001', 'VAN', 'S', '4', '18'",
         "Laboratory..Lab_Save_CSResult '0', '4001', '03/14/2026 02:05 PM', 'Midstream urine', "
         "'Mixed growth.\r\n>100,000 CFU/mL', '03/11/2026', '', '', 'Suggest a repeat collection.', '', "
         "'3/14/2026 2:05:00 PM', '3/14/2026 2:05:00 PM', '', 'E. coli', 'K. pneumoniae', 'P. mirabilis', "
         "'E. faecalis', 'Disk diffusion', '03/14/2026 02:05 PM'",
         "laboratory..LAB_Save_VerifyResults '4001', 'MT07'"},
    .printed = {"Specimen / Site Midstream urine", "Date of Inoculation 03/11/2026", ">100,000 CFU/mL",
                "organism 1 (E. coli)", "organism 4 (E. faecalis)", "Amikacin S - Sensitive 21 MM",
                "Ampicillin R - Resistant", "Amikacin I - Intermediate 15",
                "Amoxicillin-Clavulanate R - Resistant 9", "Vancomycin S - Sensitive 18",
                "Suggest a repeat collection."}};

INSTANTIATE_TEST_SUITE_P(Culture, EveryWindow, testing::Values(fourOrganisms));

using Culture = LabTest;

TEST_F(Culture, KeysLeadThroughThePagesAndTheGrid)
{
    open("4001", "frmCS", [&] {
        // walk() lists the starting control as well, so three presses give four names.
        EXPECT_EQ(walk("Return", 3).join(' '), "txtMethod rtfSpecimen dtInoculation rtfOrganism");
        press("F4 F8");
        EXPECT_EQ(textIn("rtfOrganism"),
                  "\r\nNo growth after 48 hours of incubation.\r\nNo growth after 21 days of incubation.");
        press("Alt+N");
        type("cEFt");
        takePicture("4001-search");
        type("x\n"); // matches nothing, so the row stays
        // Of these six characters the cell keeps S*: x, 1 and the blank are dropped, s becomes a
        // capital, and the i after the star is not taken.
        type("x1 s*i");
        EXPECT_EQ(textIn("grdTable[6,3]"), "S*");
        press("Right");
        type("12 mm\n");
        EXPECT_EQ(textIn("grdTable[6,4]"), "12 MM");
        // Return after the zone has moved down to [7,4]. Left goes to the result in [7,3], and
        // from that first entry column on to the result one row below.
        EXPECT_EQ(walk("Left", 2).join(' '), "grdTable[7,4] grdTable[7,3] grdTable[8,3]");
        click("grdTable[19,10]");
        EXPECT_EQ(walk("Right", 1).join(' '), "grdTable[19,10] grdTable[19,3]");
        click("grdTable[1,2]");
        press("Up");
        EXPECT_EQ(focus(), "grdTable[1,3]");
        // Scrolling hides the editor but does not end the entry in [1,3]: the r typed next is
        // stored as AMK's R.
        control<Grid>("grdTable").verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
        EXPECT_FALSE(control("txtInput").isVisible());
        type("r");
        click("grdTable[2,3]");
        press("Esc"); // the editor closes, and opens again with a paste
        paste("s");
        press("Alt+N");
        EXPECT_EQ(focus(), "rtfAdditional");
        press("Alt+S");
    });
    EXPECT_EQ(sql("SELECT Code, Result, Zone FROM tbLabResultCSCodes"),
              (QStringList{"AMC|S|", "AMK|R|", "CAZ|S*|12 MM"}));
    EXPECT_EQ(sql("SELECT FinalResult FROM tbLabResultCS"), QStringList{"N"});
}

TEST_F(Culture, OnlyLeavingTheResultsPageTakesTheGridBackToItsFirstRow)
{
    open("4001", "frmCS", [&] {
        const QScrollBar& scrollBar = *control<Grid>("grdTable").verticalScrollBar();
        press("Alt+L");
        click("grdTable[19,5]");
        // Remembered instead of written as a number, so that the check does not depend on how many
        // rows fit in the grid.
        const int scrolled = scrollBar.value();
        press("Alt+N Alt+L");
        EXPECT_EQ(scrollBar.value(), scrolled);
        EXPECT_EQ(walk("Tab", 1).last(), "grdTable[19,5]");
        // The way over Alt+R resets the row but not the column: the editor goes from [19,5] to
        // [1,5].
        press("Alt+R Alt+L");
        EXPECT_EQ(walk("Tab", 1).last(), "grdTable[1,5]");
        EXPECT_EQ(scrollBar.value(), 0);
    });
}

TEST_F(Culture, RefusedCodeIsNeitherLeftNorSaved)
{
    open("4001", "frmCS", [&] {
        fill("grdTable[2,5]", "SS");
        // Each key must raise one message and leave the focus where it was. This relies on
        // takeMessages() emptying the list, or the second key would find two messages.
        for (const char* key : {"Return", "Up", "Right", "Esc", "Tab", "Alt+N", "Alt+R", "Alt+S"}) {
            press(key);
            EXPECT_EQ(takeMessages(), invalidEntry) << key;
            EXPECT_EQ(focus(), "grdTable[2,5]") << key;
        }
        for (const char* elsewhere : {"grdTable[4,3]", "txtAntibiotic"}) {
            click(elsewhere);
            EXPECT_EQ(takeMessages(), invalidEntry) << elsewhere;
            EXPECT_EQ(focus(), "grdTable[2,5]") << elsewhere;
        }
        press("F3");
        EXPECT_EQ(takeMessages(), invalidEntry);
        type("van");
        press("Alt+R Alt+V");
        EXPECT_EQ(takeMessages(), invalidEntry);
        EXPECT_EQ(focus(), "grdTable[2,5]");
        EXPECT_TRUE(control("txtInput").isVisible());
    });
    // A save of a new culture begins with the logbook statement, so an empty logbook shows that
    // neither Alt+S nor Alt+V got even that far.
    EXPECT_THAT(sql("SELECT * FROM tbLabLogbook WHERE RequestNum = '4001'"), testing::IsEmpty());
}

TEST_F(Culture, WhatWasLoadedGoesBackAsItCameAndWithheldResultsAreNotPrinted)
{
    direct->run(procedure("Lab_ResultEntryDLL_SaveToLogbook",
                          QStringList{"4001", "", "MT01", "03/10/2026", "03/10/2026", "M-77"}));
    direct->run(procedure("Lab_Save_CSResult",
                          QStringList{"0", "4001", "03/12/2026 04:00 PM", "Wound", "Growth", "03/10/2026", "",
                                      "Phoned", "More", "M-77", "03/10/2026 08:00 AM", "03/10/2026 09:00 AM",
                                      "Cocci", "A", "B", "C", "D", "Disk", "03/12/2026 03:00 PM"}));
    sql("INSERT INTO tbLabResultCSCodes VALUES ('4001', 'AMK', 1, 'SDD', ''), ('4001', 'CEP', 1, 'R*', '61'), "
        "('4001', 'MEM', 2, 'S*', '62'), ('4001', 'MEM', 3, 'I*', '63'), ('4001', 'MEM', 4, 'S*', '64'), "
        "('4001', 'AMP', 1, 'S', '20')");
    sql("UPDATE tbLabLogbook SET VerifiedBy = 'MT01'");

    open("4001", "frmCS", [&] {
        EXPECT_THAT(spy->sent, testing::Contains("Laboratory..Lab_Get_CSCodes '4001', 'Y'"));
        // Return enters the grid's first row and Down twice reaches AMP in the third. Clearing its
        // result drops the whole code from the save, zone 20 included.
        press("Alt+L Return Down Down Delete");
        printWhenShown("Kirby - Bauer Method");
        press("Alt+P");
    });
    // Since results exist, the old codes are deleted first and all remaining ones sent again, and
    // Lab_Save_CSResult starts with '1' where a new culture has '0'.
    EXPECT_EQ(
        spy->lastSave(),
        (QStringList{"Laboratory..Lab_Delete_CSCodes '4001'",
                     "Laboratory..Lab_Save_CSCodes '4001', 'AMK', 'SDD', '1', ''",
                     "Laboratory..Lab_Save_CSCodes '4001', 'CEP', 'R*', '1', '61'",
                     "Laboratory..Lab_Save_CSCodes '4001', 'MEM', 'S*', '2', '62'",
                     "Laboratory..Lab_Save_CSCodes '4001', 'MEM', 'I*', '3', '63'",
                     "Laboratory..Lab_Save_CSCodes '4001', 'MEM', 'S*', '4', '64'",
                     "Laboratory..Lab_Save_CSResult '1', '4001', '03/12/2026 04:00 PM', 'Wound', 'Growth', "
                     "'03/10/2026', '', 'Phoned', 'More', 'M-77', '3/10/2026 8:00:00 AM', "
                     "'3/10/2026 9:00:00 AM', 'Cocci', 'A', 'B', 'C', 'D', 'Disk', '03/12/2026 03:00 PM'",
                     "laboratory..LAB_Save_VerifyResults '4001', 'MT07'"}));
    for (const char* shown : {"organism 1 (A)", "Amikacin SDD", "Microscopy Cocci", "Phoned"})
        EXPECT_THAT(printed, HasText(shown));
    // Organisms 2 to 4 have starred results only, so their headings must go too; organism 1 stays
    // because of SDD.
    for (const char* withheld :
         {"*", "Cephalothin", "Meropenem", "61", "62", "63", "64", "organism 2", "organism 3", "organism 4"})
        EXPECT_THAT(printed, Not(HasText(withheld)));
}

TEST_F(Culture, CodesInAnySpellingListAndPrintAsTheirPlainTwins)
{
    // A small a, or an A followed by a blank, must still count as active: both antibiotics are
    // expected in the list below.
    sql("UPDATE tbCoAntibiotic SET Status = 'a' WHERE Code = 'CZO'");
    sql("UPDATE tbCoAntibiotic SET Status = 'A ' WHERE Code = 'FEP'");
    const struct {
        const char *code, *result, *printed;
    } results[] = {{"AMK", "S ", "Amikacin S - Sensitive"},
                   {"AMP", "s", "Ampicillin s - Sensitive"},
                   {"AMC", "i", "Amoxicillin-Clavulanate i - Intermediate"},
                   {"CIP", "R ", "Ciprofloxacin R - Resistant"},
                   {"gen", "S", "Gentamicin S - Sensitive"},
                   {"ERY   ", "R", "Erythromycin R - Resistant"}};
    for (const auto& [code, result, printed] : results)
        sql(QString("INSERT INTO tbLabResultCSCodes VALUES ('4001', '%1', 1, '%2', '')").arg(code, result));

    // The first opening lists the active antibiotics; the second, once a culture is saved, those and the
    // ones with a saved code.
    for (const char* opening : {"first", "second"}) {
        SCOPED_TRACE(opening);
        QStringList listed;
        open("4001", "frmCS", [&] {
            const Grid& grid = control<Grid>("grdTable");
            for (const int row : grid.itemRows())
                listed << grid.cell(row, 2);
            printWhenShown("Kirby - Bauer Method");
            press("Alt+P");
        });
        EXPECT_THAT(listed, testing::IsSupersetOf({"Cefazolin", "Cefepime"}));
        EXPECT_THAT(listed, Not(testing::Contains("Cephalothin")));
        for (const auto& each : results)
            EXPECT_THAT(printed, HasText(each.printed));
        // Alt+P saves, so a code such as gen must replace its own row. If it were added again in
        // another spelling, there would be more than six.
        EXPECT_EQ(sql("SELECT count(*) FROM tbLabResultCSCodes WHERE RequestNum = '4001'"), QStringList{"6"});
    }
}

TEST_F(Culture, RowWithoutAnAntibioticTakesNoEntry)
{
    // With no antibiotics the grid still has a first row to enter, but the S typed there must not
    // stay.
    sql("DELETE FROM tbCoAntibiotic");
    open("4001", "frmCS", [&] {
        press("Alt+L Return");
        type("S\n");
        EXPECT_EQ(textIn("grdTable[1,3]"), "");
        printWhenShown("Kirby - Bauer Method");
        press("Alt+P");
    });
    EXPECT_THAT(printed, Not(HasText("Susceptibility")));
}

} // namespace
} // namespace quenmore
