#pragma once

#include "dialogs/grdEntry.h"
#include "forms/grid/normal_values_items.h"

#include <map>
#include <set>

namespace quenmore {

/// The items of the normal-values window. It keeps each row's two results, and the formula rows, in step.
///
/// That work is done when an entry ends, never per key. It asks the database and so can fail; what is left
/// undone is remembered, and `settle` must succeed before the cells are saved. A number whose conversion or
/// formula result no double holds is refused once: it stands without a partner, and holds up no other row.
class NormalValuesGrid : public grdEntry {
public:
    explicit NormalValuesGrid(QWidget* parent);

    void showItems(const Items& items);
    /// Puts in both results of a row, which need no conversion.
    void setResults(int row, const QString& si, const QString& conventional);
    /// Lets the user type into a column of the current row that is otherwise read-only.
    void openColumn(item::Column column);

    /// Ends the entry under way, and does every conversion and formula that is still due. Throws, after doing
    /// all that it can, with what failed or was refused.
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
    void convertRow(int row, int column, QStringList& failures);
    void convertFrom(int row, int column);
    QString conventionalFor(int row, const QString& si) const;
    /// Recomputes the formula rows, and adds to `failures` what it could not do.
    void recalcFormulas(QStringList& failures);

    std::map<int, int> unconverted_; // by row, the result column that was changed last
    std::set<int> refusedRows_;      // whose result stands without a partner, as its conversion was refused
    std::map<int, QString> refusedFormulas_; // by row, why the result could not be computed
    bool formulasDue_ = false;
    int openNormalValueRow_ = 0;
};

} // namespace quenmore
