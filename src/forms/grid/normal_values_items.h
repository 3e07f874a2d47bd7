#pragma once

#include "forms/grid/item_lists.h"

namespace quenmore {

/// The columns of the normal-values grid. The "s" ones are in SI units, the "C" ones in conventional units.
namespace item {
enum Column {
    RequestNum,
    ExamCode,
    ExamName,
    sResult,
    sNValue,
    sUnit,
    sMin,
    sMax,
    CResult,
    CNValue,
    CUnit,
    CMin,
    CMax,
    Factor,
    FormType,
    Formula,
    Flag,
    ColumnCount
};
} // namespace item

// The three places that the current request's rows come from.

Items savedItems();
Items newItems();
Items analyserItems(const QString& sampleNumber, const QString& instrument);

} // namespace quenmore
