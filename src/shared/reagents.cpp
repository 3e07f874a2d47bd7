/*
 * Reads an exam's reagent into the shared state and writes used items to the inventory's stock
 * card. Add_StockCard takes its location from the reagent record, so Get_ReagentInfo has to run
 * for the right exam first. The request number, the reference and the user come from the shared
 * state as well.
 */
#include "shared/reagents.h"

#include "platform/text/numbers.h"
#include "shared/state.h"

namespace quenmore {

void Get_ReagentInfo(const QString& ExamCode)
{
    if (const auto row = cnLab().firstRow(procedure("lab_getReagentInfo", ExamCode))) {
        // The record is replaced as a whole, so no field of an earlier exam remains beside the new
        // ones. One column fills both code fields.
        state().reagent = {.strReagentCode = (*row)["ReagentCode"].text(),
                           .strReagentLocationID = (*row)["LocationID"].text(),
                           .strExamReagentCode = (*row)["ReagentCode"].text(),
                           .strReagentName = (*row)["reagent"].text(),
                           .dblReagentQty = (*row)["Quantity"].number()};
    }
}

QString stockDocument(const QString& requestNum)
{
    // Request "2001" becomes "L2001".
    return "L" + requestNum;
}

void Add_StockCard(const Consumption& used)
{
    const QString& user = context().strEmployeeCode;
    // Empty if no reagent was ever loaded.
    const QString& location = state().reagent.strReagentLocationID;
    // The fixed values are the inventory's own codes for an issue to the laboratory.
    const QStringList values{"CS",
                             "M" + used.machineCode,
                             stockDocument(requestNumber()),
                             used.itemCode,
                             used.date.toString("M/d/yyyy"),
                             "CS",
                             request().strRefNum,
                             numberText(used.quantity),
                             "0",
                             numberText(used.amount),
                             user,
                             "PRN",
                             "",
                             "D",
                             user,
                             location,
                             location,
                             "OPD",
                             "",
                             "",
                             "I",
                             "0",
                             "1",
                             "",
                             "0",
                             "",
                             "",
                             "",
                             "1",
                             "0",
                             "",
                             "",
                             ""};
    // The 33 values carry no names, so only their order tells them apart. An empty string holds
    // its place and must not be dropped. A date of 14 March 2026 goes out as "3/14/2026".
    cnLab().run(procedure("Inventory.dbo.Drug_AddStockCard", values));
}

} // namespace quenmore
