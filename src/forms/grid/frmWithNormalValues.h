#pragma once

#include "forms/grid/analyser_panel.h"
#include "forms/grid/grid_form.h"

#include <set>

namespace quenmore {

/// The window for exams whose items have normal values: one row for each item, in SI and conventional units.
class frmWithNormalValues : public GridForm {
public:
    frmWithNormalValues();

    void Fill_Results() override;
    /// Replaces the rows with the analyser's for the window's sample number, if it has any.
    void LoadInstrumentResult(const QString& Instrument);
    /// Prints the regular report, or offers the tabular one too if the patient has had the exam before.
    void Print_Result() override;
    /// Saves the rows between the logbook and verification steps of the other windows. The commands do not
    /// use it: the row procedure takes those steps itself.
    bool Save_Entries();

private:
    void showEvent(QShowEvent* event) override;
    void Form_Activate();
    /// All that a save would store.
    QStringList entries() const;

    // frmWithNormalValues_saving.cpp
    QList<const Grid*> itemGrids() const override { return {grid}; }
    bool confirmSave() override;
    bool Check_AbnormalResults();
    void writeResult(ResultSave& save) override;
    /// The values that end every row's statement: the same for each row of a save, so read once for all.
    Values rowEnding() const;
    Statement rowStatement(int row, const Values& ending) const;
    QString rowSummary(int row) const;
    void showSaveFailure(const QString& description) override;
    void afterCommit() override;

    // frmWithNormalValues_printing.cpp
    QGroupBox* makeReportChooser();
    bool staysOpenAfterSave() const override { return fraTabular->isVisible(); }
    void printRegular();
    void printTabular();
    void printChosen(void (frmWithNormalValues::*print)());
    void hideReportChooser();

    NormalValuesGrid* const grid = make<NormalValuesGrid>("grdEntry", "Results");
    AnalyserPanel* const pctLIS = new AnalyserPanel(*this, *grid, *txtAccNum);
    QPushButton *cmdTabular, *cmdRegular, *Image3;
    QGroupBox* fraTabular;

    /// The request numbers and exam codes (as `codeKey`) of the rows that came with a saved result.
    std::set<std::pair<QString, QString>> savedResults_;
    QStringList savedEntries_;
    bool activated_ = false;
};

} // namespace quenmore
