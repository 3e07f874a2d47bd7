#pragma once

#include "forms/common/exam_form.h"

namespace quenmore {

/// The hormone-receptor assays of a tumour, as sentences to fill in. The exam decides which page is offered.
class frmAssay : public ExamForm {
public:
    frmAssay();

private:
    void showSaved(const Row& saved) override;
    Statement examStatement(SaveMode mode) const override;
    QLayout* hormoneReceptorSection(const QString& title, int first) const;
    QLayout* her2Section() const;

    QList<QLineEdit*> txtResult;
    QPlainTextEdit* rtfComments;
};

} // namespace quenmore
