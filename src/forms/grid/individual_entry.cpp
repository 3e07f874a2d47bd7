/*
 * Builds the two forms of the statement that stores one item's result. Both start from firstValues
 * and differ only in their endings, and all values go by position.
 */
#include "forms/grid/individual_entry.h"

namespace quenmore {

/// The 21 values that both forms begin with.
Statement IndividualEntry::firstValues(const EntryHeader& header) const
{
    // These seven hold the places between the text result and the remarks.
    const Values unused(7, QString());
    return procedure("Lab_ResultEntryDLL_SaveIndividualResultEntries", key, low, high, unit, number, text,
                     unused, header.remarks, header.sampleNumber, header.submitted, header.lra, label, index,
                     examCode, rowRemarks);
}

Statement IndividualEntry::statement(const EntryHeader& header) const
{
    return firstValues(header).add(QString(), label, gridNumber, header.method, header.finished);
}

Statement IndividualEntry::shortFormStatement(const EntryHeader& header) const
{
    return firstValues(header).add(header.method, header.finished);
}

} // namespace quenmore
