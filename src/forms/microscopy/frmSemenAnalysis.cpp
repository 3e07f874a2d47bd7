#include "forms/microscopy/frmSemenAnalysis.h"

namespace quenmore {
namespace {

QBoxLayout* percentage(QWidget* box, const QString& unit)
{
    box->setFixedWidth(60);
    return row(box, label(unit), stretch);
}

QGroupBox* gradingLegend()
{
    return frame("Frame2", "GRADING",
                 column(label("Grade I -   non progressive movement"),
                        label("Grade II -  sluggish forward movement"),
                        label("Grade III -  fast forward movement with tail easily visualized"),
                        label("Grade IV - fast forward movement with tail difficult to visualize")));
}

} // namespace

frmSemenAnalysis::frmSemenAnalysis()
    : MicroscopyForm({.name = "frmSemenAnalysis",
                      .report = "LabPrint_SemenAnalysis.RPT",
                      .size = {11820, 6360},
                      .keyPreview = true})
{
    typeFindings({"Color", "Volume", "pH", "Viscosity", "Liquefaction Time", "Upon Liquefaction",
                  "Upon Liquefaction", "Grade", "Normal Forms", "Abnormal Forms", "C. Sperm Count"});
    txtAbnormal = multiLineBox("txtAbnormal", "Abnormal Forms");
    remarks = multiLineBox("rtfComments", "Remarks");

    QFormLayout* motility = labelledList({});
    motility->addRow(label("A. MOTILITY"));
    motility->addRow(labelFor(findings[5]), percentage(findings[5], "% motile"));
    motility->addRow(QString(), percentage(findings[6], "% non-motile"));
    motility->addRow(labelFor(findings[7]), findings[7]);
    motility->addRow(QString(), label("refer to bottom part for reference", "Label1"));

    QFormLayout* morphology = labelledList({});
    morphology->addRow(label("B. MORPHOLOGY"));
    morphology->addRow(labelFor(findings[8]), percentage(findings[8], "% "));
    morphology->addRow(labelFor(findings[9]), percentage(findings[9], "% "));
    morphology->addRow(txtAbnormal);
    morphology->addRow(labelFor(findings[10]), findings[10]);
    morphology->addRow(label("Reference Value: > 20 million/ml (based on WHO criteria)"));

    auto* left =
        column(labelled(txtMethod), frame("fraSub(0)", "I. GROSS EXAMINATION", labelled(range(0, 4))),
               growing(frame("fraSub(2)", "II. MICROSCOPIC EXAMINATION", motility)));
    auto* right = column(growing(frame("fraSub(3)", "...Continuation of II", morphology)), gradingLegend());
    auto* sstbMain = pages("sstbMain", {{"Screen &1", panel("fraMain", row(growing(left), growing(right)))},
                                        {"Others &2", panel("Frame5", column(remarks))}});
    setBody(column(headerFrame({{submitted, finished}, {reported}}, "Frame1"), growing(sstbMain)));

    setFocusOrder(dtSubmitted, dtSubmittedTime, dtFinishedDate, txtMethod, dtFinishedTime, findings, remarks,
                  sstbMain, cmdVerify, cmdPrint, cmdExam, cmdSave, dtReportDate, dtReportTime, txtAbnormal);
    moveOnWithEnter(submitted, finished);
    requireTimes();
    connect(sstbMain, &QTabWidget::currentChanged, remarks, [box = remarks] {
        if (box->isVisible())
            box->setFocus();
    });
}

void frmSemenAnalysis::showSaved(const Row& saved)
{
    MicroscopyForm::showSaved(saved);
    setText(txtAbnormal, saved["result12"].text());
}

Statement frmSemenAnalysis::examStatement(SaveMode mode) const
{
    return examProcedure("Laboratory..Lab_Save_SemenAnalysis", mode)
        .add(findings, txtAbnormal, remarks, txtMethod, finished);
}

} // namespace quenmore
