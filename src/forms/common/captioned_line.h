#pragma once

#include <QString>

// A finding that its exam's procedure has no value for travels as the last line of the remarks:
// "Culture/Sensitivity: No growth".

namespace quenmore {

/// The remarks with the finding's line added, unless the finding is blank.
QString withCaptionedLine(const QString& remarks, const QString& caption, const QString& finding);

struct RemarksAndFinding {
    QString remarks;
    QString finding;
};

/// Takes the line out again, so that the next save replaces it.
RemarksAndFinding splitCaptionedLine(const QString& saved, const QString& caption);

} // namespace quenmore
