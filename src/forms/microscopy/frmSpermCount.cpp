#include "forms/microscopy/frmSpermCount.h"

namespace quenmore {

frmSpermCount::frmSpermCount()
    : MicroscopyForm({.name = "frmSpermCount",
                      .report = "LabPrint_SpermCount.RPT",
                      .size = {11595, 5670},
                      .keyPreview = true})
{
    typeFindings({"Color", "Odor", "Viscosity", "Volume", "Motility", "Total Cell Count", "Normal Cells",
                  "Dead Cells", "Double Head", "Pin Head", "Long Tailed", "Amorphous Forms"});
    remarks = multiLineBox("rtfComments", "REMARKS");

    setBody(panel("fraMain", column(headerFrame({{txtMethod}}),
                                    row(frame("fraSub(0)", {}, labelled(range(0, 5))),
                                        frame("fraSub(3)", {}, labelled(range(6, 11)))),
                                    growing(frame({}, "REMARKS", remarks)))));
    nameLabels("lblResult");

    setFocusOrder(txtMethod, findings, remarks, cmdVerify, cmdPrint, cmdExam, cmdSave);
}

Statement frmSpermCount::examStatement(SaveMode mode) const
{
    return examProcedure("Laboratory..Lab_Save_SpermCount", mode).add(findings, remarks, txtMethod, finished);
}

std::optional<QString> frmSpermCount::resultSummary() const
{
    return spermCountSummary(enteredFindings(), textOf(remarks));
}

} // namespace quenmore
