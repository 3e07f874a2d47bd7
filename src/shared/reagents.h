#pragma once

#include <QDate>
#include <QString>

namespace quenmore {

/// Loads the reagent record of an exam. One that has no reagent leaves the record as it was.
void Get_ReagentInfo(const QString& ExamCode);

/// What the inventory knows a laboratory request by.
QString stockDocument(const QString& requestNum);

/// One item that was used up for the current request.
struct Consumption {
    QString machineCode;
    QString itemCode;
    QDate date;
    double quantity = 0;
    double amount = 0;
};

/// Writes it to the inventory's stock card, as taken by the current user from the reagent record's location.
void Add_StockCard(const Consumption& used);

} // namespace quenmore
