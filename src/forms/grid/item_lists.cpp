/*
 * Turns database rows into lists of cell texts for the item grids, dropping repeated items.
 * savedOrExamItems prefers the saved entries and falls back on the exam's own items, and both
 * routes end in itemsOf.
 */
#include "forms/grid/item_lists.h"

#include "platform/text/strings.h"
#include "shared/state.h"

#include <algorithm>

namespace quenmore {

namespace {

/// The position of the first of `columns` that has one of these names, or -1.
qsizetype firstNamed(const QStringList& columns, const QStringList& names)
{
    // The order of the columns decides, not that of the names: for columns "Code", "ItemID" the
    // answer is 0.
    for (qsizetype position = 0; position < columns.size(); ++position) {
        if (names.contains(columns[position], Qt::CaseInsensitive))
            return position;
    }
    return -1;
}

} // namespace

Items itemsOf(const Rows& rows, const QStringList& columns)
{
    const qsizetype item = firstNamed(columns, {"ExamId", "ItemID", "ExamCode", "Code"});
    const qsizetype request = firstNamed(columns, {"Lab#", "RequestNum"});
    const auto isListed = [&](const Items& items, const QStringList& cells) {
        // The two position tests come first, as -1 must never be used as an index.
        return item >= 0 && request >= 0 && std::ranges::any_of(items, [&](const QStringList& listed) {
                   return sameCode(listed[item], cells[item]) && sameCode(listed[request], cells[request]);
               });
    };
    Items items;
    for (const Row& row : rows) {
        QStringList cells;
        for (const QString& column : columns)
            cells << (column.isEmpty() ? QString() : row[column].text());
        // For example, of item A under request 10, A under 11 and A under 10 again, the first two
        // are kept.
        if (!isListed(items, cells))
            items << cells;
    }
    return items;
}

Items examItems(int entryMode, const QStringList& columns)
{
    return itemsOf(
        cnLab().run(procedure("Lab_FormMaker_FillExams", requestNumber(), QString::number(entryMode))),
        columns);
}

Items savedOrExamItems(int entryMode, const QStringList& savedColumns, const QStringList& examColumns)
{
    const Rows saved = cnLab().run(procedure("LABORATORY..Lab_FormMaker_GetResult_ShortForm", requestNumber(),
                                             QString::number(entryMode)));
    // The query for the exam's items runs only if nothing was saved.
    return saved.empty() ? examItems(entryMode, examColumns) : itemsOf(saved, savedColumns);
}

} // namespace quenmore
