#pragma once

#include "forms/common/exam_form.h"

namespace quenmore {

/// Activated partial thromboplastin time, with an INR for ValueType "B".
class frmAPTT : public ExamForm {
public:
    frmAPTT();

private:
    void showSaved(const Row& saved) override;
    Statement examStatement(SaveMode mode) const override;

    QList<QLineEdit*> txtResult;
    QPlainTextEdit* rtfComments;
};

} // namespace quenmore
