#pragma once

#include "platform/db/rows.h"

namespace quenmore {

enum class SearchKind {
    /// Arguments: a doctor's code and a status ("A" for the active ones). Gives `DoctorID` and `Doctor`.
    /// A code is looked up without a window; an empty one opens the list.
    Doctor = 6,
    /// Arguments: a filter, an exam code and a request number. Gives `Code` and a set of normal values.
    ExamCode = 9,
};

/// Lets the user choose from a list: type to filter, Enter to choose, Esc to cancel. Nothing if none was
/// chosen.
std::optional<Row> showSearchForm(SearchKind kind, const QStringList& arguments);

} // namespace quenmore
