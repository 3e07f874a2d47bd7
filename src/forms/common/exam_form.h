#pragma once

#include "forms/common/result_form.h"

namespace quenmore {

/// A fixed-layout window whose result is one statement going out, and one row of `Lab_GetResultHcodes` coming
/// back.
class ExamForm : public ResultForm {
public:
    void Fill_Results() override;

protected:
    /// Where a reopened result's finished time is read from.
    enum class FinishedTime { FromSavedHeader, FromRequest };

    ExamForm(const Options& options, FinishedTime finishedTime);

    /// Fills the window's own fields. The header fields and the method are filled by then.
    virtual void showSaved(const Row& saved) = 0;
    virtual Statement examStatement(SaveMode mode) const = 0;
    /// The plain-text digest that is stored beside the result, if the window keeps one.
    virtual std::optional<QString> resultSummary() const { return std::nullopt; }

    /// The five values that every exam's procedure begins with: mode, request, submitted, LRA, sample number.
    Statement examProcedure(const QString& name, SaveMode mode) const;

    /// Fills boxes from the saved row's columns, one after another from position `first`.
    static void showByPosition(const Row& saved, int first, const QWidgetList& boxes);

private:
    void writeResult(ResultSave& save) final;

    FinishedTime finishedTime_;
};

} // namespace quenmore
