#pragma once

#include "forms/microscopy/microscopy_form.h"

namespace quenmore {

/// Fecalysis: the gross findings, ova and parasites.
class frmFecalysis : public MicroscopyForm {
public:
    frmFecalysis();

private:
    Statement examStatement(SaveMode mode) const override;
    std::optional<QString> resultSummary() const override;
};

} // namespace quenmore
