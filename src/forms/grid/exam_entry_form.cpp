/*
 * Lays out the window around the item grids of a derived form and picks the report to print. A
 * derived constructor loads its grids first and then hands them to setItemArea, which fixes the
 * layout and the focus order. During a save the derived form calls showProgress for each entry,
 * and a failed save hides that display again before the base class reports it.
 */
#include "forms/grid/exam_entry_form.h"

#include "platform/text/strings.h"

namespace quenmore {

ExamEntryForm::ExamEntryForm(const QString& name)
    : GridForm({.name = name, .viewerTitle = "Department of Laboratory Medicine", .size = {14400, 7200}})
{
    chkFinal->setText(captionOf(chkFinal));
    lblProgress->setTextFormat(Qt::PlainText);
}

void ExamEntryForm::setItemArea(LayoutItem items, const QWidgetList& grids)
{
    setBody(column(gridHeader(), growing(items), remarksRow(), row(lblProgress, pbarSave)), {chkFinal});
    // All three start hidden. A derived form may show chkFinal later, and showProgress brings up
    // the label and the bar.
    for (QWidget* each : widgets(chkFinal, lblProgress, pbarSave))
        each->hide();
    setFocusOrder(txtAccNum, dtSubmitted, dtSubmittedTime, dtLRADate, dtLRATime, dtFinishedDate,
                  dtFinishedTime, txtMethod, grids, txtRemarks, cmdSave, cmdVerify, cmdPrint, chkFinal,
                  cmdExam);
    moveOnWithEnter(txtAccNum, submitted, lra, finished, txtMethod);
    requireSampleNumber(dtSubmitted);
}

void ExamEntryForm::Fill_Results()
{
    // Without a saved result the method box stays as it is. The grid rows are not filled here but
    // in the derived constructors.
    if (hasSavedResult)
        setText(txtMethod, request().strMethod);
}

void ExamEntryForm::showProgress(const QString& caption, int done, int total)
{
    lblProgress->setText(caption);
    lblProgress->show();
    pbarSave->show();
    pbarSave->setRange(0, total);
    pbarSave->setValue(done);
    lblProgress->repaint(); // no events are handled while the transaction is open
}

void ExamEntryForm::showSaveFailure(const QString& description)
{
    lblProgress->hide();
    pbarSave->hide();
    GridForm::showSaveFailure(description);
}

bool ExamEntryForm::IsFormType2Or3()
{
    return isOneOf(request().strFormType, {"2", "3"});
}

void ExamEntryForm::Print_Result()
{
    const QStringList result{requestNumber(), QString::number(context().intEntryMode)};
    const QStringList addressed = QStringList{hospital().strHospitalAddress} + result;
    // The two special reports are tested first, and a request that matches neither gets the
    // pre-formatted one. That one alone takes reportParameters(), which a derived form can
    // override.
    if (sameCode(request().strSectionID, u"FLW") && request().isPanel())
        return showReport("LabPrint_Zureder.RPT", addressed, {"mm3"}, result);
    if (sameCode(request().strSectionID, u"CEL") && request().strFormType == "2")
        return showReport("LabPrint_Interpretation.RPT", addressed);
    showReport("LabPrint_PreFormattedExams.RPT", reportParameters(),
               {"ShortForm.rpt", "NormalValueFormat.rpt", "ConversionFactor.rpt", "SpecificColumn1.rpt",
                "SpecificColumn2.rpt", "NormalValueRangeFormat.rpt"},
               result);
}

} // namespace quenmore
