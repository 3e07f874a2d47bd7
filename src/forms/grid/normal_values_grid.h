#pragma once

#include "dialogs/grdEntry.h"
#include "forms/grid/normal_values_items.h"

#include <map>

namespace quenmore {

/// The items of the normal-values window. It keeps each row's two results, and the formula rows, in step.
///
/// That work is done when an entry ends, never per key. It asks the database and so can fail; what is left
/// undone is remembered, and `settle` must succeed before the cells are saved.
class NormalValuesGrid : public grdEntry {
public:
    explicit NormalValuesGrid(QWidget* parent);

    void showItems(const Items& items);
    /// Puts in both results of a row, which need no conversion.
    void setResults(int row, const QString& si, const QString& conventional);
    /// Lets the user type into a column of the current row that is otherwise read-only.
    void openColumn(item::Column column);

    /// Ends the entry under way, and does every conversion and formula that is still due.
    void settle();
    void Recalc_Formulas();

    /// For formats "7" and "8", whose rows end early: Enter in the last column leads to the next row.
    void Move_NextRow(int KeyCode);

    /// The captions "SI" and "CONVERSION", which keep their places over their columns.
    QWidget* makeCaptions();

private:
    void Setup_Grid();
    void focusReceived() override;
    void grdEntry_EnterCell();
    void Search_ExamCode(const QString& Filter, const QString& ExamCode, const QString& RequestNum);
    void fillEmptyPartner(int row, int column);
    void convertFrom(int row, int column);
    QString conventionalFor(int row, const QString& si) const;

    std::map<int, int> unconverted_; // by row, the result column that was changed last
    bool formulasDue_ = false;
    int openNormalValueRow_ = 0;
};

} // namespace quenmore
