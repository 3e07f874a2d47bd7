/*
 * Declares a form whose two grids of labelled lines are saved as one list.
 */
#pragma once

#include "forms/grid/exam_entry_form.h"

namespace quenmore {

/// A result form of labelled lines, on two pages.
class frmSpecificFormat : public ExamEntryForm {
public:
    frmSpecificFormat();

private:
    void Setup_Exam();
    std::vector<IndividualEntry> Prepare_Entries() const;
    QList<const Grid*> itemGrids() const override { return {ExamEntry.begin(), ExamEntry.end()}; }
    void writeResult(ResultSave& save) override;
    QStringList reportParameters() const override;

    static bool IsValidNumber(QString& text);
    static double Divide(double dividend, double divisor) { return dividend / divisor; }

    // Index 0 is the second page and index 1 the first. The saved grid number is the index plus 1,
    // so reordering the array would change what is saved.
    const QList<Grid*> ExamEntry = makeArray<Grid>("ExamEntry", {"Result Column 2", "Result Column 1"});
};

} // namespace quenmore
