#pragma once

#include "forms/common/result_form.h"
#include "forms/pathology/doctor_lookup.h"
#include "forms/pathology/finding_list.h"

namespace quenmore {

/// What the Pap smear and the thyroid window share. Both save through `Lab_Save_Papsmear`, so a result of
/// either kind replaces one of the other.
class CytologyForm : public ResultForm {
protected:
    CytologyForm(const QString& name, const QString& report);

    struct Screens {
        LayoutItem first, second, third;
        QWidgetList fields; ///< in focus order, from the last doctor on
    };
    /// Lays out the four pages. The header, with any `extraHeader` fields, and the doctors lead the first;
    /// the non-epithelial finding ends the third; the vaginal smear and the remarks are the fourth.
    void setScreens(const QWidgetList& extraHeader, const Screens& screens);

    /// The procedure has no value for the non-epithelial finding, so it travels as a line of another text.
    QString withNonEpithelial(const QPlainTextEdit* box) const;
    void showWithNonEpithelial(QPlainTextEdit* box, const QString& saved);

    virtual Statement examStatement(SaveMode mode) const = 0;

    /// Whether the window shows the saved result. If not, replacing one needs the user's consent.
    bool showsSavedResult = false;

    QLineEdit* const txtCytology = txtAccNum;
    DoctorLookup doctors{*this, "Attending Physician", "Resident Pathologist"};
    QLineEdit* const txtNonEpithelial = textBox("txtNonEpithelial", "Non-Epithelial Malignant Neoplasm :");
    FindingList vaginal;
    QPlainTextEdit* const txtRemarks = multiLineBox("txtRemarks", "Remarks");
    QTabWidget* sstbPapSmear = nullptr;

private:
    bool confirmSave() final;
    Values logbookValues() const final;
    void writeResult(ResultSave& save) final;
    QStringList reportParameters() const final;
};

} // namespace quenmore
