#pragma once

#include "forms/microscopy/microscopy_form.h"

namespace quenmore {

/// Stool examination: four findings and a result in free text.
class frmStool : public MicroscopyForm {
public:
    frmStool();

private:
    void showSaved(const Row& saved) override;
    Statement examStatement(SaveMode mode) const override;
    std::optional<QString> resultSummary() const override;

    QPlainTextEdit* rtfResult;
};

} // namespace quenmore
