#pragma once

#include "forms/common/exam_form.h"

namespace quenmore {

/// HIV antibody testing: the particulars of the run, and its result.
class frmHIV : public ExamForm {
public:
    frmHIV();

private:
    void showSaved(const Row& saved) override;
    Statement examStatement(SaveMode mode) const override;
    QStringList reportParameters() const override;

    /// The address, procedure, kit, brand, absorbance, cut-off value and Prof. ID, in the order of the save.
    QWidgetList particulars;
    QList<DatePicker*> dtCollection;
    QPlainTextEdit* rtfComments;
};

} // namespace quenmore
