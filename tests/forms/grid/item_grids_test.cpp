/*
 * Checks the windows that show a request's items in a grid: the statements they send, what they
 * print and what they show again. The helpers build the expected statements with '#' for the
 * request; sample() fills it in and adds the header entries common to most cases, and the
 * EveryWindow suite takes the finished table. The other tests open windows themselves, often after
 * respelling or removing rows in the sample database, and compare the stored rows, the cells or
 * the printed text.
 */
#include "support/every_window.h"

namespace quenmore {
namespace {

// The three times lie a day apart, so a statement that swaps two of them fails. The last two match
// the dates that sample() types; their time of day is not typed.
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

// Both arguments are lists already in quotes, named for their places in the call. The request is
// parameter 1, five values fill 2 to 6, seven empty ones 7 to 13, then come 'R', 'S1' and two
// times as 14 to 17, and seven values fill 18 to 24. A list of another length would shift all that
// follows.
QString individual(const QString& from2To6, const QString& from18To24)
{
    return "Lab_ResultEntryDLL_SaveIndividualResultEntries '#', " + from2To6 +
           ", '', '', '', '', '', '', '', 'R', 'S1', " + now + ", " + lra + ", " + from18To24 + ", 'M', " +
           finished;
}

/// For the request that shares a grid with 1201.
QString of1206(QString statement)
{
    // Must be applied before the statement reaches sample(), which then finds no '#' in it to
    // replace by the case's own request.
    return statement.replace('#', "1206");
}

/// Adds the header's entries. In the statements, '#' is the request.
SampleEntry sample(const QString& request, const QString& window, std::vector<SampleEntry::Typed> typed,
                   QStringList statements, const QStringList& printed)
{
    // The header goes in front, so a case's own entries are typed after it. These values return in
    // the expected statements as 'S1', 'M', 'R' and the two dates.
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
    // The label is sent twice and the index counts from 0 through both grids. For "trace", "Uric
    // acid", 1, 1 the result is parameter 6, and 18 to 24 are 'Uric acid', '1', 'STONE', '', '',
    // 'Uric acid', '1'.
    return individual("'', '', '', '', '" + result + "'",
                      QString("'%1', '%2', 'STONE', '', '', '%1', '%3'").arg(label).arg(index).arg(grid));
}

/// Every titre differs, so that no two can change places unseen.
SampleEntry widal()
{
    const QStringList antigens{"Typhoid \"O\" Somatic", "Typhoid \"H\" Flagellar", "PARA \"A\" Somatic",
                               "PARA \"A\" Flagellar",  "PARA \"B\" Somatic",      "PARA \"B\" Flagellar"};
    std::vector<SampleEntry::Typed> typed;
    QString titres, lines;
    QStringList printed;
    for (int row = 1; row <= 6; ++row) {
        // Row 3, column 4 gets 34. The texts below reach the same number from "@4", where '@'
        // becomes the row.
        for (int column = 1; column <= 5; ++column)
            typed.push_back(
                {QString("grdEntry[%1,%2]").arg(row).arg(column), QString::number(10 * row + column)});
        const auto inRow = [&](QString text) { return text.replace('@', QString::number(row)); };
        titres += inRow("'@1', '@2', '@3', '@4', '@5', ");
        lines += antigens[row - 1] + inRow(": 1:20=@1; 1:40=@2; 1:80=@3; 1:160=@4; 1:320=@5; \r\n");
        printed << inRow("@1 @2 @3 @4 @5");
    }
    // All thirty titres travel in one statement, row by row. They end in a comma and a blank, so
    // the next value follows directly.
    return sample("1105", "frmWithCutOff", typed,
                  {logbook, noSummary, summary(lines),
                   "Lab_Save_Widal '#', '03/14/2026 02:05 PM', '03/13/2026 02:05 PM', 'S1', " + titres +
                       "'M', 'R', 'M', '03/15/2026 02:05 PM'",
                   verify},
                  printed);
}

/// Its header is hidden, and travels as it was loaded.
SampleEntry shortForm()
{
    // No sample number or dates are typed here, so the log book statement expects an empty number
    // and the current time in place of the day before. It is changed in a copy, because replace()
    // works in place.
    SampleEntry entry = sample(
        "1104", "frmWithCutOff", {},
        {noSummary, QString(logbook).replace(lra, now).replace("'S1'", "''"),
         "Lab_ResultEntryDLL_SaveIndividualResultEntries '#', '', '', 'index', '', '2.1', '', '', '', '', '', '', '', "
         "'R', '', " +
             now + ", " + now + ", '', '1', 'DENGUE', 'weak', '', " + now,
         summary("2.1 indexRemarks: weak"), verify},
        {"Antigen 2.1 index weak"});
    // Drops the header entries that sample() put in, as their fields cannot be typed into; the
    // remarks still can.
    entry.typed = {{"grdEntry[1,2]", "2.1"}, {"grdEntry[1,4]", "weak"}, {"txtRemarks", "R"}};
    return entry;
}

// The first argument runs from the item's code to its method, six quoted values. The row counts
// from 1, and the empty value after it is where case 1101 has its proficiency number 'P'.
QString methodRow(const QString& codeToMethod, int row)
{
    return "Laboratory..Lab_SaveWithCutOff 'S1', " + now + ", " + lra + ", '#', " + codeToMethod +
           QString(", 'R', '%1', '', 'M', ").arg(row) + finished;
}

// The order of statements is part of each expectation. In 1103 every item has its own save,
// summary and verification, even Rubella, whose result is left empty. In 1202 the summaries come
// first, then the log book, then each item's save and verification. 1201 types results for two
// requests, so each gets its own log book entry. In 1204 the 7.5 goes in the place for numbers
// with its range 0.2 to 5, leaving the text empty, and prints as HIGH. In 1301 the second grid is
// typed first, yet lines are sent in grid order and verified once.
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
        sample("1103", "frmWithCutOff",
               {{"grdEntry[1,2]", "0.4"}, {"grdEntry[3,2]", "9"}, {"grdEntry[3,4]", "CLIA"}},
               {noSummary, logbook,
                methodRow("'TOXO', 'P', 'Toxoplasma IgG', '0.4', '< 1.6 IU/mL', 'CMIA'", 1),
                summary("Result=0.4; Normal Values=< 1.6 IU/mL; Method=CMIA; Remarks: R"), verify,
                methodRow("'RUBG', 'P', 'Rubella IgG', '', '< 5.0 IU/mL', 'CMIA'", 2),
                summary("Result=; Normal Values=< 5.0 IU/mL; Method=CMIA; Remarks: R"), verify,
                methodRow("'CMVG', 'P', 'Cytomegalovirus IgG', '9', '< 6.0 AU/mL', 'CLIA'", 3),
                summary("Result=9; Normal Values=< 6.0 AU/mL; Method=CLIA; Remarks: R"), verify},
               {"Cytomegalovirus IgG 9 < 6.0 AU/mL CLIA"}),
        shortForm(), widal(),
        sample("1202", "frmNVExams", {{"ExamEntry[1,2]", "41"}, {"ExamEntry[3,2]", "<200"}},
               {noSummary, summary("41; Remarks: R"), summary("; Remarks: R"), summary("<200; Remarks: R"),
                logbook, individual("'', '', '', '', '41'", "'', '0', 'CD4P', '', '', '', ''"), verify,
                individual("'', '', '', '', ''", "'', '1', 'CD8P', '', '', '', ''"), verify,
                individual("'', '', '', '', '<200'", "'', '2', 'CD4A', '', '', '', ''"), verify},
               {"CD4 Helper T Cells 41 %", "CD4 Absolute Count <200 cells/mm3"}),
        sample("1201", "frmNVExams", {{"ExamEntry[1,2]", "POS"}, {"ExamEntry[2,2]", "1:80"}},
               {noSummary, of1206(noSummary), summary("POS; Remarks: R"), of1206(summary("1:80; Remarks: R")),
                logbook, individual("'', '', '', '', 'POS'", "'', '', 'RPR', '', '', '', ''"), verify,
                of1206(logbook),
                of1206(individual("'', '', '', '', '1:80'", "'', '', 'TPHA', '', '', '', ''")),
                of1206(verify)},
               {"Reagin POS", "Treponema pallidum Haemagglutination 1:80"}),
        sample("1204", "frmNVExams", {{"ExamEntry[1,2]", "7.5"}},
               {noSummary, logbook,
                individual("'0.2', '5', 'mg/L', '7.5', ''", "'', '', 'CRP', '', '', '', ''"), verify},
               {"7.5 HIGH mg/L 0.2 - 5"}),
        sample("1301", "frmSpecificFormat", {{"ExamEntry(1)[2,1]", "4 mm"}, {"ExamEntry(0)[2,1]", "trace"}},
               {logbook, line("", "Calcium oxalate", 0, 1), line("trace", "Uric acid", 1, 1),
                line("", "Color", 2, 2), line("4 mm", "Size", 3, 2), line("", "Weight", 4, 2), verify},
               {"DEPARTMENT OF LABORATORY MEDICINE", "Size 4 mm", "Uric acid trace",
                "Lorna Abad Dr. Beatriz Lindqvist"})));

using ItemGrids = LabTest;

TEST_F(ItemGrids, EachLayoutPrintsItsCellAndShowsItAgain)
{
    // The grid's name in the cell decides the window: names beginning with "grd" belong to
    // frmWithCutOff, the others to frmNVExams.
    const QList<QStringList> cases{{"1102", "grdEntry[1,4]"},
                                   {"1203", "ExamEntry[2,2]"},
                                   {"1204", "ExamEntry[1,2]"},
                                   {"1205", "ExamEntry[3,2]"}};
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
    // The copy has the same patient, order and item under another number, so both requests appear
    // as rows of one grid.
    sql("INSERT INTO tbLabMaster (RequestNum, HospNum, IDNum, RefNum, ItemID, SectionID, RequestDate) "
        "SELECT '1199', HospNum, IDNum, RefNum, ItemID, SectionID, RequestDate FROM tbLabMaster WHERE RequestNum = '1101'");
    open("1101", "frmWithCutOff", [&] {
        fill("grdEntry[1,2]", "x");
        // F2 puts POSITIVE over the typed x in the first row, and F3 puts NEGATIVE in the second.
        // Left then moves to the name column, where F4 must change nothing: an altered name would
        // no longer match 'Hep%' in the query below.
        press("F2 Down F3 Left F4 Alt+S"); // F4 falls on the item's name
    });
    // Saving again from the other request must replace both rows; the exact list below would show
    // any added twice.
    open("1199", "frmWithCutOff", [&] { press("Alt+S"); });
    EXPECT_EQ(sql("SELECT RequestNum, PatientValue FROM tbLabResultCutOff WHERE ExamName LIKE 'Hep%'"),
              (QStringList{"1101|POSITIVE", "1199|NEGATIVE"}));
}

TEST_F(ItemGrids, ExamsSharingACommonCodesGridAreSummarisedEachUnderItsOwnRequest)
{
    const QString summaries = "SELECT RequestNum, Summary FROM tbLabResultSummary ORDER BY RequestNum";
    for (const auto& [request, results] : {std::pair<QString, QStringList>{"1201", {"REACTIVE", "1:80"}},
                                           {"1206", {"NON-REACTIVE", "1:160"}}}) {
        // The results are captured by a copy of their own, since C++17 does not let a lambda
        // capture a structured binding directly.
        open(request, "frmNVExams", [&, results = results] {
            fill("txtAccNum", "S1");
            fill("txtRemarks", "R");
            fill("ExamEntry[1,2]", results[0]);
            fill("ExamEntry[2,2]", results[1]);
            press("Alt+S");
        });
        // The second pass types other values from the other request. Two rows with the new texts
        // show that both summaries were replaced, whichever request opened the window.
        EXPECT_EQ(sql(summaries),
                  (QStringList{"1201|" + results[0] + "; Remarks: R", "1206|" + results[1] + "; Remarks: R"}))
            << "saved from " << request;
    }
    EXPECT_EQ(sql("SELECT RequestNum, ResultText FROM tbLabResultIndividual ORDER BY RequestNum"),
              (QStringList{"1201|NON-REACTIVE", "1206|1:160"}));
}

TEST_F(ItemGrids, ExamsKeepSharingTheirGridWhenTheSameTimesAreWrittenWithMilliseconds)
{
    open("1201", "frmNVExams", [&] {
        fill("txtAccNum", "S1");
        fill("ExamEntry[1,2]", "REACTIVE");
        fill("ExamEntry[2,2]", "1:80");
        press("Alt+S");
    });
    // The times stay the same and only their text grows, as in 14:05:00 and 14:05:00.000.
    // Comparing them as text would take 1206 out of the shared grid.
    sql("UPDATE tbLabResult SET SampleSubmitted = SampleSubmitted || '.000', LRATime = LRATime || '.000', "
        "DateFinished = DateFinished || '.000' WHERE RequestNum = '1206'");
    open("1201", "frmNVExams", [&] {
        EXPECT_EQ(textIn("ExamEntry[2,2]"), "1:80");
        fill("ExamEntry[2,2]", "1:160");
        press("Alt+S");
    });
    EXPECT_EQ(sql("SELECT RequestNum, ResultText FROM tbLabResultIndividual ORDER BY RequestNum"),
              (QStringList{"1201|REACTIVE", "1206|1:160"}));
}

TEST_F(ItemGrids, ExamsOfOneOrderShareTheirGridWhateverTheSpellingOfTheirNumbers)
{
    // Only 1206 is respelt, in lower case and with trailing blanks, so its numbers no longer equal
    // those of 1201 character by character.
    sql("UPDATE tbLabMaster SET IDNum = 'v1201 ', RefNum = 'r1201', HospNum = '100840  ' WHERE RequestNum = '1206'");
    open("1201", "frmNVExams", [&] {
        fill("txtAccNum", "S1");
        fill("ExamEntry[1,2]", "REACTIVE");
        fill("ExamEntry[2,2]", "1:80");
        press("Alt+S");
    });
    EXPECT_EQ(sql("SELECT RequestNum, ResultText FROM tbLabResultIndividual ORDER BY RequestNum"),
              (QStringList{"1201|REACTIVE", "1206|1:80"}));
}

TEST_F(ItemGrids, AnItemListedTwiceIsShownOnceSoThatNoTypedResultIsLost)
{
    const struct {
        // The stored query has no condition yet; the request is added to it where the rows are
        // compared.
        const char *request, *window, *grid, *exam, *item, *stored, *listedAgainAs;
    } cases[] = {
        {"1205", "frmNVExams", "ExamEntry", "PBS", "PBSR",
         "SELECT ItemID, ResultText FROM tbLabResultIndividual", "PBSR"},
        {"1103", "frmWithCutOff", "grdEntry", "TORCH", "TOXO",
         "SELECT ItemID, PatientValue FROM tbLabResultCutOff", "toxo  "},
        {"1202", "frmNVExams", "ExamEntry", "LYMPH", "CD4P",
         "SELECT ItemID, ResultText FROM tbLabResultIndividual", "cd4p"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.request);
        // The item is listed a second time in the same spelling, in lower case with trailing
        // blanks, or in lower case alone.
        sql(QString("INSERT INTO tbCoLabExamItem VALUES ('%1', 4, '%2')").arg(each.exam, each.listedAgainAs));
        QStringList typed;
        open(each.request, each.window, [&] {
            const auto& grid = control<Grid>(each.grid);
            QStringList codes;
            fill("txtAccNum", "S1");
            for (const int row : grid.itemRows()) {
                codes << grid.cell(row, 0);
                typed << codes.last() + '|' + QString::number(11 * row);
                // Each row gets its own value, 11 in row 1 and 22 in row 2. If an item had two
                // rows, two values would compete for one stored result, and the comparison with
                // what was typed would show the loss.
                fill(QString("%1[%2,2]").arg(each.grid).arg(row), QString::number(11 * row));
            }
            EXPECT_EQ(codes.count(each.item), 1) << codes.join(' ').toStdString();
            press("Alt+S");
        });
        EXPECT_THAT(sql(QString(each.stored) + " WHERE RequestNum = '" + each.request + "'"),
                    testing::UnorderedElementsAreArray(typed));
        // One summary line is expected for each row typed, so a repeated item must not add
        // another.
        EXPECT_EQ(
            sql(QString("SELECT count(*) FROM tbLabResultSummary WHERE RequestNum = '%1'").arg(each.request)),
            QStringList{QString::number(typed.size())});
    }
}

TEST_F(ItemGrids, ItemsListedOrSavedInAnySpellingAreFound)
{
    // An exam's list of items in another case or padded by the server: each item has its row.
    sql("UPDATE tbCoLabExamItem SET ItemCode = 'cd8p  ' WHERE ItemCode = 'CD8P'");
    sql("UPDATE tbCoLabExamItem SET ItemCode = 'Rubg' WHERE ItemCode = 'RUBG'");
    for (const auto& [request, window, grid, label] :
         {std::tuple{"1202", "frmNVExams", "ExamEntry", "CD8 Cytotoxic T Cells"},
          {"1103", "frmWithCutOff", "grdEntry", "Rubella IgG"}}) {
        SCOPED_TRACE(request);
        // Both respelt items stand in the second row; the label shows that the item was found in
        // spite of its spelling.
        open(request, window,
             [&, grid = grid, label = label] { EXPECT_EQ(textIn(QString("%1[2,1]").arg(grid)), label); });
    }

    // A saved result whose item is so spelt is shown, flagged, and replaced by the next save.
    open("1204", "frmNVExams", [&] {
        fill("ExamEntry[1,2]", "7.5");
        press("Alt+S");
    });
    sql("UPDATE tbLabResultIndividual SET ItemID = 'crp ' WHERE RequestNum = '1204'");
    open("1204", "frmNVExams", [&] {
        // The flag is checked with the value, because a result can be shown while the range for
        // its item is not found.
        EXPECT_EQ(textIn("ExamEntry[1,2]") + ' ' + textIn("ExamEntry[1,4]"), "7.5 HIGH");
        fill("ExamEntry[1,2]", "4");
        press("Alt+S");
    });
    // The query has no limit on the item, so a row left under 'crp ' would appear beside the new
    // one. A number is stored apart from text, hence the coalesce.
    EXPECT_EQ(sql("SELECT ItemID || '|' || coalesce(ResultNumber, ResultText) FROM tbLabResultIndividual "
                  "WHERE RequestNum = '1204'"),
              QStringList{"CRP|4"});
}

TEST_F(ItemGrids, PageHeadsItsColumnAsTheWindowDoesForAnyValueType)
{
    // The windows choose their layout by the exact value type, and the page follows them.
    for (const auto& [valueType, heading] : {std::pair{"A", "Index Value"}, {"a", "Cut-Off Value"}}) {
        SCOPED_TRACE(valueType);
        sql(QString("UPDATE tbCoLabValues SET ValueType = '%1' WHERE Code = 'AHCV'").arg(valueType));
        open("1102", "frmWithCutOff", [&, heading = heading] {
            EXPECT_EQ(textIn("grdEntry[0,4]"), heading);
            printWhenShown("Laboratory Result");
            press("Alt+P");
        });
        // The heading is looked for right after "Rate Note", which ties it to its column and not
        // just to any place on the page.
        EXPECT_THAT(printed, HasText(QString("Rate Note ") + heading));
    }
}

TEST_F(ItemGrids, SeveralItemsOfOneRequestKeepTheirSummaryLinesAndAnyValueTypePrints)
{
    // Gives the exam a pair of types that it does not have in the sample data. Nothing is typed
    // either, so the three items must keep a summary line each even with empty results.
    sql("UPDATE tbCoLabValues SET FormType = '5', ValueType = 'Q' WHERE Code = 'TORCH'");
    open("1103", "frmWithCutOff", [&] {
        printWhenShown("Laboratory Result");
        press("Alt+P");
    });
    EXPECT_THAT(printed, HasText("Cut-Off Value"));
    EXPECT_EQ(sql("SELECT count(*) FROM tbLabResultSummary WHERE RequestNum = '1103'"), QStringList{"3"});
}

TEST_F(ItemGrids, ASectionInAnySpellingPrintsItsOwnReport)
{
    // A server's fixed-width column pads the section's code, and its comparisons take it in any case.
    sql("PRAGMA foreign_keys = OFF");
    // The heading tells the reports apart: "Marker" is expected for FLW and "Interpretation" for
    // CEL, however the code is written.
    for (const auto& [request, section, heading] : {std::tuple{"1202", "FLW  ", "Marker"},
                                                    {"1202", "flw", "Marker"},
                                                    {"1205", "CEL   ", "Interpretation"},
                                                    {"1205", "Cel", "Interpretation"}}) {
        SCOPED_TRACE(section);
        // The respelt code need not exist among the sections, which is why foreign keys are
        // switched off above.
        sql(QString("UPDATE tbLabMaster SET SectionID = '%1' WHERE RequestNum = '%2'").arg(section, request));
        open(request, "frmNVExams", [&] {
            fill("txtAccNum", "S1");
            printWhenShown("Department of Laboratory Medicine");
            press("Alt+P");
        });
        EXPECT_THAT(printed, HasText(heading));
    }
}

TEST_F(ItemGrids, AGridWithoutItemsTakesNothingAndKeepsTheEntriesOnEveryCommand)
{
    sql("DELETE FROM tbCoLabGridItem");
    sql("DELETE FROM tbCoLabExamItem WHERE ExamCode = 'LIPID'");
    // Taken after the deletions, so that the final comparison sees just what the windows write.
    const QStringList before = wholeContent();
    for (const auto& [request, window, cell] : {std::tuple{"1001", "frmWithNormalValues", "grdEntry[1,3]"},
                                                {"1101", "frmWithCutOff", "grdEntry[1,2]"},
                                                {"1201", "frmNVExams", "ExamEntry[1,2]"},
                                                {"1301", "frmSpecificFormat", "ExamEntry(1)[1,1]"}}) {
        SCOPED_TRACE(request);
        open(request, window, [&, cell = cell] {
            fill("txtAccNum", "S1");
            fill("txtRemarks", "R");
            // No item stands behind this cell, so neither the typed 5 nor the text from F2 may
            // stay in it.
            fill(cell, "5");
            press("F2");
            EXPECT_EQ(textIn(cell), "");
            for (const char* command : {"Alt+S", "Alt+V", "Alt+P"}) {
                press(command);
                // Exactly one message for each command: a second one, or one left from the command
                // before, would fail here.
                EXPECT_EQ(takeMessages(), QStringList{"48|Quenmore|There is no result to save."});
                ASSERT_TRUE(isOpen());
            }
            EXPECT_EQ(textIn("txtAccNum") + textIn("txtRemarks"), "S1R");
            // The button must be usable again after a refused save, and the header entries above
            // must still be there to save.
            EXPECT_TRUE(control("cmdSave").isEnabled());
        });
    }
    EXPECT_EQ(wholeContent(), before);
}

TEST_F(ItemGrids, TheProficiencyNumberFollowsTheSampleNumberWhereItIsShown)
{
    for (const auto& [request, walked] :
         {std::pair<QString, QString>{"1101", "txtAccNum txtProfNum dtSubmitted"},
          {"1105", "txtAccNum dtSubmitted dtSubmittedTime"}}) {
        open(request, "frmWithCutOff", [&, walked = walked] {
            fill("txtAccNum", "S1");
            // Two steps give three names, as the walk begins with the field that has the focus.
            // For 1105 the proficiency number is passed over.
            EXPECT_EQ(walk("Tab", 2).join(' '), walked);
        });
    }
}

TEST_F(ItemGrids, CommonCodesAreFilteredFlaggedAndEndAtTheSaveButton)
{
    open("1204", "frmNVExams", [&] {
        type("S1");
        EXPECT_EQ(walk("Return", 8).last(), "ExamEntry[1,2]");
        // With the range 0.2 to 5, the limit itself is not flagged: "5a" loses its letter and the
        // 5 stays plain, while 5.01 is HIGH and .1 is LOW. "< 9" loses its blank and gets no flag,
        // although 9 is above the range.
        for (const auto& [typed, kept, flag] :
             {std::tuple{"5a", "5", ""}, {"5.01", "5.01", "HIGH"}, {".1", ".1", "LOW"}, {"< 9", "<9", ""}}) {
            fill("ExamEntry[1,2]", typed);
            press("Return");
            EXPECT_EQ(textIn("ExamEntry[1,2]"), kept);
            EXPECT_EQ(textIn("ExamEntry[1,4]"), flag);
            // The grid has a single item, so Return leaves it for the save button.
            EXPECT_EQ(focus(), "cmdSave");
        }
    });
    open("1203", "frmNVExams", [&] {
        EXPECT_TRUE(control("chkFinal").isVisible());
        // The line break acts as Return: the entry is taken in capitals and the focus moves down a
        // row. Both are compared in one string, "NEG" followed by the name of the next cell.
        fill("ExamEntry[1,2]", "neg\n");
        EXPECT_EQ(textIn("ExamEntry[1,2]") + focus(), "NEGExamEntry[2,2]");
    });
}

} // namespace
} // namespace quenmore
