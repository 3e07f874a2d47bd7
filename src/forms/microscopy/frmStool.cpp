#include "forms/microscopy/frmStool.h"

namespace quenmore {

frmStool::frmStool()
    : MicroscopyForm({.name = "frmStool",
                      .report = "LabPrint_StoolExam.RPT",
                      .viewerTitle = "Stool Analysis Result",
                      .size = {11595, 5625}})
{
    listFindings("Lab_Load_FecalysisValues", {{"Color", "0", "Light Brown"},
                                              {"Consistency", "1", "Hard"},
                                              {"Occult Blood", 10, "Normal Stool"},
                                              {"Stool pH", "3", "Normal Stool"}});
    rtfResult = multiLineBox("rtfResult", "RESULT");
    remarks = multiLineBox("rtfComments", "COMMENTS");

    // A blank for a caption keeps the second frame level with the first.
    setBody(column(headerFrame({{txtAccNum, submitted, lra}, {finished, txtMethod, reported}}),
                   row(growing(frame("fraSub(0)", "P&HYSICAL EXAMINATION", labelled(range(0, 1)))),
                       growing(frame("fraSub(1)", " ", labelled(range(2, 3))))),
                   growing(frame({}, "RESULT", rtfResult)), growing(frame({}, "COMMENTS", remarks))));
    nameLabels("lblResult");

    setFocusOrder(txtAccNum, dtSubmitted, dtSubmittedTime, dtLRADate, dtLRATime, dtFinishedDate,
                  dtFinishedTime, txtMethod, findings, rtfResult, remarks, cmdVerify, cmdPrint, cmdSave,
                  cmdExam, dtReportDate, dtReportTime);
    moveOnWithEnter(txtAccNum, submitted, lra, dtFinishedTime);
    requireSampleNumber(dtSubmitted);
}

void frmStool::showSaved(const Row& saved)
{
    MicroscopyForm::showSaved(saved);
    setText(rtfResult, saved[5].text());
}

Statement frmStool::examStatement(SaveMode mode) const
{
    return examProcedure("Laboratory..Lab_Save_StoolExam", mode)
        .add(findings, rtfResult, remarks, txtMethod, finished);
}

std::optional<QString> frmStool::resultSummary() const
{
    return stoolSummary(enteredFindings(), textOf(rtfResult), textOf(remarks));
}

} // namespace quenmore
