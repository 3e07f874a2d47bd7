#pragma once

#include "platform/db/statement.h"

namespace quenmore {

/// What every item of one save carries besides its own result.
struct EntryHeader {
    QString remarks, sampleNumber, submitted, lra, method, finished;
};

/// One item's result. A window fills the fields that its layout has, and the others travel empty.
struct IndividualEntry {
    QString key; ///< the request that the result is filed under
    QString low, high, unit;
    QString number; ///< a numeric result; any other goes in `text`
    QString text;
    QString label;
    QString index;
    QString examCode;
    QString rowRemarks;
    QString gridNumber;

    /// The 26 values of the common-codes and specific-format windows.
    Statement statement(const EntryHeader& header) const;
    /// The 23 values of the short form.
    Statement shortFormStatement(const EntryHeader& header) const;

private:
    Statement firstValues(const EntryHeader& header) const;
};

} // namespace quenmore
