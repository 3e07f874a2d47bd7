/*
 * Declares a result form whose boxes are created by member initialisers and then arranged by the
 * constructor. Because the initialisers run in order of declaration, doctors is built after the
 * request date box and before the text boxes.
 */
#pragma once

#include "forms/common/result_form.h"
#include "forms/pathology/doctor_lookup.h"

namespace quenmore {

/// Surgical pathology and cytology, reported as free text.
class frmHistopath : public ResultForm {
public:
    frmHistopath();

    void Fill_Results() override;

private:
    Values logbookValues() const override;
    void writeResult(ResultSave& save) override;
    QStringList reportParameters() const override;

    QPushButton* closingButton(const QString& name, const QString& caption, bool shown);
    void setKeyRules(QTabWidget* TabMain);

    // A second name for the sample number box of the base form, not a second box: a change through
    // either name shows in both.
    QLineEdit* const txtHistopathNum = txtAccNum;
    QLineEdit* txtRequestDate = textBox("txtRequestDate", "Request Date/Time");
    DoctorLookup doctors{*this, "Physician", "Resident Doctor"};
    QPlainTextEdit* rtfSpecimen = multiLineBox("rtfSpecimen", "Spe&cimen (s)");
    QPlainTextEdit* rtfHistory = multiLineBox("rtfHistory", "&Histopathologic Diagnosis");
    QPlainTextEdit* rtfGross = multiLineBox("rtfGross", "&Gross Description");
    QPlainTextEdit* rtfDiagnosis = multiLineBox("rtfDiagnosis", "Microscopic Notes");
    QPlainTextEdit* rtfComments = multiLineBox("rtfComments", "Comments");
};

} // namespace quenmore
