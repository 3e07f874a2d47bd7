#include "forms/microscopy/frmFecalysis.h"

#include "platform/text/strings.h"

namespace quenmore {
namespace {

/// The second row on the screen, but the last finding in the database.
constexpr int consistency = 10;

/// Only one exam starts with its findings filled in.
QString preset(const char* text)
{
    return sameCode(request().strExamCode, u"106") ? text : "";
}

} // namespace

frmFecalysis::frmFecalysis()
    : MicroscopyForm({.name = "frmFecalysis",
                      .report = "LabPrint_Fecalysis.RPT",
                      .size = {13800, 5850},
                      .keyPreview = true})
{
    listFindings("Lab_Load_FecalysisValues", {{"Color", "0", preset("Brown")},
                                              {"Blood: Gross", "1", preset("Clear")},
                                              {"Urobilin", "2", preset("1.015")},
                                              {"Mucus", "3", preset("6.0")},
                                              {"Occult Blood", "4", preset("Negative *")},
                                              {"Bilirubin", "5", preset("Negative")},
                                              {"a)", "6", preset("Negative")},
                                              {"b)", "7", preset("Negative")},
                                              {"c)", "8", preset("Negative")},
                                              {"Amoeba", "9", preset("Negative")},
                                              {"Consistency", "10"}});
    remarks = multiLineBox("rtfComments", "Remarks");

    const QWidgetList gross = widgets(findings[0], findings[consistency], range(1, 5));
    QFormLayout* microscopic = labelled(range(6, 9));
    microscopic->insertRow(0, label("Ova or Parasites", "lblResult(11)"));
    auto* fraMain = panel("fraMain", column(headerFrame({{txtMethod}, {reported}}, "Frame1"),
                                            row(growing(frame("fraSub(0)", "GROSS", labelled(gross))),
                                                growing(frame("fraSub(5)", "MICROSCOPIC", microscopic))),
                                            growing(frame("fraSub(4)", "Remarks", remarks))));
    auto* sstbMain = pages("sstbMain", {{"Screen &1", fraMain}});
    setBody(sstbMain);
    nameLabels("lblResult");

    setFocusOrder(txtMethod, gross, range(6, 9), remarks, cmdExam, cmdSave, sstbMain, dtReportDate,
                  dtReportTime, cmdPrint, cmdVerify);
}

Statement frmFecalysis::examStatement(SaveMode mode) const
{
    return examProcedure("Laboratory..Lab_Save_Fecalysis", mode)
        .add(range(0, 9), remarks, findings[consistency], txtMethod, finished);
}

std::optional<QString> frmFecalysis::resultSummary() const
{
    return fecalysisSummary(enteredFindings(), textOf(remarks));
}

} // namespace quenmore
