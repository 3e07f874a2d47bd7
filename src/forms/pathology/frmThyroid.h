#pragma once

#include "forms/pathology/cytology_form.h"

namespace quenmore {

/// Thyroid fine-needle cytology. It always opens empty: no procedure of a hospital's reads its result back.
class frmThyroid : public CytologyForm {
public:
    frmThyroid();

private:
    Statement examStatement(SaveMode mode) const override;

    FindingList unsatisfactory;
    FindingList benign;
    FindingList atypia;
    FindingList follicular;
    FindingList suspicious;
    FindingList malignant;
    QPlainTextEdit* TComments = multiLineBox("TComments", "MICROSCOPIC DESCRIPTION / COMMENTS:");
};

} // namespace quenmore
