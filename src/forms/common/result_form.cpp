/*
 * Carries a command from its button to a stored, optionally verified and printed result.
 * Process_Entries finishes open cell edits and asks the window whether to go on; Save_Entries then
 * runs the window's writeResult inside one ResultSave. The window's follow-up and the printing
 * come after the commit, so a failure there cannot undo the result. mVerify carries the choice of
 * button into the save. A derived window calls setBody to lay out the controls that the
 * constructor made.
 */
#include "forms/common/result_form.h"

#include "dialogs/header_checks.h"
#include "platform/text/strings.h"
#include "platform/ui/grid.h"
#include "reports/report_procedures.h"
#include "shared/loaders.h"

#include <QScopeGuard>

namespace quenmore {

// Members are initialised in the order of their declaration, and this code depends on it:
// pickers() presets each pair from openedAt, and the frame takes buttons that must already exist.
// The save button reads this->options because the parameter of the same name is gone by the time
// of a click.
ResultForm::ResultForm(const Options& options)
    : EntryWindow(options.name),
      options(options),
      openedAt(Get_ServerDate()),
      txtAccNum(textBox(options.sampleNumberName, options.sampleNumberCaption)),
      txtMethod(textBox(options.methodName, options.methodCaption)),
      reported(pickers("dtReportDate", "dtReportTime", "Date \\ Time Reported")),
      submitted(pickers("dtSubmitted", "dtSubmittedTime", options.submittedCaption)),
      lra(pickers("dtLRADate", "dtLRATime", options.lraCaption)),
      finished(pickers("dtFinishedDate", "dtFinishedTime", "Time Finished")),
      cmdVerify(button("cmdVerify", "&Verify && Save", [this] { Process_Entries(true, false); })),
      cmdPrint(button("cmdPrint", "Verify, Save && &Print ", [this] { Process_Entries(true, true); })),
      cmdSave(button("cmdSave", "&Save", [this] { Process_Entries(false, this->options.savePrints); })),
      cmdExam(button("cmdExam", "E&xit", [this] { reject(); })),
      fraMedTech(frame("fraMedTech", "For Med Tech", column(cmdVerify, cmdPrint)))
{
    setWindowFlag(Qt::FramelessWindowHint);
    resize(pixels(options.size.width()), pixels(options.size.height()));
    if (options.sampleNumberLength > 0)
        txtAccNum->setMaxLength(options.sampleNumberLength);
    if (options.keyPreview)
        typeBackquoteForApostrophe();

    fraMedTech->setParent(unplaced());
    Set_MedTechFrame();
    cmdVerify->setToolTip("For Med Tech");
    cmdPrint->setToolTip("For Med Tech");
    cmdSave->setToolTip("For Clerk");
    exemptFromChecks(cmdExam);
}

DateTimePickers* ResultForm::pickers(const QString& dateName, const QString& timeName, const QString& caption)
{
    auto* pair = new DateTimePickers(dateName, timeName, caption, unplaced());
    pair->preset(openedAt);
    return pair;
}

void ResultForm::setBody(LayoutItem body, const QWidgetList& extraCommands)
{
    QBoxLayout* others = column(cmdSave);
    for (QWidget* command : extraCommands)
        others->addWidget(command);
    others->addStretch();
    others->addWidget(cmdExam);
    others->setContentsMargins(11, 0, 11, 0); // in line with the buttons inside the frame
    for (QPushButton* command : {cmdVerify, cmdPrint, cmdSave, cmdExam})
        command->setMinimumHeight(34);

    auto* fraAll = make<QWidget>("fraAll");
    fraAll->setLayout(column(fraMedTech, growing(others)));
    fraAll->layout()->setContentsMargins({});
    setLayout(row(growing(body), fraAll));
}

QGroupBox* ResultForm::headerFrame(std::initializer_list<QWidgetList> columns, const QString& name)
{
    QBoxLayout* fields = row();
    fields->setSpacing(20);
    for (const QWidgetList& controls : columns) {
        // Spare width goes to the columns that hold a text box. If there are none, every factor is
        // 0 and the stretch at the end takes it, so the pickers stay at the left.
        const bool hasBox =
            std::ranges::any_of(controls, [](QWidget* each) { return each->inherits("QLineEdit"); });
        fields->addLayout(labelled(controls), hasBox ? 100 : 0);
    }
    fields->addStretch(0);
    QGroupBox* header = frame(name, {}, fields);
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return header;
}

void ResultForm::requireSampleNumber(QWidget* next, const QString& what)
{
    checkOnLeaving(txtAccNum, [this, what](QWidget*) { return checkSampleNumber(what); });
    continueAt(txtAccNum, next);
}

bool ResultForm::checkSampleNumber(const QString& what)
{
    return sampleNumberIsFilled(txtAccNum->text(), what);
}

void ResultForm::requireTimes()
{
    requireChosenTimes(*this, submitted, lra, reported);
}

void ResultForm::Set_MedTechFrame()
{
    // The frame is disabled, not its buttons. Qt keeps the children of a disabled widget disabled,
    // so Enable_Buttons(true) after a failed save does not open them to a clerk. cmdSave lies
    // outside the frame and stays usable.
    fraMedTech->setEnabled(!context().blnClerk);
}

void ResultForm::Enable_Buttons(bool State)
{
    for (QPushButton* command : {cmdPrint, cmdVerify, cmdSave})
        command->setEnabled(State);
}

void ResultForm::Process_Entries(bool bVerify, bool bPrint)
{
    for (QTableView* table : findChildren<QTableView*>()) {
        if (auto* grid = dynamic_cast<Grid*>(table))
            grid->finishEntry(); // an access key does not leave the cell
    }
    if (!hasResultToSave()) {
        // A save of nothing would close the window as if it had saved, and the entries would be gone.
        showMessage("There is no result to save.", MessageStyle::Exclamation);
        return;
    }
    if (!confirmSave())
        return;

    // Read before the buttons are disabled, because disabling the focused one moves the focus
    // away. After a failed save the user is put back where they were.
    QWidget* const focused = focusWidget();
    setCursor(Qt::WaitCursor);
    const auto normalPointer = qScopeGuard([this] { unsetCursor(); });
    Enable_Buttons(false);
    // Save_Entries takes no argument and reads this. Called without a command before it, it saves
    // unverified.
    mVerify = bVerify;

    if (!Save_Entries()) {
        Enable_Buttons(true);
        if (focused)
            focused->setFocus();
        return;
    }
    // The result is committed by now, so a failure here must not keep the report from printing or
    // the window from closing.
    guarded([&] { afterCommit(); });
    if (bPrint)
        guarded([&] { Print_Result(); });
    // Nothing above enables the buttons again after a successful save. A window that stays open
    // has to do so itself before it can save once more.
    if (!staysOpenAfterSave())
        accept();
}

bool ResultForm::Save_Entries()
{
    try {
        // Built inside the try block, so that a failure to start the transaction or to gather the
        // logbook values is reported like any other.
        ResultSave save(mVerify, logbookValues());
        writeResult(save);
        save.commit();
        return true;
    } catch (const std::exception& error) {
        // The transaction has rolled back by now, so no lock is held while the message waits.
        showSaveFailure(error.what());
        return false;
    }
}

Values ResultForm::logbookValues() const
{
    // The logbook procedure takes these by position after the request number, so an override must
    // keep to the order the procedure expects.
    return {strLogbookRef, context().strEmployeeCode, defaultDateText(submitted->value()),
            defaultDateText(lra->value()), txtAccNum->text()};
}

void ResultForm::showSaveFailure(const QString& description)
{
    showMessage("Data was not saved! Error: [" + description + "]", MessageStyle::Critical,
                "Save_Entries of Result Entry Class");
}

void ResultForm::Print_Result()
{
    showReport(options.report, reportParameters());
}

QStringList ResultForm::reportParameters() const
{
    return {hospital().strHospitalAddress, requestNumber()};
}

QStringList ResultForm::signedReportParameters()
{
    return {hospital().strHospitalTitle, hospital().strHospitalAddress, context().strEmployeeName,
            request().strPathologist, requestNumber()};
}

void ResultForm::showReport(const QString& report, const QStringList& parameters,
                            const QStringList& subreports, const QStringList& subreportParameters)
{
    Load_Report(templatePath(report), laboratoryCatalog, parameters);
    for (const QString& subreport : subreports)
        Load_SubReport(subreport, laboratoryCatalog, subreportParameters);
    Show_Report(false, options.viewerTitle, false);
}

} // namespace quenmore
