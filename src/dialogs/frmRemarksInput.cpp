/*
 * Lets the user edit the saved-result header in the shared state, which is overwritten only on
 * Finish. The constructor builds the controls, sets up their keys and checks, and loads the values
 * last. Back leaves the header as it was. Each of the two buttons records its choice in the state
 * before it closes the window, so the caller can read it afterwards.
 */
#include "dialogs/frmRemarksInput.h"

#include "dialogs/header_checks.h"
#include "shared/loaders.h"
#include "shared/state.h"

namespace quenmore {

frmRemarksInput::frmRemarksInput()
    : Window("frmRemarksInput"),
      reported(new DateTimePickers("dtReportDate", "dtReportTime", "Date :", this)),
      submitted(new DateTimePickers("dtSubmitted", "dtSubmittedTime", "Sample Submitted", this)),
      finished(new DateTimePickers("dtFinishedDate", "dtFinishedTime", "Time Finished", this)),
      lra(new DateTimePickers("dtLRADate", "dtLRATime", "LRA Logbook Time", this))
{
    QPushButton* cmdMedTech = button("cmdMedTech", "...", [this] { searchMedTech(); });
    QPushButton* cmdFinish = button("cmdFinish(0)", "&Finish", [this] { finish(); });
    QPushButton* cmdBack = button("cmdFinish(1)", "&Back", [this] { back(); });
    QLabel* lblRequestTitle = heading("Additional Remarks", "lblRequestTitle");
    cmdMedTech->setFixedWidth(32);
    txtMedTech->setMinimumWidth(200);

    setWindowTitle("Remarks");
    setLayout(column(lblRequestTitle, row(labelled(reported), labelled(txtMedTech), cmdMedTech),
                     frame("Frame2", {}, labelled(txtAccNum, submitted, finished, lra, txtMethod)),
                     frame("Frame1", {}, txtRemarks), row(stretch, cmdFinish, cmdBack)));
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    setFocusOrder(txtAccNum, submitted->date, submitted->time, finished->date, finished->time, lra->date,
                  lra->time, txtMethod, txtRemarks, cmdFinish, cmdBack, reported->date, reported->time,
                  txtMedTech, cmdMedTech);
    // `txtMedTech` is not in this list because Enter starts the name search there.
    moveOnWithEnter(txtAccNum, submitted, finished, lra, txtMethod);
    onKey(txtMedTech, Qt::Key_Return, [this] { searchMedTech(); });
    typeBackquoteForApostrophe();
    checkOnLeaving(txtAccNum, [this](QWidget*) { return sampleNumberIsFilled(txtAccNum->text()); });
    requireChosenTimes(*this, submitted, lra, reported);
    exemptFromChecks(cmdBack);
    load();
}

void frmRemarksInput::load()
{
    // Read once, so that all four pickers start from the same moment.
    const DateTime now = Get_ServerDate();
    for (DateTimePickers* pickers : {reported, submitted, finished, lra})
        pickers->preset(now);
    // Without a saved result to correct or verify, the server's time stands and the text boxes are
    // left alone.
    if (!context().blnEditMode && !context().blnVerifyMode)
        return;

    const SavedResultHeader& header = state().header;
    reported->showSaved(header.dtResultDate);
    submitted->showSaved(header.dtSampleSubmitted);
    finished->showSaved(header.dtResultFinished);
    lra->showSaved(header.dtLRATime);
    setText(txtRemarks, header.strRemarks);
    // The name comes from the working context, not the header, and `finish` does not store it
    // there.
    setText(txtMedTech, context().strEmployeeName);
    setText(txtAccNum, header.strAccessionNum);
    setText(txtMethod, header.strResultMethod);
}

// Replaces the typed text with the first match. Last name Cruz, first name Ana and middle name
// Reyes give "Cruz,Ana Reyes". If nothing matches, the typed text stays.
void frmRemarksInput::searchMedTech()
{
    if (txtMedTech->text().isEmpty())
        return;
    if (const auto row = cnLab().firstRow(procedure("sp_listsearchmedtech", 0, txtMedTech->text()))) {
        setText(txtMedTech, (*row)["LastName"].text() + ',' + (*row)["FirstName"].text() + ' ' +
                                (*row)["middlename"].text());
    }
}

void frmRemarksInput::finish()
{
    state().blnRemarksCancelled = false;
    // Assigns the whole header, so a member not named here goes back to its default. A new field
    // must be added both here and in `load`, in the order in which the struct declares it.
    state().header = {.dtLRATime = lra->value(),
                      .dtSampleSubmitted = submitted->value(),
                      .dtResultDate = reported->value(),
                      .dtResultFinished = finished->value(),
                      .strRemarks = textOf(txtRemarks),
                      .strAccessionNum = txtAccNum->text(),
                      .strResultMethod = txtMethod->text()};
    accept();
}

void frmRemarksInput::back()
{
    state().blnRemarksCancelled = true;
    reject();
}

} // namespace quenmore
