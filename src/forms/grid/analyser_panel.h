#pragma once

#include "forms/grid/normal_values_grid.h"
#include "platform/ui/pickers.h"
#include "platform/ui/window.h"

namespace quenmore {

/// Finds a sample among those that the hematology analyser has reported, and copies its results into the
/// window's items.
class AnalyserPanel : public QGroupBox {
public:
    AnalyserPanel(Window& window, NormalValuesGrid& items, QLineEdit& txtAccNum);

    QWidgetList focusOrder() const;

    /// Shows the panel with a fresh search, or hides it.
    void toggle();
    void changeSample();
    void ClearLISGrid();

    /// Marks the analyser's rows that a saved result came from, through this panel or through the host.
    void Mark_InstrumentResultsUsed() const;

private:
    struct Sample {
        QString number;
        QString runDate;
        QString lastReference; ///< the analyser's name for the last test that was used
    };

    void dismiss();
    void search();
    void selectSample();
    void useResults();
    void resetResults();
    /// Each row of the downloaded results, paired with each item row that has its exam code.
    std::vector<std::pair<int, int>> matches() const;

    NormalValuesGrid& items_;
    QLineEdit& txtAccNum;
    DatePicker* dtRunDate;
    QLineEdit* txtSampleNum;
    Grid* msfgDLresult;
    Grid* mshSamples;
    QPushButton *cmdSearchSampleNum, *cmdChangeSample, *cmdCancel, *cmdUse, *cmdReset, *cmdSelect, *cmdHide;
    QGroupBox* fraSamples;

    Sample shown_;
    std::optional<Sample> used_;
    bool searchedForNewDate_ = false;
};

} // namespace quenmore
