#pragma once

#include "platform/db/rows.h"

// Where the item grids get their rows. Each list names the columns that fill a grid's cells from left to
// right; an empty name leaves its cell empty.

namespace quenmore {

using Items = QList<QStringList>;

Items itemsOf(const Rows& rows, const QStringList& columns);

/// The current request's items, ready for a first entry.
Items examItems(int entryMode, const QStringList& columns);

/// The current request's saved individual entries or, if it has none, its items.
Items savedOrExamItems(int entryMode, const QStringList& savedColumns, const QStringList& examColumns);

} // namespace quenmore
