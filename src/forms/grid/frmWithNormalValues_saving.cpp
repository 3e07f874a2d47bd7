/*
 * Checks the grid's results, sends them row by row to the save procedure, and records what was
 * stored. confirmSave has to come before writeResult, because it settles the conversions and
 * formulas that the statements then read from the cells. Save_Entries is a separate path that
 * settles, writes and commits by itself, without the question about abnormal results and without
 * summaries.
 */
#include "forms/grid/abnormal_results.h"
#include "forms/grid/frmWithNormalValues.h"
#include "platform/text/strings.h"
#include "shared/patient_queue.h"

namespace quenmore {

bool frmWithNormalValues::confirmSave()
{
    // Settling throws if a conversion or formula fails, so the check below sees only results that
    // are up to date.
    grid->settle();
    return Check_AbnormalResults();
}

bool frmWithNormalValues::Check_AbnormalResults()
{
    QStringList findings;
    for (const int row : grid->itemRows()) {
        findings << abnormalFindings(grid->cell(row, item::ExamName), grid->cell(row, item::sResult),
                                     grid->cell(row, item::sNValue));
    }
    // The default answer is No, so a hasty Enter does not save abnormal results.
    return findings.isEmpty() ||
           showMessage("Abnormal results detected on the following test(s): " + crlf + crlf +
                           findings.join(crlf) + crlf + crlf + "Continue saving? ",
                       MessageStyle::YesNoDefaultNo);
}

void frmWithNormalValues::writeResult(ResultSave& save)
{
    // A panel's rows share one summary under the window's request number, so it is removed once,
    // before the loop. Removing it inside would wipe the lines already added for earlier rows.
    const bool isPanel = request().isPanel();
    if (isPanel)
        save.removeSummary(requestNumber());
    const Values ending = rowEnding();
    for (const int row : grid->itemRows()) {
        const QString key = grid->cell(row, item::RequestNum);
        if (!isPanel)
            save.removeSummary(key);
        // A saved result that has been emptied must be sent, or the wrong value would stay.
        const bool wasSaved = savedResults_.contains({key, codeKey(grid->cell(row, item::ExamCode))});
        // A panel sends its blank rows too. Otherwise a blank row is sent only if it came with a
        // saved result.
        if (isPanel || wasSaved || !isBlank(grid->cell(row, item::sResult))) {
            save.run(rowStatement(row, ending));
            save.addSummary(key, rowSummary(row));
        }
    }
}

Values frmWithNormalValues::rowEnding() const
{
    return {textOf(txtAccNum),
            textOf(txtRemarks),
            submittedText(),
            lraText(),
            strLogbookRef,
            context().strEmployeeCode,
            QString(context().blnVerifyMode || mVerify ? "Y" : "N"),
            textOf(txtMethod),
            finishedText()};
}

Statement frmWithNormalValues::rowStatement(int row, const Values& ending) const
{
    Statement statement = procedure("Lab_FormMaker_SaveResultWithNormalValues",
                                    grid->cell(row, item::RequestNum), grid->cell(row, item::ExamCode));
    // The cells go in grid order, so the order of the columns from sResult to FormType is also the
    // order of the procedure's parameters. Moving or inserting a column there changes the
    // statement.
    for (int column = item::sResult; column <= item::FormType; ++column)
        statement.add(grid->cell(row, column));
    return statement.add(QString::number(row), ending);
}

QString frmWithNormalValues::rowSummary(int row) const
{
    const auto finding = [&](int result, int normalValue, int unit) -> QString {
        return grid->cell(row, result) + " (" + grid->cell(row, normalValue) + ' ' + grid->cell(row, unit) +
               ')';
    };
    // For example, a panel row GLUCOSE with 5.5, 3.9-6.1 and mmol/L gives "GLUCOSE=5.5 (3.9-6.1
    // mmol/L)". A conventional result is appended in the same form.
    QString summary = finding(item::sResult, item::sNValue, item::sUnit);
    if (request().isPanel())
        summary.prepend(grid->cell(row, item::ExamName) + '=');
    if (!isBlank(grid->cell(row, item::CResult)))
        summary += finding(item::CResult, item::CNValue, item::CUnit);
    return summary;
}

void frmWithNormalValues::showSaveFailure(const QString& description)
{
    showMessage("ERROR: " + description, MessageStyle::Plain);
}

void frmWithNormalValues::afterCommit()
{
    // printChosen compares against this copy to tell whether anything was changed after the save.
    savedEntries_ = entries();
    guarded([] { Save_PatientQueue(request().strRefNum); }); // the analyser's rows are used all the same
    pctLIS->Mark_InstrumentResultsUsed();
}

bool frmWithNormalValues::Save_Entries()
{
    try {
        grid->settle();
        ResultSave save(mVerify, logbookValues());
        const Values ending = rowEnding();
        for (const int row : grid->itemRows())
            save.forRequest(grid->cell(row, item::RequestNum),
                            [&](SaveMode) { save.run(rowStatement(row, ending)); });
        save.commit();
    } catch (const std::exception& error) {
        // Names the base class to bypass this window's own override of the message.
        GridForm::showSaveFailure(error.what());
        return false;
    }
    guarded([] { Save_PatientQueue(request().strRefNum); });
    return true;
}

} // namespace quenmore
