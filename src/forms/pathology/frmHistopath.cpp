/*
 * Builds a three-page report of free text, fills it from the stored row of the request and writes
 * the same boxes back when it is saved. The constructor creates the pages first, because the focus
 * order and the key rules refer to their widgets. Fill_Results reads columns by name, whereas
 * writeResult and reportParameters pass plain sequences whose order carries the meaning. A new
 * field therefore needs a place in the layout, the focus order, the loading table and the save
 * call.
 */
#include "forms/pathology/frmHistopath.h"

#include <QApplication>

namespace quenmore {

frmHistopath::frmHistopath()
    : ResultForm({.name = "frmHistopath",
                  .report = "LabPrint_Histopath.RPT",
                  .viewerTitle = "Surgical Pathology / Cytology Report",
                  .size = {15000, 7200},
                  .keyPreview = true,
                  .savePrints = true,
                  .sampleNumberName = "txtHistopathNum",
                  .sampleNumberCaption = "Histopathology No.",
                  .submittedCaption = "Date Received",
                  .lraCaption = "Date Completed"})
{
    cmdSave->setText("&Save and Print");
    cmdSave->setToolTip({});
    // Takes the caption back from the button, so it has to follow setText.
    identify(cmdSave, "cmdSave", cmdSave->text());
    QLabel* draft = label("Draft Copy"); // what the button above it prints
    draft->setAlignment(Qt::AlignHCenter);
    const bool isRenal = request().strExamName.contains("Renal", Qt::CaseInsensitive);
    QPushButton* cmdSupplement =
        closingButton("cmdSupplement", "&Add Supplemental Report", context().blnEditMode);
    // Needs edit mode and an examination name that contains "Renal" in upper or lower case; the
    // supplement button needs edit mode alone.
    QPushButton* cmdLupus =
        closingButton("cmdLupus", "&With Lupus Nephritis", context().blnEditMode && isRenal);

    const auto framed = [](QWidget* box, int share) {
        return growing(frame({}, captionOf(box), box), share);
    };
    QTabWidget* TabMain =
        pages("TabMain",
              {{"Specimen and History",
                column(headerFrame({{txtHistopathNum, submitted, lra}, {txtRequestDate, reported}}),
                       doctors.sideBySide(), framed(rtfSpecimen, 1), framed(rtfHistory, 2))},
               {"&Gross Description", rtfGross},
               {"Microscopic Notes and Comments", column(framed(rtfDiagnosis, 2), framed(rtfComments, 1))}});
    setBody(TabMain, {draft, cmdSupplement, cmdLupus});

    // std::tie holds references, so these names stand for the lookups inside doctors and copy
    // nothing.
    const auto& [reader, physician, resident] = std::tie(doctors.reader, doctors.physician, doctors.resident);
    // Hidden closing buttons are listed too, which works because closingButton creates them in
    // either case.
    setFocusOrder(txtHistopathNum, dtSubmitted, dtSubmittedTime, dtLRADate, dtLRATime, txtRequestDate,
                  reader.code, physician.code, rtfSpecimen, rtfHistory, rtfGross, rtfDiagnosis, rtfComments,
                  TabMain, dtReportDate, dtReportTime, cmdPrint, cmdVerify, cmdExam, cmdSave, reader.search,
                  reader.name, physician.name, physician.search, cmdSupplement, cmdLupus, resident.code,
                  resident.search, resident.name);
    setKeyRules(TabMain);
}

// Creates a button that closes the form through reject() and never starts a save. It is returned
// even when hidden, so the caller can place it without testing for null.
QPushButton* frmHistopath::closingButton(const QString& name, const QString& caption, bool shown)
{
    QPushButton* command = button(name, caption, [this] { reject(); });
    exemptFromChecks(command);
    if (!shown)
        command->hide();
    return command;
}

void frmHistopath::setKeyRules(QTabWidget* TabMain)
{
    typeInUpperCase(txtHistopathNum);
    requireSampleNumber(dtSubmittedTime, "HISTOPATH NUMBER");
    requireTimes();
    moveOnWithEnter(txtHistopathNum, submitted, lra, txtRequestDate, doctors.physician.name, rtfSpecimen);

    // Enter is an ordinary character in a multi-line box, so F8 is the key that leaves these two.
    for (QWidget* lastOfItsPage : {rtfHistory, rtfGross})
        onKey(lastOfItsPage, Qt::Key_F8, [this] { moveOn(); });
    // The widgets in firstOfPage must stand in the order of the tabs, since the page number is the
    // index. For a number outside the list, such as -1 when no tab is current, value() gives null
    // and the focus stays where it is.
    connect(TabMain, &QTabWidget::currentChanged, this,
            [firstOfPage = widgets(rtfSpecimen, rtfGross, rtfDiagnosis)](int page) {
                if (QWidget* first = firstOfPage.value(page))
                    first->setFocus();
            });

    // focusChanged reports each focus change in the whole application, hence the test for the one
    // box that is wanted. With this form as the context object, the connection ends when the form
    // is destroyed.
    const auto selectTypedName = [this](QWidget*, QWidget* focused) {
        if (focused == doctors.physician.name)
            Select_ActiveText();
    };
    // Queued, or the click that brings the focus would undo the selection.
    connect(qApp, &QApplication::focusChanged, this, selectTypedName, Qt::QueuedConnection);
}

void frmHistopath::Fill_Results()
{
    const auto saved =
        cnLab().firstRow(procedure("LABORATORY..Lab_GetResultFromTable", "H", requestNumber()));
    // Without a stored row the boxes keep what the constructor left in them.
    if (!saved)
        return;

    const Row& result = *saved;
    const std::pair<QWidget*, const char*> columns[] = {
        {txtHistopathNum, "HistopathNum"}, {txtRequestDate, "strRequestDate"}, {rtfSpecimen, "Specimen"},
        {rtfHistory, "ClinicalDiagnosis"}, {rtfGross, "GrossDescription"},     {rtfDiagnosis, "Diagnosis"},
        {rtfComments, "Comments"}};
    // Each box is paired with its column by name, so the order of the pairs does not matter. The
    // three dates follow separately because they are read as dateTime() and not as text.
    for (const auto& [box, name] : columns)
        setText(box, result[name].text());
    reported->showSaved(result["ResultDate"].dateTime());
    submitted->showSaved(result["samplesubmitted"].dateTime());
    lra->showSaved(result["lratime"].dateTime());
}

Values frmHistopath::logbookValues() const
{
    // The reader's code goes after the values of the base form, whose positions stay unchanged.
    Values values = ResultForm::logbookValues();
    values.push_back(doctors.reader.code->text());
    return values;
}

void frmHistopath::writeResult(ResultSave& save)
{
    // The lambda receives the save mode and builds the statement from the boxes as they are at
    // that moment. No argument carries a name, so exchanging two of the text boxes would compile
    // and store each text in the other's place.
    save.forRequest(requestNumber(), [&](SaveMode mode) {
        save.run(procedure("Laboratory..Lab_Save_Histopath", mode, requestNumber(), txtHistopathNum,
                           rtfSpecimen, rtfHistory, rtfGross, rtfDiagnosis, rtfComments, reported,
                           doctors.reader.code, doctors.physician.code, doctors.physician.name,
                           txtRequestDate, submitted, lra, doctors.resident.code));
    });
}

QStringList frmHistopath::reportParameters() const
{
    // Seven values in a fixed order; the verified state travels as the word "True" or "False", not
    // as a number.
    return {hospital().strHospitalTitle,
            hospital().strHospitalAddress,
            context().strEmployeeName,
            doctors.reader.name->text(),
            requestNumber(),
            "X",
            mVerify ? "True" : "False"};
}

} // namespace quenmore
