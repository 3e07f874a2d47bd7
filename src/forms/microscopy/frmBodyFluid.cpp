#include "forms/microscopy/frmBodyFluid.h"

#include "forms/common/captioned_line.h"

namespace quenmore {

frmBodyFluid::frmBodyFluid()
    : MicroscopyForm({.name = "frmBodyFluid", .report = "LabPrint_BodyFluid.RPT", .size = {13200, 6360}},
                     FinishedTime::FromSavedHeader)
{
    listFindings("Lab_Load_UrinalysisValues", {{"Color", "0"},
                                               {"Transparency", "1"},
                                               {"Volume", "2"},
                                               {"pH", "3"},
                                               {"Specific Gravity", "4"},
                                               {"Clot Formation (for CSF)", "5"},
                                               {"Fibrin clot formation", "6"},
                                               {"Mucin clot test", "7"},
                                               {"Viscosity", "8"},
                                               {"WBC Count", "9"},
                                               {"Differential Count", "10"},
                                               {"RBC Count", "11"},
                                               {"Method", "12"},
                                               {"Glucose", "13"},
                                               {"T. Protein", "14"},
                                               {"LDH", "14"},
                                               {"Cytology", "14"},
                                               {"Cell Block", "14"},
                                               {"Gram's Stain", "14"},
                                               {"AFB", "14"},
                                               {"KOH Staining", "14"},
                                               {"Culture/Sensitivity", "14"}});
    culture = findings.last();
    txtDC = multiLineBox("txtDC", "Differential Count");
    txtRBC = textBoxes("txtRBC", {"Not Crenated", "Crenated"});
    remarks = multiLineBox("txtRemarks", "IV. REMARKS");

    QFormLayout* morphology = labelledList({});
    for (QLineEdit* box : txtRBC)
        morphology->addRow(labelFor(box), row(box, label("%")));
    auto* qualitative =
        frame({}, "I. QUALITATIVE",
              row(growing(column(labelled(range(0, 5)), stretch,
                                 frame({}, "For Synovial Fluid", labelled(range(6, 8))))),
                  growing(column(growing(frame({}, "Cell Count", column(labelled(range(9, 10)), txtDC))),
                                 labelled(findings[11]), frame({}, "RBC Morphology", morphology)))));
    auto* quantitative =
        frame({}, "II. QUANTITATIVE",
              column(labelled(range(12, 15)), frame({}, "Histopathology", labelled(range(16, 17)))));
    auto* bacteriological = frame({}, "III. BACTERIOLOGICAL EXAMINATIONS", labelled(range(18, 21)));
    auto* sstbMain =
        pages("sstbMain", {{"Screen &1", qualitative},
                           {"Screen &2", column(row(growing(quantitative), growing(bacteriological)),
                                                growing(frame({}, "IV. REMARKS", remarks)))}});
    setBody(column(headerFrame({{txtMethod}, {reported}}), growing(sstbMain)));
    nameLabels("lblName");

    setFocusOrder(txtMethod, range(0, 10), txtDC, findings[11], txtRBC, range(12, 21), remarks, cmdVerify,
                  cmdPrint, cmdExam, cmdSave, sstbMain, dtReportDate, dtReportTime);
}

void frmBodyFluid::showSaved(const Row& saved)
{
    showByPosition(saved, 1, range(0, 20));
    // These three are not the columns at positions 12, 14 and 15.
    setText(txtDC, saved["result12"].text());
    setText(txtRBC[0], saved["result14"].text());
    setText(txtRBC[1], saved["result15"].text());

    const RemarksAndFinding split = splitCaptionedLine(saved["Result20"].text(), captionOf(culture));
    setText(remarks, split.remarks);
    setText(culture, split.finding);
}

Statement frmBodyFluid::examStatement(SaveMode mode) const
{
    return examProcedure("Laboratory..Lab_Save_BodyFluids", mode)
        .add(range(0, 20), txtDC, txtRBC,
             withCaptionedLine(textOf(remarks), captionOf(culture), textOf(culture)), txtMethod, finished);
}

} // namespace quenmore
