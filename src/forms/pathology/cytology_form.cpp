/*
 * Lays out the four pages that the cytology windows share and fixes how their results are saved. A
 * derived window supplies its own fields through setScreens() and its statement through
 * examStatement(); the consent to replace a result, the logbook values and the report parameters
 * are settled here. The non-epithelial finding has a box of its own on the screen, but is joined
 * to another text for saving and split off again for showing.
 */
#include "forms/pathology/cytology_form.h"

#include "forms/common/captioned_line.h"
#include "forms/pathology/papsmear_lists.h"

namespace quenmore {

CytologyForm::CytologyForm(const QString& name, const QString& report)
    : ResultForm({.name = name,
                  .report = report,
                  .viewerTitle = "Department of Laboratory Medicine",
                  .savePrints = true,
                  .sampleNumberName = "txtCytology",
                  .sampleNumberCaption = "Cytology No.",
                  .submittedCaption = "Date Submitted"}),
      vaginal(*this, {papsmear::vaginal})
{}

void CytologyForm::setScreens(const QWidgetList& extraHeader, const Screens& screens)
{
    QGroupBox* header = headerFrame({{txtCytology, submitted, lra}, widgets(extraHeader, reported)});
    sstbPapSmear =
        pages("sstbPapSmear",
              {{"Screen &1", column(header, doctors.sideBySide(), screens.first, stretch)},
               {"Screen &2", column(screens.second, stretch)},
               {"Screen &3",
                column(growing(screens.third), frame({}, captionOf(txtNonEpithelial), txtNonEpithelial))},
               {"&4. Remarks",
                column(frame({}, "VAGINAL SMEAR", column(label("HORMONAL LEVEL"), vaginal.outline())),
                       growing(frame({}, "Remarks", txtRemarks)))}});
    setBody(sstbPapSmear);

    // The order follows the pages from the first to the last, then the commands. The report date
    // and the search buttons come at the end, so that tabbing through the entry does not stop at
    // them.
    setFocusOrder(txtCytology, dtSubmitted, dtSubmittedTime, dtLRADate, dtLRATime, extraHeader,
                  doctors.reader.code, doctors.physician.code, doctors.physician.name, doctors.resident.code,
                  doctors.resident.name, screens.fields, txtNonEpithelial, vaginal.controls(), txtRemarks,
                  cmdPrint, cmdVerify, cmdSave, cmdExam, sstbPapSmear, dtReportDate, dtReportTime,
                  doctors.reader.search, doctors.physician.search, doctors.resident.search);
    moveOnWithEnter(txtCytology, submitted, lra);
}

QString CytologyForm::withNonEpithelial(const QPlainTextEdit* box) const
{
    // The caption of the box is also the mark by which showWithNonEpithelial() finds the line
    // again, so both must use the same one.
    return withCaptionedLine(textOf(box), captionOf(txtNonEpithelial), txtNonEpithelial->text());
}

void CytologyForm::showWithNonEpithelial(QPlainTextEdit* box, const QString& saved)
{
    const auto [remarks, finding] = splitCaptionedLine(saved, captionOf(txtNonEpithelial));
    // Both boxes are set from the one saved text, so neither keeps something from a result that
    // was shown before.
    setText(box, remarks);
    setText(txtNonEpithelial, finding);
}

bool CytologyForm::confirmSave()
{
    // The tests run from left to right: the logbook is asked only if the window does not show the
    // saved result, and the user only if there is an entry. The default answer is No, so a hasty
    // Enter replaces nothing.
    return showsSavedResult || !hasLogbookEntry(requestNumber()) ||
           showMessage("This request already has a saved result. Replace it?", MessageStyle::YesNoDefaultNo);
}

Values CytologyForm::logbookValues() const
{
    Values values = ResultForm::logbookValues();
    // The value goes last, behind those of ResultForm, and holds the reader's place.
    values.push_back(sqlNull); // no reader
    return values;
}

void CytologyForm::writeResult(ResultSave& save)
{
    // The mode is known only inside the callback, so the derived window builds its statement there
    // and not beforehand.
    save.forRequest(requestNumber(), [&](SaveMode mode) { save.run(examStatement(mode)); });
}

QStringList CytologyForm::reportParameters() const
{
    return signedReportParameters();
}

} // namespace quenmore
