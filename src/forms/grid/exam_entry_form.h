#pragma once

#include "forms/grid/grid_form.h"
#include "platform/ui/grid.h"

#include <QCheckBox>
#include <QProgressBar>

namespace quenmore {

/// What the common-codes and specific-format windows share: all that surrounds their grids, and the reports.
class ExamEntryForm : public GridForm {
public:
    void Fill_Results() override;
    void Print_Result() override;

protected:
    explicit ExamEntryForm(const QString& name);

    /// Lays the window out around `items`, which holds the `grids`.
    void setItemArea(LayoutItem items, const QWidgetList& grids);
    void showProgress(const QString& caption, int done, int total);
    void showSaveFailure(const QString& description) override;
    static bool IsFormType2Or3();

    QCheckBox* const chkFinal = make<QCheckBox>("chkFinal", "Final Result");

private:
    QLabel* const lblProgress = make<QLabel>("lblProgress", "Saving Progress");
    QProgressBar* const pbarSave = make<QProgressBar>("pbarSave", "Saving Progress");
};

} // namespace quenmore
