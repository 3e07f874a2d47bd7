#include "forms/grid/normal_values_items.h"

#include "platform/text/numbers.h"
#include "shared/state.h"

namespace quenmore {
namespace {

/// `fields` names the source of each column of the grid, in order. A column without one stays empty.
Items itemsFrom(const Statement& statement, const std::array<const char*, item::ColumnCount>& fields)
{
    Items items;
    for (const Row& row : cnLab().run(statement)) {
        QStringList& cells = items.emplace_back();
        for (const char* field : fields)
            cells << (field ? row[QString(field)].text() : QString());
        cells[item::ExamName].prepend("  ");
    }
    return items;
}

} // namespace

Items savedItems()
{
    return itemsFrom(procedure("LABORATORY..Lab_FormMaker_GetResult_ReagentValues", requestNumber()),
                     {"RequestNum", "ExamCode", "ExamName", "sResult", "sNValues", "sUnit", "sMin", "sMax",
                      "CResult", "cNValues", "CUnit", "CMin", "CMax", "Factor", "FormType", "Formula",
                      nullptr});
}

Items newItems()
{
    return itemsFrom(procedure("Lab_FormMaker_FillReagentValues", requestNumber(),
                               QString::number(context().intEntryMode)),
                     {"RequestNum", "Code", "Exam", nullptr, "sNValue", "sUnit", "sMin", "sMax", nullptr,
                      "CNValue", "CUnit", "CMin", "CMax", "Factor", "FormType", "Formula", nullptr});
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
