/*
 * Adds three multi-line texts to the numbered findings of a microscopy window, and overrides how a
 * result is shown, saved, summed up and followed up.
 */
#pragma once

#include "forms/microscopy/microscopy_form.h"

namespace quenmore {

/// Routine urinalysis.
class frmUrinalysis : public MicroscopyForm {
public:
    frmUrinalysis();

private:
    void showSaved(const Row& saved) override;
    Statement examStatement(SaveMode mode) const override;
    std::optional<QString> resultSummary() const override;
    void afterCommit() override;

    QList<QPlainTextEdit*> rtfResult; ///< others, crystals, casts
};

} // namespace quenmore
