/*
 * Builds the HIV form, shows a saved row in it and makes the statement that saves it. The table
 * particularFields drives all three: its order gives the order of the boxes, the numbers of the
 * columns they are read from and the order of the saved arguments. The two dates come before the
 * particulars in both the row and the statement.
 */
#include "forms/single/frmHIV.h"

namespace quenmore {
namespace {

/// Saved as "result3" onwards.
constexpr struct {
    const char* name;
    const char* caption;
} particularFields[] = {
    {"txtAddress", " Address"}, {"txtProcedure", " Procedure"}, {"txtKit", " Kit Batch No."},
    {"txtBrand", " Brand"},     {"txtPT", " Pt's Abs."},        {"txtCOV", " C.O.V."},
    {"txtProf", " Prof. ID"},
};

} // namespace

frmHIV::frmHIV()
    : ExamForm({.name = "frmHIV",
                .report = "LabPrint_HIV.RPT",
                .viewerTitle = "HIV Result",
                .size = {11460, 5565},
                .savePrints = true,
                .methodName = "TxtMethod"},
               FinishedTime::FromSavedHeader)
{
    // Boxes are added in table order, so first() below is the address and last() is the Prof. ID.
    // A new entry at either end would change what those two names point to.
    for (const auto& [name, caption] : particularFields)
        particulars << textBox(name, caption);
    QWidget* txtAddress = particulars.first();
    QWidget* txtProf = particulars.last();
    setText(txtAddress, request().strAddress);
    dtCollection = makeArray<DatePicker>("dtCollection", {" Date Extracted", " Date Examined"});
    // Both dates start as the day the form was opened, until showSaved sets others.
    for (DatePicker* picker : dtCollection)
        picker->setDate(openedAt.date);
    rtfComments = multiLineBox("rtfComments", "RESULT");

    QBoxLayout* hints =
        row(column(label("F1"), label("F2")), column(label("REACTIVE"), label("NON -  REACTIVE")), stretch);
    // Only the first six particulars go on the left with the dates. The seventh, txtProf, stands
    // under the result and so takes the focus after it.
    setBody(column(
        headerFrame({{txtAccNum, txtMethod, reported}, {submitted, lra, finished}}),
        growing(frame("fraSub(0)", {},
                      row(growing(labelled(particulars.first(6), dtCollection), 3),
                          growing(column(growing(frame("fraResult", "RESULT", column(rtfComments, hints))),
                                         labelled(txtProf)),
                                  2))))));

    setFocusOrder(txtAccNum, txtMethod, particulars.first(6), dtCollection, rtfComments, txtProf, cmdPrint,
                  dtSubmitted, dtSubmittedTime, dtFinishedDate, dtFinishedTime, dtReportDate, dtReportTime,
                  dtLRADate, dtLRATime, cmdVerify, cmdExam, cmdSave);
    moveOnWithEnter(particulars, dtCollection, rtfComments, submitted, lra, dtFinishedDate);
    requireSampleNumber(nullptr); // Tab must lead on to the particulars, which no other key reaches
    onKey(txtAccNum, Qt::Key_Return, [this] {
        if (checkSampleNumber())
            dtSubmittedTime->setFocus(Qt::TabFocusReason); // the submitted date is mostly today's
    });
    typeInUpperCase(rtfComments);
    // Replaces the whole result and leaves the cursor behind it, so that typing goes on after the
    // word. The key handlers capture this function by copy, since the local one is gone when the
    // constructor ends.
    const auto setResult = [this](const QString& result) {
        setText(rtfComments, result);
        rtfComments->moveCursor(QTextCursor::End);
    };
    onKey(rtfComments, Qt::Key_F1, [=] { setResult("REACTIVE"); });
    onKey(rtfComments, Qt::Key_F2, [=] { setResult("NON - REACTIVE"); });
}

void frmHIV::showSaved(const Row& saved)
{
    // Columns 1 and 2 hold the dates. A column that yields none falls back to the day the form was
    // opened.
    for (int position = 1; DatePicker * picker : dtCollection)
        picker->setDate(saved[position++].dateTime().value_or(openedAt).date);
    // The seven particulars are read from "result3" (the address) to "result9" (the Prof. ID).
    for (int number = 3; QWidget * box : particulars)
        setText(box, saved["result" + QString::number(number++)].text());
    setText(rtfComments, saved["Result20"].text());
}

Statement frmHIV::examStatement(SaveMode mode) const
{
    return examProcedure("Laboratory..Lab_Save_HIV", mode)
        .add(dtCollection, particulars, rtfComments, txtMethod, finished);
}

// Adds the address to the base form's parameters, after them. It is the request's address, not the
// text in the box.
QStringList frmHIV::reportParameters() const
{
    return ExamForm::reportParameters() << request().strAddress;
}

} // namespace quenmore
