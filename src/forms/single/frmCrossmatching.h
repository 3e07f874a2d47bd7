#pragma once

#include "forms/common/exam_form.h"

namespace quenmore {

/// The blood bank's crossmatch, or for ValueType "2" the blood typing alone.
class frmCrossmatching : public ExamForm {
public:
    frmCrossmatching();

private:
    void showSaved(const Row& saved) override;
    Statement examStatement(SaveMode mode) const override;

    QLineEdit* txtBloodType;
    QList<QLineEdit*> txtResult;
    QPlainTextEdit* rtfOthers;
    QPlainTextEdit* rtfRemarks;
};

} // namespace quenmore
