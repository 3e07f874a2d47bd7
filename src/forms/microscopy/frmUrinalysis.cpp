#include "forms/microscopy/frmUrinalysis.h"

#include "shared/loaders.h"
#include "shared/patient_queue.h"

namespace quenmore {

frmUrinalysis::frmUrinalysis()
    : MicroscopyForm({.name = "frmUrinalysis",
                      .report = "LabPrint_Urinalysis.RPT",
                      .size = {11745, 5505},
                      .keyPreview = true})
{
    listFindings("Lab_Load_UrinalysisValues", {{"Color", "0"},
                                               {"Transparency", "1"},
                                               {"Reaction", "2"},
                                               {"Spec. Gravity", "3"},
                                               {"Sugar", "4"},
                                               {"Albumin", "4"},
                                               {"WBC", "6"},
                                               {"RBC", "6"},
                                               {"Epithelial Cells", "6"},
                                               {"Mucus Threads", "5"},
                                               {"Bacteria", "5"},
                                               {"Amorphous Urates", "5"},
                                               {"Amorphous Phosphates", "5"},
                                               {"Yeast Cells", "5"}});
    rtfResult = makeArray("rtfResult", {"Others", "Cystals", "Casts"}, &Window::multiLineBox);
    remarks = multiLineBox("rtfComments", "REMARKS");

    auto* physical = frame("fraSub(0)", "PHYSICAL EXAMINATION", labelled(range(0, 3)));
    auto* chemical =
        frame("fraSub(5)", "CHEMICAL EXAMINATION",
              column(labelled(range(4, 5), rtfResult[0]), label("(Press <Enter> key to proceed next line)")));
    auto* microscopic = frame("fraSub(1)", "MICROSCOPIC EXAMINATION", labelled(range(6, 13)));
    auto* sstbMain = pages(
        "sstbMain",
        {{"Screen &1",
          panel("fraMain", row(growing(column(physical, growing(chemical))), growing(microscopic)))},
         {"Screen &2", column(growing(frame({}, "MICROSCOPIC EXAMINATION", labelled(rtfResult.sliced(1))), 3),
                              growing(frame({}, "REMARKS", remarks), 2))}});
    setBody(column(headerFrame({{txtAccNum, submitted, lra}, {finished, txtMethod, reported}}),
                   growing(sstbMain)));
    nameLabels("lblResult");

    setFocusOrder(txtAccNum, dtSubmitted, dtSubmittedTime, dtLRADate, dtLRATime, dtFinishedDate,
                  dtFinishedTime, txtMethod, range(0, 5), rtfResult[0], range(6, 13), rtfResult.sliced(1),
                  remarks, cmdVerify, cmdPrint, cmdSave, cmdExam, sstbMain, dtReportDate, dtReportTime);
    moveOnWithEnter(txtAccNum, submitted, dtLRATime, finished);
    requireSampleNumber(dtSubmittedTime);
    requireTimes();
}

void frmUrinalysis::showSaved(const Row& saved)
{
    MicroscopyForm::showSaved(saved);
    showByPosition(saved, 15, widgets(rtfResult));
    if (Get_SavedResultInfo())
        setText(txtMethod, state().header.strResultMethod);
}

Statement frmUrinalysis::examStatement(SaveMode mode) const
{
    return examProcedure("Laboratory..Lab_Save_Urinalysis", mode)
        .add(findings, rtfResult, remarks, txtMethod, finished);
}

std::optional<QString> frmUrinalysis::resultSummary() const
{
    return urinalysisSummary(enteredFindings(), textOf(rtfResult[0]), textOf(rtfResult[1]),
                             textOf(rtfResult[2]), textOf(remarks));
}

void frmUrinalysis::afterCommit()
{
    Save_PatientQueue(request().strRefNum);
}

} // namespace quenmore
