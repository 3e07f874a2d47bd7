/*
 * Builds the APTT form, shows a saved row in it and makes the statement that saves it. All three
 * work through the list txtResult, whose order is that of the saved columns and of the statement's
 * arguments. The order on screen and the focus order are set apart from it.
 */
#include "forms/single/frmAPTT.h"

namespace quenmore {

frmAPTT::frmAPTT()
    : ExamForm({.name = "frmAPTT",
                .report = "LabPrint_APTT.RPT",
                .viewerTitle = "APTT Result",
                .size = {11595, 5670},
                .methodName = "txtResult(0)"},
               FinishedTime::FromSavedHeader)
{
    // The method box takes place 0, and the growing size of the list numbers the rest: "Patient
    // Value" becomes element 1 and "Normal Value" element 8.
    txtResult = {txtMethod};
    for (const char* caption :
         {"Patient Value", "Normal Patient Value", "Control Value", "Normal Control Value",
          "Abnormal Control Value", "Abnormal Control Value range", "INR", "Normal Value"})
        txtResult << textBox(elementName("txtResult", int(txtResult.size())), caption);
    rtfComments = multiLineBox("rtfComments", "COMMENTS");

    QLineEdit* normalValue = txtResult[8];
    normalValue->setText("31.88-43.68 secs.");
    const bool withInr = request().strFormType == "H" && request().strValueType == "B";

    auto* results = new QGridLayout;
    results->setVerticalSpacing(4);
    // Place 7 is the INR, laid out only when asked for but passed to the save either way. The loop
    // never reaches place 8, which gets its own cells in the third column.
    for (int index = 0; index < (withInr ? 8 : 7); ++index) {
        results->addWidget(labelFor(txtResult[index]), index, 0);
        results->addWidget(txtResult[index], index, 1, 1, index == 0 ? 2 : 1);
    }
    results->addWidget(labelFor(normalValue), 1, 2, Qt::AlignBottom);
    results->addWidget(normalValue, 2, 2);
    setBody(column(headerFrame({{lra}, {reported}}), frame("fraSub(0)", {}, results),
                   growing(frame("Frame5", "COMMENTS", rtfComments))));

    setFocusOrder(dtLRADate, dtLRATime, txtResult.first(3), normalValue, txtResult.sliced(3, 5), rtfComments,
                  cmdSave, cmdPrint, cmdVerify, cmdExam, dtReportDate, dtReportTime);
    moveOnWithEnter(lra, txtResult);
}

void frmAPTT::showSaved(const Row& saved)
{
    // Place 1 of the list goes with column 2, and so on up to place 8 with column 9.
    showByPosition(saved, 2, widgets(txtResult.sliced(1))); // the method is the request's, not column 1
    setText(rtfComments, saved["Result20"].text());
}

Statement frmAPTT::examStatement(SaveMode mode) const
{
    return examProcedure("Laboratory..Lab_Save_APTT", mode).add(txtResult, rtfComments, txtMethod, finished);
}

} // namespace quenmore
