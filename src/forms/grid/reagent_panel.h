#pragma once

#include "platform/db/rows.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"

#include <QComboBox>

// A panel belongs to the window that it is made from, and is laid out like any control. It stays hidden, and
// posts nothing, until it has been loaded.

namespace quenmore {

/// What both panels are made of: the choice of a reagent, and the items that it consumes.
class ReagentPanelBase : public QWidget {
protected:
    /// The columns that the panels have in common.
    enum ItemColumn { ItemCode = 1, Description, Unit, Quantity, Price, Amount };

    /// A column after those, and the field that fills it.
    struct FurtherColumn {
        Grid::Column setup;
        QString field;
    };

    ReagentPanelBase(Window& window, int codeWidth, std::vector<FurtherColumn> furtherColumns);

    /// Shows the choice box unless there is nothing to choose from.
    void offerChoice(qsizetype reagents);
    void showCaption();
    /// Lays the item grid out afresh, with this many empty rows.
    void SetupReagentGrid(int items);
    void showItems(const Rows& items);

    QComboBox* const cboReagent;
    Grid* const grdReagent;
    QBoxLayout* const lists;
    QString chosenCode;

private:
    QLabel* const caption_;
    QGroupBox* const frmReagent;
    int codeWidth_;
    std::vector<FurtherColumn> furtherColumns_;
};

/// The reagent of the current request's exam, whose items a save posts to the stock card.
class ReagentPanel : public ReagentPanelBase {
public:
    explicit ReagentPanel(Window& window);

    /// Offers the exam's reagents, or shows the one that is posted already. Needs the reagent record.
    void LoadReagents();
    /// Finds the code of the chosen reagent, and loads its items.
    void LookupReagentCode();
    void LoadReagentItems();

    /// The reagent step, for inside a save's transaction. It posts a request's items only once.
    void postReagents() const;

private:
    double numberIn(int row, ItemColumn column) const;
};

/// The variant that lists an exam's reagents as machines. It never posts.
class MachineReagentPanel : public ReagentPanelBase {
public:
    explicit MachineReagentPanel(Window& window);

    /// Loads the reagent record, and lists the exam's machines or the one that is posted already.
    void LoadReagents(const QString& examCode, const QString& requestNum);
    /// Finds the code of the reagent record's reagent, and loads its items.
    void LookupReagentCode();
    /// Those of the current request's whole order.
    void LoadReagentItems();

private:
    void SetupMachineGrid();
    void listMachines(const QStringList& machines);

    Grid* const grdMachine;
    QGroupBox* const machineFrame_;
};

} // namespace quenmore
