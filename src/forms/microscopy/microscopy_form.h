#pragma once

#include "forms/common/exam_form.h"
#include "forms/microscopy/result_summary.h"

namespace quenmore {

/// A window of numbered findings and remarks. EnteredFinding i comes back at position i + 1 of the saved row.
class MicroscopyForm : public ExamForm {
protected:
    struct ListedFinding {
        QString caption;
        Value category; ///< which of the procedure's lists the box offers
        QString initialText;
    };

    explicit MicroscopyForm(const Options& options, FinishedTime finishedTime = FinishedTime::FromRequest);

    /// Makes the findings as the value-list boxes `xCbo`. Fails if a list cannot be read.
    void listFindings(const QString& listProcedure, std::initializer_list<ListedFinding> table);
    /// Makes the findings as the text boxes `txtResult`.
    void typeFindings(const QStringList& captions);

    /// The findings from `first` to `last`, both included.
    QWidgetList range(int first, int last) const { return findings.sliced(first, last - first + 1); }
    EnteredFindings enteredFindings() const;

    /// Names each finding's label after its index. For when they have been laid out.
    void nameLabels(const QString& array);
    /// Groups controls under a name, without drawing a frame.
    QWidget* panel(const QString& name, QLayout* content);

    void showSaved(const Row& saved) override;

    QWidgetList findings;
    QPlainTextEdit* remarks = nullptr;
};

} // namespace quenmore
