#pragma once

#include <QString>

// The hospital's queue display learns from these postings that a patient has no request pending any more.

namespace quenmore {

/// Posts "W" after a urinalysis or a normal-values result was saved. An empty `RefNum` means the request's
/// own.
void Save_PatientQueue(const QString& RefNum);

/// Posts "P" after a report was printed.
void postPrintedToQueue();

} // namespace quenmore
