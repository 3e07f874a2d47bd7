#pragma once

#include "forms/microscopy/microscopy_form.h"

namespace quenmore {

/// Body fluids: qualitative, quantitative and bacteriological findings.
class frmBodyFluid : public MicroscopyForm {
public:
    frmBodyFluid();

private:
    void showSaved(const Row& saved) override;
    Statement examStatement(SaveMode mode) const override;

    QWidget* culture; ///< has no value in the procedure, so it travels in the remarks
    QPlainTextEdit* txtDC;
    QList<QLineEdit*> txtRBC;
};

} // namespace quenmore
