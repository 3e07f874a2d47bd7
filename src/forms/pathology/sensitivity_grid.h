#pragma once

#include "platform/db/rows.h"
#include "platform/ui/grid.h"

namespace quenmore {

/// One row for each antibiotic, with a result code and a zone diameter for each of four organisms.
///
/// Only what was changed here is ever refused: a loaded text goes back as it came.
class SensitivityGrid : public Grid {
public:
    static constexpr int firstResultColumn = 3;

    struct Sensitivity {
        QString antibiotic, result, organism, zone;
    };

    explicit SensitivityGrid(QWidget* parent = nullptr);

    /// Shows rows of a code, a description and any saved pairs of result and zone diameter.
    void SetupGrid(const Rows& antibiotics);
    /// The filled result cells, organism by organism.
    std::vector<Sensitivity> sensitivities() const;

    /// What the current cell takes of a typed capital.
    QString admitted(QString typed) const;
    /// False, after a message, if the current cell holds a refused code.
    bool ValidateCellInput();
    /// The same for the whole grid. The editor is then on the first such cell.
    bool validateAllCells();

    /// Highlights the first antibiotic whose description begins with the text.
    void FindAntibiotic(const QString& beginning);
    /// Opens the editor on the first result of the current row.
    void enterCurrentRow();

private:
    bool navigate(QKeyEvent& key) override;
    bool mayLeaveCell() override { return ValidateCellInput(); }
    void cellEntered() override;
    void editorChanged(const QString& text) override;

    void NextEditableColumn(bool forward);
    bool isRefused(int row, int column) const;

    QList<QStringList> loaded_;
};

} // namespace quenmore
