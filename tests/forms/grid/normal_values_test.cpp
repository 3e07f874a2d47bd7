/*
 * Drives the normal-values entry window of a laboratory program by keyboard and mouse, and checks
 * what its grid shows, what it stores, what it prints and which messages it raises. The tests
 * change the database and the shared context first, because the window reads both on opening, then
 * run their steps while it is open. Stored rows are mostly compared after it has closed. Replies
 * to questions are queued in answers before the key that raises them, and takeMessages() empties
 * the list of messages, so a later call sees just the newer ones. A test that loops works on one
 * database throughout, so its passes put back the rows and statuses they depend on. Near the end
 * of the fixture tests, table columns get odd case and padding, to show that codes still match.
 */
#include "forms/grid/abnormal_results.h"
#include "shared/state.h"
#include "support/every_window.h"

namespace quenmore {
namespace {

// One glucose entry for the shared EveryWindow tests. The typed 5.2 is saved with its converted
// partner, 5.2 × 18 = 93.60, and both units appear in the save, the summary and the print. The
// statements are listed in the order expected: clear the summary dump, save the result, write the
// dump anew.
const SampleEntry glucose{
    .request = "1003",
    .window = "frmWithNormalValues",
    .viewerTitle = "Laboratory Result",
    .typed = {{"txtAccNum", "G-17"},
              {"txtMethod", "Hexokinase"},
              {"dtSubmittedTime", "08:10 AM"},
              {"dtLRATime", "08:20 AM"},
              {"txtRemarks", "Fasted <8 hours."},
              {"grdEntry[1,3]", "5.2"}},
    .statements =
        {"Lab_DeleteDump_ResultSummary '1003'",
         "Lab_FormMaker_SaveResultWithNormalValues '1003', 'FBS', '5.2', '3.9-5.5', 'mmol/L', '3.9', "
         "'5.5', '93.60', '70-99', 'mg/dL', '70', '99', '18', '1', '1', 'G-17', 'Fasted <8 hours.', "
         "'3/14/2026 8:10:00 AM', '3/14/2026 8:20:00 AM', '', 'MT07', 'Y', 'Hexokinase', "
         "'3/14/2026 2:05:00 PM'",
         "Lab_SaveDump_ResultSummary '1003', '5.2 (3.9-5.5 mmol/L)93.60 (70-99 mg/dL)'"},
    .printed = {"Glucose, Fasting 5.2 mmol/L 3.9-5.5", "Glucose, Fasting 93.60 mg/dL 70-99",
                "Fasted <8 hours."},
    .failureMessage = "0|Quenmore|ERROR: %1"};

INSTANTIATE_TEST_SUITE_P(NormalValues, EveryWindow, testing::Values(glucose));

class NormalValues : public LabTest {
protected:
    // The steps run while the window is open, so checks on cells, focus or messages belong inside
    // them.
    void openRequest(const QString& request, Steps steps)
    {
        open(request, "frmWithNormalValues", std::move(steps));
    }

    /// The two results of each row, as "5/90.00".
    QString results() const
    {
        // Columns 3 and 8 hold the two results that are saved as sResult and CResult; columns 4
        // and 9 hold their normal values. An empty cell leaves its side of the slash blank, so an
        // untouched row reads "/".
        const Grid& grid = control<Grid>("grdEntry");
        QStringList rows;
        for (const int row : grid.itemRows())
            rows << grid.cell(row, 3) + '/' + grid.cell(row, 8);
        return rows.join(' ');
    }

    /// Saves, answering Yes to whatever the save asks.
    void saveAnsweringYes()
    {
        // One Yes is queued for the press. Messages and any unused answer are dropped afterwards,
        // so that neither reaches a later step.
        answers = {QMessageBox::Yes};
        press("Alt+S");
        takeMessages();
        answers.clear();
    }

    // Gives the stored rows in the form results() uses for the grid, in grid order, so both can be
    // compared with the same kind of text. No row at all gives "", while a row saved with both
    // results blank gives "/".
    QString saved(const QString& request) const
    {
        return sql("SELECT sResult || '/' || CResult FROM tbLabResultNormalValues WHERE RequestNum = '" +
                   request + "' ORDER BY Position")
            .join(' ');
    }

    // DISTINCT folds equal rows into one, so a single entry such as "1|1002" proves that the whole
    // table carries that status and request, not just one reading.
    QStringList analyserStatus() const
    {
        return sql("SELECT DISTINCT Status, Requestnum FROM tbLabInstrumentDLHemaResult");
    }

    // Has to be called before openRequest(), since the sample is loaded as the window opens. An
    // empty sample stands for a host that names none.
    void hostNamesSample(const QString& sample)
    {
        state().context.strInstrument = "ALCYON-300i";
        state().context.strSampleNum = sample;
    }
};

TEST_F(NormalValues, PanelGoesInFromTheKeyboardAndFormulasFollowAnUnfinishedEntry)
{
    openRequest("1001", [&] {
        // The last two rows are computed: 200 - 50 - 150/5 = 120 for the LDL and 200/50 = 4 for
        // the ratio. The two closing Returns just step through them.
        type("200\n150\n50\n\n\n");
        EXPECT_EQ(results(), "200/5.17 150/1.69 50/1.29 120/3.10 4/");
        takePicture("1001-frmWithNormalValues");
        press("Up Up");
        // The 40 is left without Return, so the verify itself has to finish the entry and
        // recompute before it saves: 200 - 40 - 150/5 = 130, and 200/40 = 5.
        type("40");
        press("Alt+V");
    });
    EXPECT_EQ(saved("1001"), "200/5.17 150/1.69 40/1.03 130/3.36 5/");
    // The dump is cleared once for the whole save, not once for each of the five rows.
    EXPECT_EQ(spy->lastSave().filter("DeleteDump").size(), 1);
    EXPECT_EQ(sql("SELECT Summary FROM tbLabResultSummary WHERE RequestNum = '1001'").value(0),
              "  Total Cholesterol=200 (<200 mg/dL)5.17 (<5.17 mmol/L)");
}

TEST_F(NormalValues, FormulaIsReadAsCodes)
{
    // The kind in another case; then a list padded to its column's width, whose scaled terms keep the ratio.
    for (const char* formulas : {"replace(replace(Formula, 'LDL|', 'ldl|'), 'RF|', 'rf |')",
                                 "iif(Code = 'RATIO', printf('%-40s', 'RF|CHOL*|HDL*'), Formula || '   ')"}) {
        SCOPED_TRACE(formulas);
        // Rows saved by the first pass would otherwise be loaded into the window again.
        sql("DELETE FROM tbLabResultNormalValues WHERE RequestNum = '1001'");
        // The second pass edits what the first one left, so the LDL formula is by then both in
        // lower case and padded with blanks.
        sql(QString("UPDATE tbCoLabCalculation SET Formula = %1 WHERE Formula <> ''").arg(formulas));
        openRequest("1001", [&] {
            type("200\n150\n50\n\n\n");
            // The reaction to the viewer is set up before the key that opens it.
            printWhenShown("Laboratory Result");
            press("Alt+P");
        });
        EXPECT_EQ(saved("1001"), "200/5.17 150/1.69 50/1.29 120/3.10 4/");
        for (const char* text : {"LDL Cholesterol 120 mg/dL <130", "Cholesterol/HDL Ratio 4"})
            EXPECT_THAT(printed, HasText(text));
    }
}

TEST_F(NormalValues, OnlyAChangedResultRewritesItsPartner)
{
    openRequest("1003", [&] {
        // F8 moves to the row's other result, here the conventional one. 100 / 18 is shown as
        // 5.56.
        press("F8");
        type("100\n");
        EXPECT_EQ(results(), "5.56/100");
        click("grdEntry[1,3]");
        // Passing through both cells without editing must convert nothing: 5.56 × 18 is 100.08 and
        // would overwrite the 100 that was typed.
        press("Return F8 Return");
        EXPECT_EQ(results(), "5.56/100");
        // Emptying one result leaves the other standing. Return on the unchanged 5.56 then fills
        // the empty partner, and this time 100.08 is right.
        press("Backspace Return");
        EXPECT_EQ(results(), "5.56/");
        click("grdEntry[1,3]");
        press("Return");
        EXPECT_EQ(results(), "5.56/100.08");
        // An entry that is no number is put in upper case and clears its partner, as there is
        // nothing to convert. Leaving by a click finishes it just as Return does.
        type("qns");
        click("txtMethod");
        EXPECT_EQ(results(), "QNS/");
        press("Return");
        EXPECT_EQ(focus(), "grdEntry[1,3]");
    });
}

// The 4 is converted to 72.00 and then replaced by an unfinished 5. If the save went ahead when
// the conversion fails, it would store 5 beside the stale 72.00.
TEST_F(NormalValues, FailedConversionIsNeverSavedStale)
{
    openRequest("1003", [&] {
        type("4\n5");
        spy->failText = "sp_LabLoadExamEntry";
        // Both attempts have to fail with a message of their own; the first failure must not let
        // the second one through.
        press("Alt+V Alt+V");
        EXPECT_EQ(takeMessages().size(), 2);
        EXPECT_EQ(saved("1003"), "");
        spy->failText.clear();
        press("Alt+V");
    });
    EXPECT_EQ(saved("1003"), "5/90.00");

    // The reopened cell holds the saved 5. One Backspace empties all of it, and the save must
    // blank the derived 90.00 as well.
    openRequest("1003", [&] { press("Backspace Alt+S"); });
    EXPECT_EQ(saved("1003"), "/");
}

TEST_F(NormalValues, NormalValueChangesOnlyThroughF7AndTheSearch)
{
    openRequest("1002", [&] {
        // The cell to the right holds the normal value. Typing there changes nothing until F7
        // opens it for editing.
        press("Right");
        type("1");
        EXPECT_EQ(textIn("grdEntry[1,4]"), "120-160");
        press("F7");
        type("110-150\n");
        EXPECT_EQ(focus(), "grdEntry[2,3]");
        // Leaving the search without a choice is reported as an invalid code and keeps the value
        // entered through F7.
        whenShown("frmSearch", [&] { press("Esc"); });
        press("Up F4");
        EXPECT_EQ(takeMessages(), QStringList{"48|Invalid Code|Invalid Reagent Code!"});
        EXPECT_EQ(textIn("grdEntry[1,4]"), "110-150");
        // A chosen set replaces the normal values of both units together, so 135-175 and 13.5-17.5
        // always come from the same set.
        whenShown("frmSearch", [&] { type(", man\n"); });
        press("F4");
        EXPECT_EQ(textIn("grdEntry[1,4]") + ' ' + textIn("grdEntry[1,9]"), "135-175 13.5-17.5");
    });
}

// Each case holds a result, a normal value and the word expected in the finding, or "" for none.
// For 4-10 the limits are 1.5 × 10 = 15 and 4 / 2 = 2, and a result exactly on a limit passes.
// One-sided values work alike: 7.6 is over 1.5 × 5, and 4.9 is under 10 / 2. 1.05 lies right on
// 1.5 × 0.7, where binary rounding could tip it over. 1000 counts as impossible even against a
// normal value that is no number, while 999.99 does not.
TEST(AbnormalResults, AreFoundByTheShownNormalValue)
{
    for (const QStringList& each : QList<QStringList>{{"1000", "NEGATIVE", "IMPOSSIBLE"},
                                                      {"999.99", "4-10", "HIGHER"},
                                                      {"15", "4-10", ""},
                                                      {"15.01", "4-10", "HIGHER"},
                                                      {"2", "4-10", ""},
                                                      {"1.99", "4-10", "LOWER"},
                                                      {"7.6", "<5", "HIGHER"},
                                                      {"4.9", ">10", "LOWER"},
                                                      {"1.05", "0.1-0.7", ""},
                                                      {"1", "10-", ""},
                                                      {"HIGH", "4-10", ""}}) {
        const QString found = abnormalFindings("X", each[0], each[1]).join(' ');
        // Where no finding is expected the text must be wholly empty; otherwise the word has only
        // to occur in it.
        EXPECT_TRUE(each[2].isEmpty() ? found.isEmpty() : found.contains(each[2])) << each.join(' ');
    }
}

TEST_F(NormalValues, AbnormalResultIsSavedOnlyAfterYes)
{
    openRequest("1003", [&] {
        type("52");
        // No Yes is queued here, so the question stops the save and the window stays open for the
        // second try.
        press("Alt+S");
        EXPECT_EQ(saved("1003"), "");
        answers = {QMessageBox::Yes};
        press("Alt+S");
        // The messages of both tries are still in the list, so index 1 is the question of the
        // second. value() gives an empty string instead of failing if there are fewer.
        EXPECT_THAT(takeMessages().value(1), HasText("Glucose, Fasting - The result is way HIGHER"));
    });
    EXPECT_EQ(saved("1003"), "52/936.00");
    // A plain save moves the request to S and leaves VerifiedBy empty.
    EXPECT_EQ(sql("SELECT RequestStatus, VerifiedBy FROM tbLabMaster JOIN tbLabLogbook USING (RequestNum) "
                  "WHERE RequestNum = '1003'"),
              QStringList{"S|"});
}

TEST_F(NormalValues, LargestNumberIsConvertedOrRefusedButNeverStoredAsInfinity)
{
    // Hemoglobin and the cholesterol divide by their factors, 10 and 38.67, so the largest double can be
    // converted; the glucose multiplies by 18, and no double holds the product.
    const double largest = std::numeric_limits<double>::max();
    const QString typed = "1.7976931348623157E308";
    const struct {
        const char* request;
        std::optional<double> conventional; // what the stored conventional result reads as; none if refused
        QString message;
    } cases[] = {
        {"0902", largest / 10, "Hemoglobin - The result is an IMPOSSIBLE entry"},
        {"1001", largest / 38.67, "Total Cholesterol - The result is an IMPOSSIBLE entry"},
        {"1002", largest / 10, "Hemoglobin - The result is an IMPOSSIBLE entry"},
        {"1003", std::nullopt,
         "48|Quenmore|The result " + typed + " is too large to be converted to the other unit."},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.request);
        // Declared outside the steps so that it can still be checked once the window has closed.
        QStringList messages;
        openRequest(each.request, [&] {
            // Typed with a small e but expected back with a capital one, because the window puts
            // entries in upper case.
            type(typed.toLower());
            // The Yes is for the question about an impossible entry. The glucose gets a refusal in
            // its place, which no answer can override.
            answers = {QMessageBox::Yes};
            press("Alt+S");
            messages = takeMessages();
        });
        ASSERT_EQ(messages.size(), 1) << messages.join('\n');
        EXPECT_THAT(messages[0], HasText(each.message));

        const QStringList stored =
            sql(QString("SELECT sResult || '|' || CResult FROM tbLabResultNormalValues "
                        "WHERE RequestNum = '%1' ORDER BY Position")
                    .arg(each.request));
        for (const QString& row : stored) {
            EXPECT_FALSE(row.contains("inf", Qt::CaseInsensitive) || row.contains("nan", Qt::CaseInsensitive))
                << row.left(100);
        }
        if (!each.conventional) {
            EXPECT_EQ(stored, QStringList()); // the refusal stopped the save
            continue;
        }
        ASSERT_FALSE(stored.isEmpty());
        const QStringList first = stored[0].split('|');
        EXPECT_EQ(first[0], typed);
        // The expected values are near 1e307, where an absolute tolerance would mean nothing, so
        // the ratio of stored to expected is compared with 1.
        EXPECT_NEAR(first[1].toDouble() / *each.conventional, 1, 1e-14) << first[1].left(100);
    }
}

// The text of the refusal below is built from this string. Variables of one file are initialised
// in the order they are defined, so this one has to stay above it.
const QString largest = "1.7976931348623157E308";
const QString refusal =
    "48|Quenmore|The result " + largest + " is too large to be converted to the other unit.";

TEST_F(NormalValues, RefusedNumberIsReplacedByWhatIsTypedNext)
{
    // Glucose multiplies by its factor, 18, and no double holds the product. F5 and F6 press the analyser
    // panel's buttons as their access keys do; F6 lists today's samples once the panel shows.
    sql("UPDATE tbLabInstrumentDLHemaResult SET ResultDate = '2026-03-14 09:00:00'");
    // Several ways of leaving the cell, each of which has to finish the entry first and so meet
    // the refusal.
    for (const auto& [key, panelShown] :
         {std::pair{"Return", false}, {"Tab", false}, {"Alt+S", false}, {"F5", false}, {"F6", true}}) {
        SCOPED_TRACE(key);
        openRequest("1003", [&] {
            // F6 needs the panel to be showing. Opening it takes the focus off the grid, so the
            // click brings it back to the result.
            if (panelShown) {
                press("F5");
                click("grdEntry[1,3]");
            }
            type(largest.toLower());
            press(key);
            EXPECT_EQ(takeMessages(), QStringList{refusal});
            EXPECT_EQ(focus(), "grdEntry[1,3]");
            // After the refusal the focus is back on the cell with its text ready to be replaced:
            // the 5 must not be appended to the long number. It then converts as usual, 5 × 18 =
            // 90.00.
            type("5");
            EXPECT_EQ(textIn("grdEntry[1,3]"), "5");
            press("Return");
            EXPECT_EQ(results(), "5/90.00");
        });
    }
}

TEST_F(NormalValues, RefusalHoldsUpOnlyItsOwnRowAndIsToldOncePerEntry)
{
    // The blood count's conventional results multiply by their factors back into SI units.
    openRequest("0902", [&] {
        press("F8");
        type(largest.toLower());
        // The first try to leave is refused and the focus returns to the cell; the Return below is
        // the second try, and it gets past without another message.
        click("txtMethod");
        EXPECT_EQ(takeMessages(), QStringList{refusal});
        EXPECT_EQ(focus(), "grdEntry[1,8]");
        press("Return"); // past the refused value, which stands without a stale partner
        // The rows below convert as usual, 40 becoming 0.4, although the first row still holds the
        // refused number. That row's earlier SI result is gone, not left beside it.
        type("40\n4.8\n6.1\n250\n");
        EXPECT_EQ(takeMessages(), QStringList());
        EXPECT_EQ(results(), "/" + largest + " 0.4/40 4.8/4.8 6.1/6.1 250/250");
    });

    // The ratio of cholesterol to HDL is too large, whatever the triglycerides.
    openRequest("1001", [&] {
        // The ratio would be the largest double divided by 0.5, twice what a double can hold. The
        // message names the two values that cause it.
        type(largest + "\n150\n0.5\n");
        EXPECT_EQ(takeMessages(), QStringList{"48|Quenmore|No result can be computed from " + largest +
                                              " and 0.5: it would be too large a number."});
        // The refusal has kept the focus on the HDL row, so Up reaches the triglycerides. Changing
        // them computes the formulas again, but the ratio's inputs are the same and its message is
        // not repeated.
        press("Up");
        type("100\n");
        EXPECT_EQ(takeMessages(), QStringList());
        // Sections count from 0, so 1 and 2 are the second and third rows, and 4 is the ratio.
        EXPECT_EQ(results().section(' ', 1, 2), "100/1.13 0.5/0.01");
        EXPECT_EQ(results().section(' ', 4), "/"); // no ratio, rather than one from earlier values
    });
}

TEST_F(NormalValues, EntryRefusedOnLeavingIsNotRefusedAgainAtTheSave)
{
    openRequest("1003", [&] {
        type(largest);
        // The click takes the focus from the cell before the save can run, so the refusal comes
        // from leaving. One message is expected, not a second from the save.
        click("cmdSave");
        EXPECT_EQ(takeMessages(), QStringList{refusal});
        EXPECT_EQ(focus(), "grdEntry[1,3]");
        press("Return");
        EXPECT_EQ(takeMessages(), QStringList()); // the value stands, with no conventional result
        answers = {QMessageBox::Yes};
        // The refusal has been told already, so all that is left is the question about an
        // impossible entry. After Yes the number is stored with a blank conventional result.
        press("Alt+S");
        const QStringList messages = takeMessages();
        ASSERT_EQ(messages.size(), 1) << messages.join('\n');
        EXPECT_THAT(messages[0], HasText("Glucose, Fasting - The result is an IMPOSSIBLE entry"));
    });
    EXPECT_EQ(saved("1003"), largest + "/");
}

TEST_F(NormalValues, HostsSampleLoadsOnceAndIsMarkedOnlyAfterASave)
{
    hostNamesSample("S-999");
    // No readings exist for this sample, so the five rows stay empty and no error is raised.
    openRequest("1002", [&] { EXPECT_EQ(results(), "/ / / / /"); });

    hostNamesSample("S-100");
    openRequest("1002", [&] {
        EXPECT_EQ(results(), "114/11.4 0.35/35 4.21/4.21 5.68/5.678 265/265");
        fill("grdEntry[1,3]", "118");
        // The verify breaks off part way with a message. The readings must still have status 0, or
        // they would count as used although nothing was saved.
        spy->failStep = 3;
        press("Alt+V");
        EXPECT_EQ(takeMessages().size(), 1);
        EXPECT_EQ(analyserStatus(), QStringList{"0|1002"});
        spy->failStep = 0;
        press("Alt+V");
    });
    EXPECT_THAT(saved("1002"), HasText("118/11.80 0.35/35"));
    EXPECT_EQ(analyserStatus(), QStringList{"1|1002"});
}

TEST_F(NormalValues, AnalysersReadingIsConvertedExactlyWhereTheWindowReadsANumber)
{
    // Hemoglobin's SI result is ten times its reading; white cells are read per µL here, so that the SI
    // result is the reading divided by 1000. The host's sample and the one used from the panel alike.
    sql("UPDATE tbCoLabCalculation SET Operator = '*' WHERE Code = 'WBC'");
    const QString tooLarge = "1.7976931348623157E308";
    // Both routes run through the same cases. Blanks around a reading or a factor, a plus sign and
    // an exponent still make a number. "11,4" does not and is taken over as it stands, while the
    // factor "1,000" leaves no SI result.
    const struct {
        const char* code;
        QString reading, factor;
        QString stored; // the SI result saved; empty where the row is not saved
        QString refusal = {};
    } cases[] = {
        {"HGB", "11.4", "10", "114"},
        {"HGB", "11.4 ", "10", "114"},
        {"HGB", " 11.4", "10", "114"},
        {"HGB", "+11.4", "10", "114"},
        {"HGB", "1.14e1", "10", "114"},
        {"HGB", "11,4", "10", "11,4"},
        {"HGB", "11.4", " 10 ", "114"},
        {"WBC", "5678", "1000", "5.68"},
        {"WBC", "5678", "1,000", ""},
        {"HGB", tooLarge, "10", "",
         "48|Quenmore|The result " + tooLarge + " is too large to be converted to the other unit."},
    };
    for (const auto& each : cases) {
        for (const bool fromPanel : {false, true}) {
            SCOPED_TRACE(QString("%1 '%2' factor '%3'%4")
                             .arg(each.code, each.reading, each.factor, fromPanel ? " from the panel" : "")
                             .toStdString());
            // What an earlier pass saved for 1002 would otherwise be loaded in place of the
            // reading under test.
            sql("DELETE FROM tbLabResultNormalValues WHERE RequestNum = '1002'");
            sql("DELETE FROM tbLabResult WHERE RequestNum = '1002'");
            // Only the reading under test is replaced; the others keep their value. The status
            // goes back to 0 because a save marks the readings as used.
            sql("UPDATE tbLabInstrumentDLHemaResult SET Status = '0', Result = CASE reserve10 WHEN '" +
                QString(each.code) + "' THEN '" + each.reading +
                "' ELSE Result END, ResultDate = '2026-03-14 09:00:00'");
            // The exam not under test gets a fixed factor, 10 for HGB or 1 for WBC, so the factor
            // of one case does not carry over into the next.
            sql("UPDATE tbCoLabNormalValue SET Factor = CASE Code WHEN '" + QString(each.code) + "' THEN '" +
                each.factor + "' WHEN 'HGB' THEN '10' ELSE '1' END WHERE Code IN ('HGB', 'WBC')");
            hostNamesSample(fromPanel ? "" : "S-100");
            openRequest("1002", [&] {
                if (fromPanel) {
                    answers = {QMessageBox::Yes};
                    press("F5 Return Return"); // select the sample, use its results
                }
                QStringList loading = takeMessages();
                if (fromPanel) {
                    // The panel asks before using a sample. That question is checked and removed
                    // here, so that the remaining checks are the same for both routes.
                    EXPECT_EQ(loading.value(0),
                              "68|Quenmore|Are you sure you want to use this sample number?");
                    loading.removeFirst();
                }
                if (!each.refusal.isEmpty()) {
                    EXPECT_EQ(loading, QStringList{each.refusal});
                    // One reading that cannot be converted keeps the whole sample out of the grid,
                    // not just its own row.
                    EXPECT_EQ(results(), "/ / / / /");
                    // Leaves the steps only. The query after them still runs and must find nothing
                    // saved.
                    return;
                }
                EXPECT_EQ(loading, QStringList());
                answers = {QMessageBox::Yes};
                press("Alt+S");
                takeMessages();
                answers.clear();
            });
            // Joining gives "" both for no row and for a row with a blank result, so an empty
            // expectation covers either.
            EXPECT_EQ(sql(QString("SELECT sResult FROM tbLabResultNormalValues "
                                  "WHERE RequestNum = '1002' AND ExamCode = '%1'")
                              .arg(each.code))
                          .join(' '),
                      each.stored);
        }
    }
}

TEST_F(NormalValues, NumberThatTheFactorCannotConvertLeavesNoEarlierResultBesideIt)
{
    // A factor that is no number converts nothing, whether a result is typed in either unit or read from
    // the analyser.
    sql("UPDATE tbCoLabNormalValue SET Factor = '1,000' WHERE Code = 'WBC'");
    // Dated on the tests' current day and tied to no request, so that the panel offers the sample.
    sql("UPDATE tbLabInstrumentDLHemaResult SET ResultDate = '2026-03-14 09:00:00', Requestnum = NULL");
    openRequest("1002", [&] {
        // Three Returns step down to the white cells in the fourth row. The 5678 stays without a
        // partner and must vanish when 7.2 is typed in the other unit, since the two would not
        // belong together.
        type("\n\n\n5678\n");
        press("Up F8");
        type("7.2\n");
        EXPECT_EQ(results(), "/ / / /7.2 /");
        answers = {QMessageBox::Yes};
        press("F5 Return Return");
        takeMessages();
        // The reading replaces 7.2 and again stands alone, while the other four rows convert
        // normally.
        EXPECT_EQ(results(), "114/11.4 0.35/35 4.21/4.21 /5.678 265/265");
    });
}

TEST_F(NormalValues, OperatorPaddedWithBlanksConvertsAsThePlainOne)
{
    // The glucose and, here, the white cells multiply their SI result by the factor: 18, and 1000 for a
    // count per µL. A result that looks impossible is saved all the same, so that a wrong one shows.
    sql("UPDATE tbCoLabNormalValue SET Factor = '1000' WHERE Code = 'WBC'");
    for (const QString padded : {"* ", " *", "*   "}) {
        SCOPED_TRACE(("'" + padded + "'").toStdString());
        sql("UPDATE tbCoLabCalculation SET Operator = '" + padded + "' WHERE Code IN ('FBS', 'WBC')");
        sql("DELETE FROM tbLabResultNormalValues");
        sql("UPDATE tbLabInstrumentDLHemaResult SET Status = '0', Result = iif(reserve10 = 'WBC', '5678', Result)");

        openRequest("1003", [&] {
            // A blank-padded operator not recognised as '*' would show here: the result must be
            // 5.5 × 18 = 99.00.
            type("5.5\n");
            printWhenShown("Laboratory Result");
            press("Alt+P");
        });
        EXPECT_EQ(saved("1003"), "5.5/99.00");
        EXPECT_THAT(printed, HasText("Glucose, Fasting 99.00 mg/dL 70-99"));

        // The other direction starts from an empty row: 99 / 18 = 5.5. The typed 99 is stored as
        // typed, whereas a derived one has two decimals, 99.00.
        sql("DELETE FROM tbLabResultNormalValues WHERE RequestNum = '1003'");
        openRequest("1003", [&] {
            press("F8");
            type("99\n");
            saveAnsweringYes();
        });
        EXPECT_EQ(saved("1003"), "5.5/99");

        openRequest("1002", [&] {
            type("\n\n\n5.678\n");
            saveAnsweringYes();
        });
        EXPECT_EQ(saved("1002"), "/ / / 5.678/5678.00 /");

        // With the typed count gone, the sample's reading fills the row: 5678 / 1000 is shown as
        // 5.68, and the reading itself is kept unchanged.
        sql("DELETE FROM tbLabResultNormalValues WHERE RequestNum = '1002'");
        hostNamesSample("S-100");
        openRequest("1002", [&] { saveAnsweringYes(); });
        EXPECT_THAT(saved("1002"), HasText(" 5.68/5678 "));
    }
}

TEST_F(NormalValues, OperatorOfBlanksCountsAsNone)
{
    // With a factor of 0, an exam without an operator keeps its result in both columns.
    sql("UPDATE tbCoLabCalculation SET Operator = '   ' WHERE Code = 'FBS'");
    // A factor of 0 would betray any use of it, since multiplying gives 0 and dividing has no
    // result. 5.5 in both columns means that nothing was converted.
    sql("UPDATE tbCoLabNormalValue SET Factor = '0' WHERE Code = 'FBS'");
    openRequest("1003", [&] {
        type("5.5\n");
        EXPECT_EQ(results(), "5.5/5.5");
    });
}

TEST_F(NormalValues, OperatorIsReadAlikeByTheWindowAndTheAnalysersProcedure)
{
    // Only blanks pad a server's column; an operator with a tab in it is another operator than '*', here and
    // in the procedure that converts the analyser's reading alike: the SI result is the count times 1000.
    sql("UPDATE tbCoLabNormalValue SET Factor = '1000' WHERE Code = 'WBC'");
    sql("UPDATE tbCoLabCalculation SET Operator = '*' || char(9) WHERE Code = 'WBC'");
    openRequest("1002", [&] {
        // Not being '*', the operator makes the window divide: 5678000 / 1000 = 5678.00. A plain
        // '*' would have multiplied.
        type("\n\n\n5678000\n");
        saveAnsweringYes();
    });
    EXPECT_EQ(saved("1002"), "/ / / 5678000/5678.00 /");

    sql("DELETE FROM tbLabResultNormalValues WHERE RequestNum = '1002'");
    // The way back must be the exact inverse, 5678 × 1000 = 5678000; if the two sides read the
    // operator differently, this would come out as 5.68.
    sql("UPDATE tbLabInstrumentDLHemaResult SET Status = '0', Result = iif(reserve10 = 'WBC', '5678', Result)");
    hostNamesSample("S-100");
    openRequest("1002", [&] { saveAnsweringYes(); });
    EXPECT_THAT(saved("1002"), HasText(" 5678000/5678 "));
}

TEST_F(NormalValues, PanelsSampleIsUsedAndPrintedBesideTheEarlierCount)
{
    sql("UPDATE tbLabInstrumentDLHemaResult SET ResultDate = '2026-03-14 09:00:00', Requestnum = NULL");
    openRequest("1002", [&] {
        press("F5");
        takePicture("1002-samples");
        // One Yes for each time the sample is used: once with the second Return and once more with
        // Alt+U, after Alt+R has emptied the grid.
        answers = {QMessageBox::Yes, QMessageBox::Yes};
        press("Return Return Alt+R");
        EXPECT_EQ(results(), "/ / / / /");
        press("Alt+U");
        EXPECT_EQ(takeMessages().size(), 2);
        EXPECT_EQ(results(), "114/11.4 0.35/35 4.21/4.21 5.68/5.678 265/265");

        // Printing from here shows the results without saving them, so the window must stay open.
        // Alt+P further down saves first, and the window closes after that print.
        click("cmdPrintTabular");
        takePicture("1002-chooser");
        printWhenShown("Laboratory Result");
        click("cmdRegular");
        ASSERT_TRUE(isOpen()); // the results are not saved yet

        fill("txtRemarks", "Slightly clotted.");
        press("Alt+P");
        printWhenShown("Laboratory Result");
        press("Return");
        EXPECT_FALSE(isOpen());
    });
    EXPECT_EQ(analyserStatus(), QStringList{"1|1002"});
    // The earlier count stands beside the new one: dates, sample numbers and the haemoglobins 114
    // and 128.
    for (const char* text : {"14 Alder Quay", "03/14/2026 11/04/2025", "S-100 S-042",
                             "Hemoglobin 120-160 g/L 114 128", "Slightly clotted."})
        EXPECT_THAT(printed, HasText(text));
}

TEST_F(NormalValues, PatientsSexFindsItsNormalValuesInAnySpelling)
{
    // The patient of 1002 is a woman; a haemoglobin of 241 is way above her 120-160 g/L.
    for (const auto& [patient, normalValue] : {std::pair{"f", "F"}, {"F ", "F"}, {"F", "f"}}) {
        SCOPED_TRACE(QString("patient '%1', normal value '%2'").arg(patient, normalValue));
        sql(QString("UPDATE tbPatient SET Sex = '%1' WHERE HospNum = '100418'").arg(patient));
        // The list names both spellings, so the rows are found whichever one the pass before left
        // behind.
        sql(QString("UPDATE tbCoLabNormalValue SET Sex = '%1' WHERE Sex IN ('F', 'f')").arg(normalValue));
        sql("DELETE FROM tbLabResultNormalValues WHERE RequestNum = '1002'");
        QStringList messages;
        openRequest("1002", [&] {
            // 241 is just over the limit for women, 1.5 × 160 = 240, but under the one for men,
            // 1.5 × 175 = 262.5. The warning therefore shows that the women's set was used.
            type("241\n");
            answers = {QMessageBox::Yes};
            press("Alt+P");
            messages = takeMessages();
            printWhenShown("Laboratory Result");
            click("cmdRegular");
        });
        EXPECT_THAT(messages.join('\n'), HasText("Hemoglobin - The result is way HIGHER"));
        EXPECT_EQ(
            sql("SELECT sResult, sNValues, sUnit, CResult, cNValues, CUnit FROM tbLabResultNormalValues "
                "WHERE RequestNum = '1002' AND ExamCode = 'HGB'"),
            QStringList{"241|120-160|g/L|24.10|12-16|g/dL"});
        EXPECT_THAT(printed, HasText("Hemoglobin 241 g/L 120-160"));
        EXPECT_THAT(printed, HasText("Hemoglobin 24.10 g/dL 12-16"));
    }
}

TEST_F(NormalValues, SearchListsTheSetsOfThePatientsSexFirstInAnySpelling)
{
    // 1002's haemoglobin has a set for women first and one for men second; Enter takes the first listed.
    for (const auto& [patient, normalValue] : {std::pair{"m", "M"}, {"M ", "M"}, {"M", "m "}}) {
        SCOPED_TRACE(QString("patient '%1', normal value '%2'").arg(patient, normalValue));
        sql(QString("UPDATE tbPatient SET Sex = '%1' WHERE HospNum = '100418'").arg(patient));
        sql(QString("UPDATE tbCoLabNormalValue SET Sex = '%1' WHERE Sex IN ('M', 'm ')").arg(normalValue));
        openRequest("1002", [&] {
            EXPECT_EQ(textIn("grdEntry[1,4]"), "135-175");
            // A bare Enter takes the top entry. If the list ignored the patient's sex, that would
            // be the women's set, with 120-160.
            whenShown("frmSearch", [&] { press("Return"); });
            press("F4");
            EXPECT_EQ(textIn("grdEntry[1,4]") + ' ' + textIn("grdEntry[1,9]"), "135-175 13.5-17.5");
        });
    }
}

TEST_F(NormalValues, RequestsStatusInAnySpellingIsMovedOnBySaveAndVerify)
{
    for (const auto& [status, keys, after] :
         {std::tuple{"x", "Alt+S", "S"}, {"x", "Alt+V", "V"}, {"s", "Alt+V", "V"}}) {
        SCOPED_TRACE(QString("'%1' %2").arg(status, keys));
        // The pass before has moved the status on, so it is set back for each pass.
        sql(QString("UPDATE tbLabMaster SET RequestStatus = '%1' WHERE RequestNum = '1003'").arg(status));
        openRequest("1003", [&] {
            // 5.5 is the upper end of the glucose's normal range, so no question about the result
            // holds up the save.
            type("5.5\n");
            press(keys);
        });
        EXPECT_EQ(sql("SELECT RequestStatus FROM tbLabMaster WHERE RequestNum = '1003'"), QStringList{after});
    }
}

TEST_F(NormalValues, SavedItemInAnySpellingIsShownReplacedAndPrintedOnOneLine)
{
    // The haemoglobin of 0902 and of a first save of 1002 as a hospital's server may give them back. The
    // second save of 1002 takes the analyser's readings but the haemoglobin's, which must replace the first.
    const struct {
        const char *code, *normalValue, *unit;
    } spellings[] = {{"hgb", "120-160", "g/L"},
                     {"HGB   ", "120-160   ", "g/L"},
                     {"Hgb", "120-160", "g/L  "},
                     {"HGB", "120-160 ", "g/L "}};
    for (const auto& [code, normalValue, unit] : spellings) {
        SCOPED_TRACE(QString("'%1' '%2' '%3'").arg(code, normalValue, unit));
        sql("DELETE FROM tbLabResultNormalValues WHERE RequestNum = '1002'");
        sql(QString("UPDATE tbLabResultNormalValues SET ExamCode = '%1', sNValues = '%2', sUnit = '%3' "
                    "WHERE RequestNum = '0902' AND Position = 1")
                .arg(code, normalValue, unit));
        // Gives 1002 an earlier save with the odd spelling copied from 0902. Its results, 1 and
        // 0.1, are unlike any reading, so a row that was not replaced would stand out.
        sql("INSERT INTO tbLabResultNormalValues SELECT '1002', ExamCode, '1', sNValues, sUnit, sMin, sMax, '0.1', "
            "cNValues, CUnit, CMin, CMax, Factor, FormType, Position FROM tbLabResultNormalValues "
            "WHERE RequestNum = '0902'");
        sql("UPDATE tbLabInstrumentDLHemaResult SET Status = '0'");

        openRequest("0902", [&] {
            EXPECT_EQ(results(), "128/12.8 0.39/39 4.55/4.55 7.2/7.2 301/301");
            press("Alt+X");
        });
        hostNamesSample("S-100");
        openRequest("1002", [&] {
            EXPECT_EQ(results(), "114/11.4 0.35/35 4.21/4.21 5.68/5.678 265/265");
            // An emptied result has to replace the saved one as well, so the haemoglobin is stored
            // blank and not left at 1.
            fill("grdEntry[1,3]", "");
            press("Alt+P");
            printWhenShown("Laboratory Result");
            click("cmdTabular");
        });
        EXPECT_EQ(
            sql("SELECT ExamCode || '|' || sResult FROM tbLabResultNormalValues WHERE RequestNum = '1002' "
                "ORDER BY Position"),
            (QStringList{"HGB|", "HCT|0.35", "RBC|4.21", "WBC|5.68", "PLT|265"}));
        // With the new haemoglobin blank, only the earlier 128 is printed. A code that failed to
        // match would put the exam on a second line, which the count rules out.
        EXPECT_THAT(printed, HasText("Hemoglobin 120-160 g/L 128"));
        EXPECT_EQ(printed.count("Hemoglobin"), 1) << printed;
    }
}

TEST_F(NormalValues, EarlierResultsAreFoundByThePatientsNumberAndTheExamInAnySpelling)
{
    sql("UPDATE tbLabMaster SET HospNum = '100418  ', ItemID = 'cbc ' WHERE RequestNum = '0902'");
    hostNamesSample("S-100");
    openRequest("1002", [&] {
        // 0902 must still be found as the same patient's earlier count, so its sample S-042 and
        // its 128 appear next to S-100 and 114.
        press("Alt+P");
        printWhenShown("Laboratory Result");
        click("cmdTabular");
    });
    EXPECT_THAT(printed, HasText("Sample No. S-100 S-042"));
    EXPECT_THAT(printed, HasText("Hemoglobin 120-160 g/L 114 128"));
}

TEST_F(NormalValues, EmptiedResultReplacesTheSavedOneOfAnySpelling)
{
    // An earlier save under a code in lower case with a trailing blank, which the window's own FBS
    // has to match.
    sql("INSERT INTO tbLabResultNormalValues SELECT RequestNum, 'fbs ', '5.2', sNValue, sUnit, sMin, sMax, '93.60', "
        "CNValue, CUnit, CMin, CMax, Factor, FormType, 1 FROM vwNormalValueItem WHERE RequestNum = '1003'");
    sql("INSERT INTO tbLabInstrumentDLHemaResult (Instrumentid, SampleNum, ResultDate, ExamName, reserve10, Result, "
        "Unit, Requestnum) VALUES ('ALCYON-300i', 'S-100', getdate(), 'GLU', 'FBS', '99', 'mg/dL', '1003')");
    hostNamesSample("S-100");
    openRequest("1003", [&] {
        // The host's reading takes the place of the saved 5.2/93.60: 99 / 18 = 5.5.
        EXPECT_EQ(results(), "5.5/99");
        fill("grdEntry[1,3]", "");
        press("Alt+S");
    });
    // Exactly one row may remain. A save that missed the old spelling would leave the 5.2 beside
    // the blank result.
    EXPECT_EQ(sql("SELECT ExamCode || '|' || sResult FROM tbLabResultNormalValues WHERE RequestNum = '1003'"),
              QStringList{"FBS|"});
}

TEST_F(NormalValues, AnalysersTableIsReadAsTheServerReadsIt)
{
    const QString all = "114/11.4 0.35/35 4.21/4.21 5.68/5.678 265/265";
    const struct {
        const char *sample, *instrument, *code; // of the haemoglobin's reading
    } spellings[] = {{"S-100   ", "ALCYON-300i", "HGB"},
                     {"S-100", "alcyon-300i", "HGB"},
                     {"S-100", "ALCYON-300i", "HGB   "},
                     {"S-100", "ALCYON-300i", "hgb"}};
    for (const auto& [sample, instrument, code] : spellings) {
        SCOPED_TRACE(QString("'%1' '%2' '%3'").arg(sample, instrument, code));
        // Makes the readings unused again and writes them in the spelling under test. It runs
        // before each of the two routes, because the save at the end of a route marks them as
        // used.
        const auto unused = [&] {
            sql("DELETE FROM tbLabResultNormalValues WHERE RequestNum = '1002'");
            sql("DELETE FROM tbLabResult WHERE RequestNum = '1002'"); // whose sample number the panel would
                                                                      // take
            sql(QString(
                    "UPDATE tbLabInstrumentDLHemaResult SET Status = '0', ResultDate = '2026-03-14 09:00:00', "
                    "SampleNum = '%1', Instrumentid = '%2', "
                    "reserve10 = iif(ExamName = 'HGB', '%3', reserve10)")
                    .arg(sample, instrument, code));
        };

        unused();
        openRequest("1002", [&] {
            press("F5");
            // The panel shows the sample number as stored, trailing blanks included, although it
            // is matched without regard to them.
            EXPECT_EQ(textIn("mshSamples[1,0]"), sample);
            answers = {QMessageBox::Yes};
            press("Return Return"); // select the sample, use its results
            EXPECT_EQ(takeMessages(),
                      QStringList{"68|Quenmore|Are you sure you want to use this sample number?"});
            EXPECT_EQ(results(), all);
            press("Alt+S");
        });
        // A single entry means that the readings in the odd spelling were marked along with the
        // rest.
        EXPECT_EQ(analyserStatus(), QStringList{"1|1002"});
        EXPECT_THAT(saved("1002"), HasText("114/11.4 0.35/35"));

        unused();
        hostNamesSample("S-100");
        openRequest("1002", [&] {
            EXPECT_EQ(results(), all);
            press("Alt+S");
        });
        EXPECT_EQ(analyserStatus(), QStringList{"1|1002"});
    }
}

TEST_F(NormalValues, ClerkCannotVerifyAndAnEmptyPanelTakesNoEntry)
{
    state().context.blnClerk = true;
    // Without exam items the grid has no row for an entry, so typing must leave its cells empty.
    sql("DELETE FROM tbCoLabExamItem WHERE ExamCode = 'LIPID'");
    openRequest("1001", [&] {
        EXPECT_FALSE(control("cmdVerify").isEnabled() || control("cmdPrint").isEnabled());
        EXPECT_TRUE(control("cmdPrintTabular").isEnabled());
        type("5\n");
        EXPECT_EQ(textIn("grdEntry[1,3]"), "");
        press("Alt+S");
        EXPECT_EQ(takeMessages(), QStringList{"48|Quenmore|There is no result to save."});
    });
    // The save stops before it opens a transaction, so nothing has reached the tables.
    EXPECT_FALSE(spy->sent.contains("BEGIN"));
}

} // namespace
} // namespace quenmore
