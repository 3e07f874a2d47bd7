#include "forms/grid/item_lists.h"

#include "shared/state.h"

namespace quenmore {

Items itemsOf(const Rows& rows, const QStringList& columns)
{
    Items items;
    for (const Row& row : rows) {
        QStringList& cells = items.emplace_back();
        for (const QString& column : columns)
            cells << (column.isEmpty() ? QString() : row[column].text());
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
    return saved.empty() ? examItems(entryMode, examColumns) : itemsOf(saved, savedColumns);
}

} // namespace quenmore
