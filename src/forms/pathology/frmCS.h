/*
 * Shows a culture result on the tabs of sstbCS and takes the sensitivity codes from a grid that
 * checks its own entries. The two Next buttons turn to tabs 1 and 2, counted from 0. Fill_Results
 * and showSaved bring a stored result in, and writeResult hands the boxes and the grid over for
 * saving.
 */
#pragma once

#include "forms/common/result_form.h"
#include "forms/pathology/sensitivity_grid.h"

#include <QRadioButton>

namespace quenmore {

/// Culture and sensitivity: what grew, and how up to four organisms respond to each antibiotic.
class frmCS : public ResultForm {
public:
    frmCS();

    void Fill_Results() override;

private:
    QLayout* resultsPage();
    QLayout* noGrowthKeys();
    QLayout* antibioticsPage();
    void pageTurned(int page);
    void showSaved(const Row& saved);

    // On a refused code the grid moves to that cell and shows the message itself before it answers
    // false.
    bool confirmSave() override { return grdTable->validateAllCells(); }
    void writeResult(ResultSave& save) override;
    void Print_Result() override;

    QPlainTextEdit* const rtfSpecimen = multiLineBox("rtfSpecimen", "Specimen / Site");
    DatePicker* const dtInoculation = make<DatePicker>("dtInoculation", "Date of &Inoculation :");
    QPlainTextEdit* const rtfOrganism = multiLineBox("rtfOrganism", "Result");
    const QList<QLineEdit*> txtOrg = textBoxes("txtOrg", {"&1", "&2", "&3", "&4"});
    SensitivityGrid* const grdTable = make<SensitivityGrid>("grdTable", "List of Antibiotics");
    QLineEdit* const txtAntibiotic = textBox("txtAntibiotic", "Search Antibiotics");
    QPlainTextEdit* const rtfAdditional = multiLineBox("rtfAdditional", "Remarks");
    // The handler reads sstbCS when it is clicked, so the button can be created before the tab
    // widget exists.
    QPushButton* const cmdToAntibiotics =
        button("cmdNext(1)", "&Next", [this] { sstbCS->setCurrentIndex(1); });
    QPushButton* const cmdToRemarks = button("cmdNext(0)", "&Next", [this] { sstbCS->setCurrentIndex(2); });
    QTabWidget* sstbCS;
    int pageShown_ = 0;

    // Loaded, but never shown.
    QPlainTextEdit* const rtfMicroscopy = multiLineBox("rtfMicroscopy", "&Microscopy");
    const QList<QRadioButton*> optFinal = makeArray<QRadioButton>("optFinal", {"&Yes", "&No"});
    // The initialiser reads both buttons of optFinal, so optFinal has to stay declared above this
    // frame.
    QGroupBox* const fraFinalResult =
        frame("fraFinalResult", "&Final Result?", row(optFinal[0], optFinal[1]));
};

} // namespace quenmore
