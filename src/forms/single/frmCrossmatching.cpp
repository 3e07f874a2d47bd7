/*
 * Builds the crossmatching form, shows a saved row in it and makes the statement that saves it.
 * The seven boxes of txtResult are split between two frames but kept in one list, in the order of
 * the saved columns. A request for blood typing alone gets the same form with both of those frames
 * hidden.
 */
#include "forms/single/frmCrossmatching.h"

namespace quenmore {

frmCrossmatching::frmCrossmatching()
    : ExamForm({.name = "frmCrossmatching",
                .report = "LabPrint_Crossmatch.RPT",
                .viewerTitle = "Crossmatching Result",
                .size = {13800, 5400}},
               FinishedTime::FromSavedHeader)
{
    txtBloodType = textBox("txtBloodType", "BLOOD TYPING (Patient's Blood Type)");
    // The limit also holds for text set by the program, so a longer blood type from the request is
    // cut to 20 characters.
    txtBloodType->setMaxLength(20);
    setText(txtBloodType, request().strBloodType);
    txtResult =
        textBoxes("txtResult", {"Crossmatching Result", "Auto-control", "ANTIBODY SCREENING",
                                "Donor's Serial No.", "Amount of Blood/Group", "Rh", "Type of Component"});
    rtfOthers = multiLineBox("rtfOthers", "Others");
    rtfRemarks = multiLineBox("rtfRemarks", "Remarks");

    QGroupBox* typing = frame("fraSub(0)", captionOf(txtBloodType), txtBloodType);
    QGroupBox* results =
        frame("fraCrossmatch(0)", {},
              column(labelled(txtResult.first(2)), frame("fraSub(1)", captionOf(txtResult[2]), txtResult[2]),
                     labelFor(rtfRemarks), growing(rtfRemarks)));
    // The last four boxes, places 3 to 6, describe the donor's blood; places 0 to 2 went into the
    // results frame.
    QGroupBox* donor = frame("fraCrossmatch(1)", "CROSSMATCHING",
                             column(labelled(txtResult.last(4)), labelFor(rtfOthers), growing(rtfOthers)));
    QBoxLayout* patient = column(typing, growing(results));
    setBody(column(headerFrame({{txtMethod}, {reported}}, "fraMain"),
                   growing(row(growing(patient), growing(donor)))));
    // The hidden boxes still exist, so showSaved and examStatement work unchanged. With the
    // growing results frame gone, the stretch takes up the free height and keeps the typing frame
    // at the top.
    if (request().strFormType == "X" && request().strValueType == "2") {
        results->hide();
        donor->hide();
        patient->addStretch();
    }

    setFocusOrder(txtMethod, txtBloodType, txtResult, rtfOthers, rtfRemarks, dtReportDate, dtReportTime,
                  cmdPrint, cmdVerify, cmdExam, cmdSave);
    moveOnWithEnter(txtResult);
}

void frmCrossmatching::showSaved(const Row& saved)
{
    // Columns 1 to 7 fill the list and "result8" carries on from there. The blood type is not read
    // here: it stays as the constructor took it from the request.
    showByPosition(saved, 1, widgets(txtResult));
    setText(rtfOthers, saved["result8"].text());
    setText(rtfRemarks, saved["Result20"].text());
}

Statement frmCrossmatching::examStatement(SaveMode mode) const
{
    return examProcedure("Laboratory..Lab_Save_Crossmatching", mode)
        .add(txtResult, rtfOthers, rtfRemarks, txtMethod, txtBloodType, finished);
}

} // namespace quenmore
