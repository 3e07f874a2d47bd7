/*
 * Prints the exam's report in one of two formats, and lets the user pick the format when the
 * laboratory table holds more than one request of this exam for the patient. Print_Result either
 * prints at once or shows the chooser and returns. In the second case the buttons finish the job
 * through printChosen, which also decides whether the window closes.
 */
#include "forms/grid/frmWithNormalValues.h"
#include "reports/report_procedures.h"

#include <QStyle>

namespace quenmore {

QGroupBox* frmWithNormalValues::makeReportChooser()
{
    cmdTabular =
        button("cmdTabular", "Tabular Format", [this] { printChosen(&frmWithNormalValues::printTabular); });
    cmdRegular =
        button("cmdRegular", "Regular Format", [this] { printChosen(&frmWithNormalValues::printRegular); });
    Image3 = button("Image3", {}, [this] { hideReportChooser(); });
    Image3->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    Image3->setAccessibleName("Close");
    Image3->setFlat(true);

    QGroupBox* chooser = frame(
        "fraTabular", {},
        column(
            row(label(" Printing ...", "Label2"), stretch, Image3),
            row(label(
                    "Patient has history on these examination. Choose what report format to you want to print.",
                    "Label1"),
                stretch, cmdTabular, cmdRegular)));
    chooser->setAutoFillBackground(true);
    chooser->setBackgroundRole(QPalette::ToolTipBase);
    chooser->hide();
    return chooser;
}

void frmWithNormalValues::hideReportChooser()
{
    // The focus moves first, because Qt passes it to some other widget when the one that has it is
    // hidden.
    grid->setFocus();
    fraTabular->hide();
}

void frmWithNormalValues::Print_Result()
{
    const Rows history = cnLab().run(query("select RequestNum from Laboratory..tblabmaster "
                                           "where Hospnum = ? and ItemID = ? and SectionID in ('H', 'A')",
                                           request().strHospNum, request().strExamCode));
    // With no row or one there is nothing to tabulate. With two or more, nothing is printed until
    // a button is pressed.
    if (history.size() < 2)
        return printRegular();
    fraTabular->show();
    cmdTabular->setFocus();
}

void frmWithNormalValues::printChosen(void (frmWithNormalValues::*print)())
{
    guarded([&] { (this->*print)(); });
    hideReportChooser();
    // The window closes only if the rows still equal those of the last save. Entries changed while
    // the chooser was open keep it open.
    if (entries() == savedEntries_)
        accept();
}

void frmWithNormalValues::printRegular()
{
    showReport(options.report, reportParameters(), {"Conversion", "SI"}, {requestNumber()});
}

void frmWithNormalValues::printTabular()
{
    const RequestRecord& patient = request();
    // Values go by position, so the two empty ones must stay to keep the blood type in ninth
    // place.
    Load_Report(templatePath("LabResultPrinting-Tabular.RPT"), "STATION",
                {patient.strHospNum, patient.strPatientName, patient.strSex, patient.strAge,
                 patient.strDoctor, patient.strPathologist, "", "", patient.strBloodType});
    Show_Report(false, options.viewerTitle, false);
}

} // namespace quenmore
