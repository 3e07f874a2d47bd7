#include "forms/grid/normal_values_items.h"

#include "platform/text/numbers.h"
#include "shared/state.h"

namespace quenmore {
namespace {

Items itemsFrom(const Statement& statement, const QStringList& columns)
{
    Items items = itemsOf(cnLab().run(statement), columns);
    for (QStringList& cells : items)
        cells[item::ExamName].prepend("  ");
    return items;
}

} // namespace

Items savedItems()
{
    return itemsFrom(procedure("LABORATORY..Lab_FormMaker_GetResult_ReagentValues", requestNumber()),
                     {"RequestNum", "ExamCode", "ExamName", "sResult", "sNValues", "sUnit", "sMin", "sMax",
                      "CResult", "cNValues", "CUnit", "CMin", "CMax", "Factor", "FormType", "Formula", ""});
}

Items newItems()
{
    return itemsFrom(procedure("Lab_FormMaker_FillReagentValues", requestNumber(),
                               QString::number(context().intEntryMode)),
                     {"RequestNum", "Code", "Exam", "", "sNValue", "sUnit", "sMin", "sMax", "", "CNValue",
                      "CUnit", "CMin", "CMax", "Factor", "FormType", "Formula", ""});
}

Items analyserItems(const QString& sampleNumber, const QString& instrument)
{
    Items items =
        itemsFrom(procedure("Lab_Instrument_FillReagentValues", requestNumber(), QString("0"), sampleNumber,
                            instrument),
                  {"RequestNum", "Code", "Exam", "Result", "sNValue", "sUnit", "sMin", "sMax", "SiResult",
                   "CNValue", "CUnit", "CMin", "CMax", "Factor", "FormType", "Formula", "Flag"});
    for (QStringList& cells : items) {
        if (const auto value = parseNumber(cells[item::sResult]))
            cells[item::sResult] = roundedText(*value);
    }
    return items;
}

} // namespace quenmore
