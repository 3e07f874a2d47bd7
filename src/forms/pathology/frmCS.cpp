/*
 * Enters a culture and sensitivity result on three pages: results, antibiotics and remarks. The
 * constructor builds the pages and connects the keys, and Fill_Results() then loads the grid and
 * whatever was saved for the request. The grid keeps the sensitivities and checks its own cells,
 * while the window directs the search, the focus and the editor around it. Saving writes each
 * sensitivity first and the result itself last, all under the request number.
 */
#include "forms/pathology/frmCS.h"

#include "platform/text/strings.h"
#include "shared/loaders.h"

namespace quenmore {

frmCS::frmCS()
    : ResultForm({.name = "frmCS",
                  .report = "LabPrint_CS.RPT",
                  .viewerTitle = "Kirby - Bauer Method",
                  .size = {12900, 7500},
                  .keyPreview = true})
{
    setWindowTitle("C & S Test");
    cmdSave->setToolTip({});
    // The frame is not placed on a page, but its options still exist and Fill_Results() sets them.
    fraFinalResult->setParent(unplaced());
    dtInoculation->setDate(openedAt.date);
    // Only a new result starts with the current time as its reported time. A saved one brings its
    // own through showSaved().
    if (!context().blnEditMode) {
        const QDateTime now = QDateTime::currentDateTime();
        reported->preset({now.date(), now.time()});
    }

    // The order of the pages is fixed by pageTurned(), which picks the first field by page number
    // and takes page 0 for the results.
    sstbCS = pages("sstbCS", {{"&Results", resultsPage()},
                              {"&List of Antibiotics", antibioticsPage()},
                              {"Remarks", frame("Frame2(1)", {}, rtfAdditional)}});
    // Connected after the pages are in, because adding the first tab already emits currentChanged.
    connect(sstbCS, &QTabWidget::currentChanged, this,
            [this](int page) { guarded([&] { pageTurned(page); }); });
    setBody(sstbCS);

    setFocusOrder(txtMethod, rtfSpecimen, dtInoculation, rtfOrganism, txtOrg, cmdToAntibiotics, txtAntibiotic,
                  grdTable, cmdToRemarks, rtfAdditional, cmdVerify, cmdPrint, cmdSave, cmdExam, dtReportDate,
                  dtReportTime);
    moveOnWithEnter(txtMethod, rtfSpecimen, dtInoculation);
    for (QPushButton* command : {cmdVerify, cmdPrint, cmdSave})
        exemptFromChecks(command); // they check the whole grid
}

QLayout* frmCS::resultsPage()
{
    // Alt+P belongs to the print command, so the specimen takes another letter.
    return column(row(growing(frame("fraMethod", "Culture", labelled(txtMethod, dtInoculation))),
                      frame("Frame1", "&Date / Time Reported", reported)),
                  frame("fraSpecimen", "Sp&ecimen / Site", rtfSpecimen),
                  growing(frame("Frame2(0)", "Result", rtfOrganism)),
                  row(growing(frame("Frame4", "&Organisms", labelled(txtOrg))),
                      frame("Frame2(2)", "Common Codes", noGrowthKeys())),
                  row(stretch, cmdToAntibiotics));
}

/// Sets up F4 to F8, and returns their legend.
QLayout* frmCS::noGrowthKeys()
{
    auto* legend = new QFormLayout;
    legend->setVerticalSpacing(4);
    int number = 4;
    for (const QString period : {"48 hours", "72 hours", "5 days", "7 days", "21 days"}) {
        const QString key = QString("F%1").arg(number);
        const QString text = "No growth after " + period + " of incubation.";
        legend->addRow(label(key), label(text, "lbl" + key));
        // The number on the key is one more than its distance from F1: for number 4, Key_F1 + 3 is
        // F4.
        onKey(this, Qt::Key(Qt::Key_F1 + number - 1), [this, text] {
            // The sentence is added on a new line behind the present text, so a second key adds to
            // the first and replaces nothing.
            setText(rtfOrganism, textOf(rtfOrganism) + crlf + text);
            rtfOrganism->moveCursor(QTextCursor::End);
        });
        ++number;
    }
    return legend;
}

QLayout* frmCS::antibioticsPage()
{
    grdTable->editor()->setObjectName("txtInput");
    typeInUpperCase(grdTable);
    // The grid decides twice: here about what may be typed, and below about the cell as a whole
    // when it is left.
    filterTyping(grdTable, [this](const QString& typed) { return grdTable->admitted(typed); });
    checkOnLeaving(grdTable, [this](QWidget*) { return grdTable->ValidateCellInput(); });

    onKey(grdTable, Qt::Key_F3, [this] {
        grdTable->ValidateCellInput(); // only a warning here; the save insists
        txtAntibiotic->setFocus();
        txtAntibiotic->selectAll();
    });
    // Each change of the search text goes to the grid at once, so the user sees the match before
    // pressing Return, which enters the row that is then current.
    connect(txtAntibiotic, &QLineEdit::textChanged, this,
            [this](const QString& text) { guarded([&] { grdTable->FindAntibiotic(text); }); });
    onKey(txtAntibiotic, Qt::Key_Return, [this] { grdTable->enterCurrentRow(); });

    return column(
        frame("Frame3", "&Codes",
              column(row(label("S - Sensitive"), label("I  - Intermediate"), label("R - Resistant"), stretch),
                     label("Codes with asterisk ( * )  sign - Antibiotics that are not to be released."))),
        growing(frame("fraAntibiotics", "Lis&t of Antibiotics", grdTable)),
        row(growing(frame("fraSearch", "Search Antibiotics",
                          row(txtAntibiotic, label("Press F3 to search for Antibiotic")))),
            column(stretch, cmdToRemarks)));
}

/// The grid starts again at its first row only when it is reached from the results: coming back from the
/// remarks, it is where it was left.
void frmCS::pageTurned(int page)
{
    QWidget* const firstFields[] = {rtfSpecimen, txtAntibiotic, rtfAdditional};
    // Indexed by page number, so the array needs one entry per page, in the order of the tabs.
    firstFields[page]->setFocus();
    txtAntibiotic->selectAll();
    grdTable->closeEditor();
    // Stores the new page and yields the one that was left, in a single step. Going from 0 to 1
    // resets the grid; going from 2 to 1 does not. The column is kept unless it lies before the
    // first result column.
    if (std::exchange(pageShown_, page) == 0) {
        grdTable->setCurrentCell(1, std::max(grdTable->currentColumn(), SensitivityGrid::firstResultColumn));
        grdTable->scrollToTop();
    }
}

// Loads the window for the request. With no saved culture, the grid lists the active antibiotics
// and the fields keep what the constructor gave them; otherwise the request's own codes fill the
// grid and the saved result fills the fields.
void frmCS::Fill_Results()
{
    Get_SavedResultInfo(); // for the remarks, which the save sends back
    const auto culture = cnLab().firstRow(
        query("Select * from Laboratory..tbLabResultCS where RequestNum = ?", requestNumber()));
    // A result counts as final unless its mark is "N" or empty. Without a culture row it is not
    // final.
    const bool isFinal = culture && !isOneOf((*culture)["FinalResult"].text(), {"N", ""});
    optFinal[isFinal ? 0 : 1]->setChecked(true);
    // Once a result is final, the choice is locked.
    fraFinalResult->setEnabled(!isFinal);
    if (!culture) {
        grdTable->SetupGrid(cnLab().run(query(
            "Select Code,Description from Build_File..tbCoAntibiotic Where Status = 'A' order by description")));
        return;
    }

    // The final state is passed on as "Y" or "N", so the procedure can tell the two cases apart.
    grdTable->SetupGrid(
        cnLab().run(procedure("Laboratory..Lab_Get_CSCodes", requestNumber(), QString(isFinal ? "Y" : "N"))));
    if (const auto saved = cnLab().firstRow(procedure("Laboratory..Lab_Get_CSResults", requestNumber())))
        showSaved(*saved);
}

void frmCS::showSaved(const Row& saved)
{
    reported->showSaved(saved["ResultDate"].dateTime());
    // A result without an inoculation date shows the date on which the window was opened.
    dtInoculation->setDate(saved["InoculationDate"].dateTime().value_or(openedAt).date);
    setText(rtfOrganism, saved["Organism"].text());
    setText(rtfSpecimen, saved["Specimen"].text());
    setText(rtfAdditional, saved["Additional"].text());
    setText(txtAccNum, saved["AccessionNum"].text());
    submitted->showSaved(saved["samplesubmitted"].dateTime());
    lra->showSaved(saved["lratime"].dateTime());
    setText(rtfMicroscopy, saved["Microscopy"].text());
    // The columns count from 1 and the boxes from 0: box 0 shows "Org1".
    for (int index = 0; index < txtOrg.size(); ++index)
        setText(txtOrg[index], saved[QString("Org%1").arg(index + 1)].text());
    // The method and the finishing time come from the request and not from the saved row.
    setText(txtMethod, request().strMethod);
    finished->showSaved(request().dtDateFinished);
}

// Saves the sensitivities one by one and then the result, in the mode that forRequest() hands
// over.
void frmCS::writeResult(ResultSave& save)
{
    save.forRequest(requestNumber(), [&](SaveMode mode) {
        // A repeated save removes the old codes first. The loop below runs only over what the grid
        // holds now, so a sensitivity that was taken out would otherwise stay in the database.
        if (mode == SaveMode::Again)
            save.run(procedure("Laboratory..Lab_Delete_CSCodes", requestNumber()));
        // The names are bound by position and must follow the order of the fields that
        // sensitivities() returns. If it returns none, no codes are written, but the result still
        // is.
        for (const auto& [antibiotic, result, organism, zone] : grdTable->sensitivities())
            save.run(procedure("Laboratory..Lab_Save_CSCodes", requestNumber(), antibiotic, result, organism,
                               zone));
        // This procedure takes its mode as a text, and has a seventh value that stays empty.
        save.run(procedure("Laboratory..Lab_Save_CSResult", QString::number(int(mode)), requestNumber(),
                           reported, rtfSpecimen, rtfOrganism, dtInoculation, QString(""),
                           state().header.strRemarks, rtfAdditional, txtAccNum,
                           defaultDateText(submitted->value()), defaultDateText(lra->value()), rtfMicroscopy,
                           txtOrg, txtMethod, finished));
    });
}

void frmCS::Print_Result()
{
    // Nothing from the fields or the grid is passed to the report, only the request number and the
    // hospital's address.
    showReport(options.report, {requestNumber(), hospital().strHospitalAddress}, {"Antibiotic"},
               {requestNumber()});
}

} // namespace quenmore
