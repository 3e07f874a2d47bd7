#pragma once

#include "forms/grid/exam_entry_form.h"

namespace quenmore {

/// Items answered row by row: with a short text or, for format code 9, with a number that has limits.
class frmNVExams : public ExamEntryForm {
public:
    frmNVExams();

private:
    void loadItems();
    void Setup_Exam();
    void flagResult(int row);
    std::vector<IndividualEntry> Prepare_Entries() const;
    QList<const Grid*> itemGrids() const override { return {ExamEntry}; }
    void writeResult(ResultSave& save) override;
    /// Saves with a batch number in the logbook, and without a summary. No command uses it.
    bool Save_ToLogbook();

    const bool hasLimits_ = request().formatCode() == "9";
    Grid* const ExamEntry = make<Grid>("ExamEntry", "Results");
};

} // namespace quenmore
