#pragma once

#include "forms/microscopy/microscopy_form.h"

namespace quenmore {

/// Semen analysis. No exam format leads to it.
class frmSemenAnalysis : public MicroscopyForm {
public:
    frmSemenAnalysis();

private:
    void showSaved(const Row& saved) override;
    Statement examStatement(SaveMode mode) const override;

    QPlainTextEdit* txtAbnormal;
};

} // namespace quenmore
