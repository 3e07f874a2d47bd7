#pragma once

#include "platform/db/rows.h"

// Where the item grids get their rows. Each list names the columns that fill a grid's cells from left to
// right; an empty name leaves its cell empty.

namespace quenmore {

using Items = QList<QStringList>;

/// A request files one result for each of its items, so a row that names an item again for the same request
/// could only have its result stored over the first one's: it is left out, and the item stands once, where
/// the list first names it. The item is the first column named `ExamId`, `ItemID`, `ExamCode` or `Code`, and
/// the request the first named `Lab#` or `RequestNum`; a list that has no such pair keeps every row.
Items itemsOf(const Rows& rows, const QStringList& columns);

/// The current request's items, ready for a first entry.
Items examItems(int entryMode, const QStringList& columns);

/// The current request's saved individual entries or, if it has none, its items.
Items savedOrExamItems(int entryMode, const QStringList& savedColumns, const QStringList& examColumns);

} // namespace quenmore
