/*
 * Declares a cytology form with five finding lists of its own, which the constructor binds to
 * their tables; the vaginal list it also loads and saves is inherited.
 */
#pragma once

#include "forms/pathology/cytology_form.h"

namespace quenmore {

/// Cervical and vaginal cytology, in the Bethesda categories.
class frmPapsmear : public CytologyForm {
public:
    frmPapsmear();

    void Fill_Results() override;

private:
    Statement examStatement(SaveMode mode) const override;
    void followAdequacy();
    void showLists(const Row& saved);

    QLineEdit* txtLMP = textBox("txtLMP", "L.M.P.");
    FindingList specimen;
    FindingList adequacy;
    FindingList generalCategory;
    FindingList squamous;
    FindingList glandular;
};

} // namespace quenmore
