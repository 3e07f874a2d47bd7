/*
 * Loads and saves a result that is one database row in and one statement out. Fill_Results fills
 * the shared header fields, then hands the row to the window's showSaved. On a save, writeResult
 * sends examStatement between the logbook and verification steps of ResultSave, followed by the
 * summary if the window keeps one.
 */
#include "forms/common/exam_form.h"

#include "shared/loaders.h"

namespace quenmore {

ExamForm::ExamForm(const Options& options, FinishedTime finishedTime)
    : ResultForm(options), finishedTime_(finishedTime)
{}

void ExamForm::Fill_Results()
{
    const bool fromHeader = finishedTime_ == FinishedTime::FromSavedHeader;
    if (fromHeader)
        Get_SavedResultInfo();
    const Rows rows = cnLab().run(procedure("LABORATORY..Lab_GetResultHcodes", requestNumber()));
    // A request without a saved row keeps the pickers at the time the window opened.
    if (rows.empty())
        return;

    const Row& saved = rows.front();
    setText(txtAccNum, saved["AccessionNum"].text());
    setText(txtMethod, request().strMethod);
    reported->showSaved(saved["ResultDate"].dateTime());
    submitted->showSaved(saved["samplesubmitted"].dateTime());
    lra->showSaved(saved["lratime"].dateTime());
    finished->showSaved(fromHeader ? state().header.dtResultFinished : request().dtDateFinished);
    showSaved(saved);
}

Statement ExamForm::examProcedure(const QString& name, SaveMode mode) const
{
    return procedure(name, mode, requestNumber(), submitted, lra, txtAccNum);
}

void ExamForm::showByPosition(const Row& saved, int first, const QWidgetList& boxes)
{
    for (QWidget* box : boxes)
        setText(box, saved[first++].text());
}

void ExamForm::writeResult(ResultSave& save)
{
    const auto summary = resultSummary();
    // Comes before the new text is added, so that saving again replaces the old summary instead of
    // adding to it.
    if (summary)
        save.removeSummary(requestNumber());
    save.forRequest(requestNumber(), [&](SaveMode mode) {
        save.run(examStatement(mode));
        if (summary)
            save.addSummary(requestNumber(), *summary);
    });
}

} // namespace quenmore
