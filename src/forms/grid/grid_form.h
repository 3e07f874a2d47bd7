#pragma once

#include "forms/common/result_form.h"
#include "forms/grid/individual_entry.h"

namespace quenmore {

class Grid;

/// What the windows that lay an exam's items out in a grid have in common: the header, and the remarks box.
class GridForm : public ResultForm {
protected:
    /// Shows the saved sample number, times and remarks if the request has a saved result, in any mode.
    explicit GridForm(Options options);

    /// The sample number, any further boxes and the method, beside the three times.
    QGroupBox* gridHeader(const QWidgetList& furtherBoxes = {}, const QString& name = "fraMethod");
    /// The remarks box behind its label. It is one line high until it has the focus.
    QLayout* remarksRow();

    // The three times as these windows' procedures take them.
    QString submittedText() const { return defaultDateText(submitted->value()); }
    QString lraText() const { return defaultDateText(lra->value()); }
    QString finishedText() const { return defaultDateText(finished->value()); }
    EntryHeader entryHeader() const
    {
        return {textOf(txtRemarks), txtAccNum->text(), submittedText(),
                lraText(),          txtMethod->text(), finishedText()};
    }

    /// The grids that hold the exam's items. Without an item in any, there is nothing to save.
    virtual QList<const Grid*> itemGrids() const = 0;
    bool hasResultToSave() const final;

    bool eventFilter(QObject* watched, QEvent* event) override;

    QPlainTextEdit* const txtRemarks = multiLineBox("txtRemarks", "Remarks");
    const bool hasSavedResult;
};

} // namespace quenmore
