#pragma once

#include "forms/grid/grid_form.h"
#include "forms/grid/reagent_panel.h"
#include "platform/ui/grid.h"

namespace quenmore {

/// A short list of qualitative or cut-off results, or the titres of a Widal test.
class frmWithCutOff : public GridForm {
public:
    frmWithCutOff();

    void Fill_Results() override;
    void Print_Result() override;

private:
    enum class Layout { CutOff, IndexValue, MethodColumn, ShortForm, Widal };

    static Layout layoutOf(const RequestRecord& request);
    void Setup_Grid();
    QGroupBox* setUpCommonCodes();

    void Load_CutOffResults();
    void Load_ShortFormResults();
    void Load_WidalResults();

    QList<const Grid*> itemGrids() const override { return {grdEntry}; }
    void writeResult(ResultSave& save) override;
    void saveRows(ResultSave& save);
    void saveCutOffRow(ResultSave& save, const QString& key, int row);
    void saveShortFormRow(ResultSave& save, const QString& key, int row);
    void Save_Widal(ResultSave& save);
    /// "Result=12.5; Rate Note=Reactive; ", for the columns from `first` to `last`.
    QString captionedCells(int row, int first, int last) const;

    const Layout layout_ = layoutOf(request());
    Grid* const grdEntry = make<Grid>("grdEntry", "Results");
    QLineEdit* const txtProfNum = textBox("txtProfNum", "Proficiency Cert. No.");
    ReagentPanel* const reagents = new ReagentPanel(*this);
};

} // namespace quenmore
