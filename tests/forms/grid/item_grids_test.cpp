#include "support/every_window.h"

namespace quenmore {
namespace {

const QString now = "'3/14/2026 2:05:00 PM'";
const QString lra = "'3/13/2026 2:05:00 PM'";
const QString finished = "'3/15/2026 2:05:00 PM'";
const QString verify = "laboratory..LAB_Save_VerifyResults '#', 'MT07'";
const QString logbook =
    "Laboratory..Lab_ResultEntryDLL_SaveToLogbook '#', '', 'MT07', " + now + ", " + lra + ", 'S1'";
const QString noSummary = "Lab_DeleteDump_ResultSummary '#'";

QString summary(const QString& text)
{
    return "Lab_SaveDump_ResultSummary '#', '" + text + "'";
}

QString individual(const QString& from2To6, const QString& from18To24)
{
    return "Lab_ResultEntryDLL_SaveIndividualResultEntries '#', " + from2To6 +
           ", '', '', '', '', '', '', '', 'R', 'S1', " + now + ", " + lra + ", " + from18To24 + ", 'M', " +
           finished;
}

/// Adds the header's entries. In the statements, '#' is the request.
SampleEntry sample(const QString& request, const QString& window, std::vector<SampleEntry::Typed> typed,
                   QStringList statements, const QStringList& printed)
{
    typed.insert(typed.begin(), {{"txtAccNum", "S1"},
                                 {"txtMethod", "M"},
                                 {"txtRemarks", "R"},
                                 {"dtLRADate", "03/13/2026"},
                                 {"dtFinishedDate", "03/15/2026"}});
    return {request,
            window,
            window == "frmWithCutOff" ? "Laboratory Result" : "Department of Laboratory Medicine",
            typed,
            statements.replaceInStrings("#", request),
            printed};
}

QString line(const QString& result, const QString& label, int index, int grid)
{
    return individual("'', '', '', '', '" + result + "'",
                      QString("'%1', '%2', 'STONE', '', '', '%1', '%3'").arg(label).arg(index).arg(grid));
}

INSTANTIATE_TEST_SUITE_P(
    ItemGrids, EveryWindow,
    testing::Values(
        sample(
            "1101", "frmWithCutOff", {{"grdEntry[1,2]", "a"}, {"grdEntry[1,3]", "b"}, {"txtProfNum", "P"}},
            {noSummary, logbook,
             "Laboratory..Lab_SaveWithCutOff 'S1', " + now + ", " + lra +
                 ", '#', 'HBSAG', '5', 'Hepatitis B Surface Antigen', 'a', 'b', '1.00', 'R', '1', 'P', 'M', " +
                 finished,
             summary("Result=a; Rate Note=b; Cut-Off Value=1.00; Remarks: R"), verify},
            {"Antigen a b 1.00"}),
        sample("1201", "frmNVExams", {{"ExamEntry[1,2]", "POS"}},
               {noSummary, summary("POS; Remarks: R"), logbook,
                individual("'', '', '', '', 'POS'", "'', '', 'RPR', '', '', '', ''"), verify},
               {"Reagin POS"}),
        sample("1204", "frmNVExams", {{"ExamEntry[1,2]", "7.5"}},
               {noSummary, logbook,
                individual("'0.2', '5', 'mg/L', '7.5', ''", "'', '', 'CRP', '', '', '', ''"), verify},
               {"7.5 HIGH mg/L 0.2 - 5"}),
        sample("1301", "frmSpecificFormat", {{"ExamEntry(1)[2,1]", "4 mm"}, {"ExamEntry(0)[2,1]", "trace"}},
               {logbook, line("", "Calcium oxalate", 0, 1), line("trace", "Uric acid", 1, 1),
                line("", "Color", 2, 2), line("4 mm", "Size", 3, 2), line("", "Weight", 4, 2), verify},
               {"Size 4 mm", "Uric acid trace"})));

using ItemGrids = LabTest;

TEST_F(ItemGrids, EachLayoutPrintsItsCellAndShowsItAgain)
{
    const QList<QStringList> cases{{"1102", "grdEntry[1,4]"},  {"1103", "grdEntry[3,2]"},
                                   {"1104", "grdEntry[1,4]"},  {"1105", "grdEntry[4,5]"},
                                   {"1202", "ExamEntry[3,2]"}, {"1203", "ExamEntry[2,2]"},
                                   {"1204", "ExamEntry[1,2]"}, {"1205", "ExamEntry[3,2]"}};
    for (const QStringList& each : cases) {
        SCOPED_TRACE(each[0].toStdString());
        const bool cutOff = each[1].startsWith("grd");
        const QString window = cutOff ? "frmWithCutOff" : "frmNVExams";
        open(each[0], window, [&] {
            fill(each[1], "<57");
            takePicture(each[0]);
            printWhenShown(cutOff ? "Laboratory Result" : "Department of Laboratory Medicine");
            press("Alt+P");
        });
        EXPECT_THAT(printed, HasText("<57"));
        open(each[0], window, [&] { EXPECT_EQ(textIn(each[1]), "<57"); });
    }
}

TEST_F(ItemGrids, RowsOfSeveralRequestsAreFiledOnceEachUnderTheirOwn)
{
    sql("INSERT INTO tbLabMaster (RequestNum, HospNum, IDNum, RefNum, ItemID, SectionID, RequestDate) "
        "SELECT '1199', HospNum, IDNum, RefNum, ItemID, SectionID, RequestDate FROM tbLabMaster WHERE RequestNum = '1101'");
    open("1101", "frmWithCutOff", [&] {
        fill("grdEntry[1,2]", "x");
        press("F2 Down F3 Left F4 Alt+S"); // F4 falls on the item's name
    });
    open("1199", "frmWithCutOff", [&] { press("Alt+S"); });
    EXPECT_EQ(sql("SELECT RequestNum, PatientValue FROM tbLabResultCutOff WHERE ExamName LIKE 'Hep%'"),
              (QStringList{"1101|POSITIVE", "1199|NEGATIVE"}));
}

} // namespace
} // namespace quenmore
