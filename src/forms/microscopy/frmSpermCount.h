#pragma once

#include "forms/microscopy/microscopy_form.h"

namespace quenmore {

/// Sperm count and morphology.
class frmSpermCount : public MicroscopyForm {
public:
    frmSpermCount();

private:
    Statement examStatement(SaveMode mode) const override;
    std::optional<QString> resultSummary() const override;
};

} // namespace quenmore
